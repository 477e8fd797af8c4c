/*
 * Fills one row of the level window from either a text key or a pooled CommonLvlData, then
 * translates the title. The lock state was worked out when the row was built and is merely
 * displayed here.
 */
#include "hub/lists/CommonLvlListItem.h"

#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "hub/levels/CommonLvlData.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonLvlListItem, CommonListItemBase>();
}  // namespace

void CommonLvlListItem::SetData(const std::any& datum) {
    CommonListItemBase::SetData(datum);
    if (const auto* text = std::any_cast<std::string>(&datum)) {
        txtKey = *text;
        Window::SetActive(lockGo.Get(), false);
    } else if (const auto* row = std::any_cast<std::shared_ptr<CommonLvlData>>(&datum); row && *row) {
        const CommonLvlData& lvl = **row;
        txtKey = lvl.title;
        Window::SetActive(lockGo.Get(), lvl.isLock);
        // itemNums is shown just for an Item lock; an AD lock shows the video mark without a
        // number.
        if (lvl.isLock) ShowPrice(lvl.unlockType == CommonLvlData::UnlockType::AD, lvl.itemNums);
    }
    RefreshTxt();
}
