/*
 * Fills one row of the group window from a type-erased datum, which holds either a text key or a
 * game's table row. SetData sorts out which it is, switches the row's marks to match, and leaves
 * the title to RefreshTxt, which reads the txtKey set on the way. The icon sprites sit in a static
 * map shared by all rows, so the sheet is loaded once and not per row.
 */
#include "hub/lists/CommonGameGroupListItem.h"

#include <memory>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "core/table/OtherGame.h"
#include "core/tasks/RedPointManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonGameGroupListItem, CommonListItemBase>(
    [](engine::TypeBuilder<CommonGameGroupListItem>& type) {
        type.Field("icon", &CommonGameGroupListItem::icon);
        type.Field("newGo", &CommonGameGroupListItem::newGo);
    });
}  // namespace

SheetSprites::Map CommonGameGroupListItem::sps;
bool CommonGameGroupListItem::isInit = false;

void CommonGameGroupListItem::SetData(const std::any& datum) {
    CommonListItemBase::SetData(datum);
    AutoIconSizeComponentOG* fitter = icon.Get();
    // The pointer form of any_cast gives null on another type instead of throwing, so a datum of
    // neither kind falls through both branches and keeps the previous txtKey and marks.
    if (const auto* text = std::any_cast<std::string>(&datum)) {
        txtKey = *text;
        Window::SetActive(lockGo.Get(), false);
        Window::SetActive(fitter, false);
        Window::SetActive(newGo.Get(), false);
    } else if (const auto* game = std::any_cast<std::shared_ptr<OtherGame>>(&datum); game && *game) {
        const OtherGame& row = **game;
        // Switched on again because a text datum shown earlier by the same item hides the icon.
        Window::SetActive(fitter, true);
        if (!isInit) {
            isInit = true;
            sps = SheetSprites::Load(path);
            // The clean-up resets the flag together with the map; with isInit left true, later
            // rows would search an empty map and never load the sheet again.
            SingletonRegistry::Track([] {
                sps.clear();
                isInit = false;
            });
        }
        if (fitter) fitter->SetSprite(SheetSprites::Find(sps, row.icon));
        txtKey = row.desc;
        const bool locked =
            !OtherGameMgr::inst().IsUnlock(static_cast<OtherGameType>(row.id), row.unlock_item, row.unlock_value);
        Window::SetActive(lockGo.Get(), locked);
        // An unlocked row leaves the price marks as they were.
        if (locked) ShowPrice(row.unlock_item == -1, row.unlock_value);
        Window::SetActive(newGo.Get(), RedPointManager::inst().GetRedPointState(row.redPoint));
    }
    RefreshTxt();
}
