/*
 * Fills the list of pages on each show and passes a tapped page to the viewer. DoInit lets the
 * base bind the children first, then hooks the home button and the list's click event. OpenPage
 * works from the tapped list item: its page data decides whether it may open, and its image
 * supplies the sprite and the starting place.
 */
#include "hub/book/TavoBookWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookPicListItem.h"
#include "hub/book/TavoBookShowWindow.h"
#include "hub/slots/HubSlots.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TavoBookWindow, TavoBookWindowAutoProduce>();
}  // namespace

void TavoBookWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void TavoBookWindow::DoInit() {
    TavoBookWindowAutoProduce::DoInit();
    SetOnClick(btnHome.Get(), [this] { Hide(); });
    if (ListView* list = listView.Get()) list->OnClickEvent.Add(this, [this](int i) { OpenPage(i); });
}

void TavoBookWindow::DoShow() {
    if (ListView* list = listView.Get()) list->SetData(TavoBookMgr::inst().GetAllTavoBook());
    if (IsOpenShowAds) HubSlots::AdsWrap::ShowBanner();
}

void TavoBookWindow::DoHide() {
    if (IsOpenShowAds) HubSlots::AdsWrap::HideBanner();
}

void TavoBookWindow::OpenPage(int index) {
    ListView* list = listView.Get();
    auto* item = list ? list->GetItem<TavoBookPicListItem>(index) : nullptr;
    // No list, or no item of this type at the index, ends the tap here.
    if (!item) return;
    // With isNeedUnlock off the page opens without asking the manager who owns it.
    if (item->isNeedUnlock && !TavoBookMgr::inst().Owned(item->pd)) return;
    engine::Image* picture = item->BeselectedTexture.Get();
    if (!picture) return;
    TavoBookShowWindow::inst()->SetDataAndShow(picture->sprite(), picture->transform()->position());
}
