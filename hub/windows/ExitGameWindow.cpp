/*
 * Asks whether to quit and reports the answer with the caller's payload. SetDataAndShow keeps the
 * payload and picks a picture before showing; Leave and Resume then hide the window and send that
 * payload back under their own event.
 */
#include "hub/windows/ExitGameWindow.h"

#include "core/events/EventBroader.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ExitGameWindow, Window>();
}  // namespace

void ExitGameWindow::DoInit() {
    btnResume = ChildBinder::Get<ZinClickComponentOG>(this, "btns/btnResume");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "btns/btnClose");
    imgs = ChildBinder::Get<engine::Transform>(this, "imgs");
    // Optional, so a layout without this slot logs no error.
    interAdNative = ChildBinder::Optional<engine::GameObject>(this, "interAdNative");
    SetOnClick(btnResume.Get(), [this] { Resume(); });
    SetOnClick(btnClose.Get(), [this] { Leave(); });
}

void ExitGameWindow::SetDataAndShow(std::any userData) {
    curUserData = std::move(userData);
    // With no pictures the window still shows, and shownPicture_ keeps its earlier value.
    if (engine::Transform* pictures = imgs.Get(); pictures && pictures->childCount() > 0) {
        const int count = pictures->childCount();
        shownPicture_ = engine::Random::Range(0, count);
        // Each child is set, which also switches off the previous picture: with three children and
        // 1 drawn, they become off, on, off.
        for (int i = 0; i < count; ++i) pictures->GetChild(i)->gameObject()->SetActive(i == shownPicture_);
    }
    Show();
}

void ExitGameWindow::DoShow() {
    SetActive(interAdNative.Get(), false);
    HubSlots::AdsWrap::LoadNative();
}

void ExitGameWindow::Leave() {
    HubSlots::AdsWrap::ShowIntersAds();
    Hide();
    EventBroader::inst().BroadEvent(CloseEvent, curUserData);
}

void ExitGameWindow::Resume() {
    Hide();
    EventBroader::inst().BroadEvent(ContinueEvent, curUserData);
}
