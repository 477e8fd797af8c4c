/*
 * Draws one book page in a list, either locked, with a fixed title, or with its name and picture.
 * Ownership and picture come from TavoBookMgr.
 */
#include "hub/book/TavoBookPicListItem.h"

#include "core/language/LanguageManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/book/TavoBookMgr.h"

namespace {
const bool kRegistered = engine::RegisterComponent<TavoBookPicListItem, ListItem>([](auto& type) {
    type.Field("BeselectedTexture", &TavoBookPicListItem::BeselectedTexture);
    type.Field("forward", &TavoBookPicListItem::forward);
    type.Field("txt", &TavoBookPicListItem::txt);
    type.Field("isNeedUnlock", &TavoBookPicListItem::isNeedUnlock);
});
}  // namespace

void TavoBookPicListItem::OnDisplay(const std::any& datum) {
    ListItem::OnDisplay(datum);
    StopAllRoutines();
    // Hidden first, since a reused item may still show this part from its last page and the locked
    // branch returns early.
    SetActive(forward.Get(), false);
    const auto* page = std::any_cast<std::shared_ptr<TavoBook>>(&datum);
    pd = page ? *page : nullptr;
    gameObject()->SetActive(true);
    TavoBookMgr& mgr = TavoBookMgr::inst();
    // Owned is false for a null page, so an item without a page also reads as locked when
    // isNeedUnlock is set.
    if (isNeedUnlock && !mgr.Owned(pd)) {
        SetText(txt.Get(), kLockedTitle);
        return;
    }
    SetActive(forward.Get(), true);
    SetActive(BeselectedTexture.Get(), true);
    if (!pd) return;
    SetText(txt.Get(), LanguageManager::inst().GetTxt(pd->name_key));
    SetSprite(BeselectedTexture.Get(), mgr.GetImg(pd->type, pd->tid));
}
