/*
 * Runs one list in two states told apart by isShowingGroup: the word groups and, for LearnWord,
 * the words of the picked group. A click on a group passes through OtherGameWrap to clickItem,
 * which swaps the list to words for LearnWord and then calls the caller's callback. An unlock
 * rebuilds the groups and may pick the new one by the same clickItem. toHide steps back from words
 * to groups before it lets the window close, using the scroll position saved on the way in.
 */
#include "games/english/select/EnglishWordSelectWindow.h"

#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "games/english/cards/WordLearnWindow.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameSettingMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishWordSelectWindow, AlphabetSelectWindowAutoProduce>();
}  // namespace

void EnglishWordSelectWindow::DoInit() {
    AlphabetSelectWindowAutoProduce::DoInit();
    EnglishWordMgr::inst().OnUnlockGroup.Add(this, &EnglishWordSelectWindow::OnUnlockGroup);
}

void EnglishWordSelectWindow::DoDestroy() {
    EnglishWordMgr::inst().OnUnlockGroup.Remove(this, &EnglishWordSelectWindow::OnUnlockGroup);
    AlphabetSelectWindowAutoProduce::DoDestroy();
}

void EnglishWordSelectWindow::SetDataAndShow(OtherGameType ogt, std::function<void(int)> onClick) {
    // Drops a scroll restore still waiting from toHide, which would otherwise move the list of the
    // new opening.
    StopAllRoutines();
    type = ogt;
    OnClickCustom = std::move(onClick);
    isShowingGroup = true;
    isFirstEnter = true;
    ShowByTransform({});
}

void EnglishWordSelectWindow::DoShow() {
    AlphabetSelectWindowAutoProduce::DoShow();
    freshMoney();
}

void EnglishWordSelectWindow::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
    freshStar();
    // While words are listed they stay as they are; rebuilding here would put groups on screen
    // with the state still saying words.
    if (!isShowingGroup) return;
    ShowGroups();
    EnterItems(kEnterStep);
}

void EnglishWordSelectWindow::ShowGroups() {
    ZinListView* view = list.Get();
    if (!view) return;
    const int game = static_cast<int>(type);
    auto& stars = EnglishGameMgr::inst();
    const auto& rows = EnglishWordMgr::inst().groupList;
    auto units = EnglishUnitData::FromEnglishWordGroup(rows, game, 0);
    const bool same = EnglishGameSettingMgr::inst().IsAllGroupSameStar(game);
    // Units and rows are paired by position, so the units must come in row order; the second bound
    // keeps rows[i] in range.
    for (std::size_t i = 0; i < units.size() && i < rows.size(); ++i)
        units[i]->totalStar = same ? stars.GetStarTotal(game, 1, 0)
                                   : stars.GetStarTotal(game, rows[i]->type, rows[i]->small_type);
    // Installed before SetData so that it is in place when the list is filled. The row is looked
    // up from the item's own eud each time the logic runs, and an item whose row is not found
    // shows as unlocked.
    view->OnItemSetData = [](ZinListItem* item, const std::any&) {
        auto* unit = dynamic_cast<EnGameUnitListItem*>(item);
        if (!unit) return;
        unit->DisplayLockLogic = [](EnGameUnitListItem* it) {
            auto row = it->eud ? EnglishWordMgr::inst().GetGroupById(it->eud->idOrigin) : nullptr;
            const bool locked = row && !EnglishWordMgr::inst().IsUnlockGroup(row);
            it->ShowLock(locked, row ? row->unlock_item : 0, row ? row->unlock_value : 0);
        };
    };
    view->SetData(units, isFirstEnter);
}

void EnglishWordSelectWindow::OnClickItem(int index) {
    ZinListView* view = list.Get();
    if (!view) return;
    if (!isShowingGroup) {
        if (type != OtherGameType::LearnWord || !groupData) return;
        WordLearnWindow::inst()->SetDataAndShow(groupData->list, index, "");
        return;
    }
    auto* item = view->GetItem<EnGameUnitListItem>(index);
    if (!item || !item->eud) return;
    // The pick sits in the callback, so the list and state stay untouched until the wrapper runs
    // it.
    OtherGameWrap::ClickWordGroupItemCommonLogic(item->eud->idOrigin, [this, index] { clickItem(index); });
}

void EnglishWordSelectWindow::clickItem(int index) {
    if (type == OtherGameType::LearnWord) {
        auto& words = EnglishWordMgr::inst();
        // index is a position in the list that ShowGroups filled, so this lookup relies on both
        // orders agreeing.
        auto row = words.GetGroupByIdx(index);
        auto data = row ? words.GetGroupData(row->type, row->small_type) : nullptr;
        if (!data) {
            engine::LogError(engine::Concat("error!没有对应单词组：type=", row ? row->type : 0,
                                            ",small_type=", row ? row->small_type : 0));
            // Leaves the groups on show and skips the caller's callback too.
            return;
        }
        ZinListView* view = list.Get();
        // Must be read before SetData below replaces the groups, as toHide puts this position
        // back.
        if (view && view->content) posPrev = view->content->localPosition();
        isShowingGroup = false;
        groupData = data;
        if (view) {
            view->OnItemSetData = [](ZinListItem* item, const std::any&) {
                // Clears the logic ShowGroups gave the items; on an item kept for a word it would
                // look up the word's id as a group id.
                if (auto* unit = dynamic_cast<EnGameUnitListItem*>(item)) unit->DisplayLockLogic = nullptr;
            };
            view->SetData(EnglishUnitData::FromEnglishWord(data->list, static_cast<int>(type), 0), true);
            // EnterItems used the flag up when the groups came in, so it is raised again to let
            // the words enter in turn.
            isFirstEnter = true;
            EnterItems(kEnterStep);
        }
    }
    if (OnClickCustom) OnClickCustom(index);
}

void EnglishWordSelectWindow::OnUnlockGroup(int id) {
    if (!isShowingGroup) return;
    // Rebuilt first because the loop below searches the new items, whose position is the index
    // clickItem expects.
    ShowGroups();
    EnterItems(kEnterStep);
    if (!isTop()) return;
    if (ZinListView* view = list.Get())
        for (std::size_t i = 0; i < view->items.size(); ++i)
            if (auto* unit = dynamic_cast<EnGameUnitListItem*>(view->items[i].Get()); unit && unit->eud &&
                                                                                    unit->eud->idOrigin == id) {
                clickItem(static_cast<int>(i));
                // clickItem may have filled the list with words, so the loop must not go on over
                // its items.
                return;
            }
}

void EnglishWordSelectWindow::toHide() {
    if (isShowingGroup) {
        AlphabetSelectWindowAutoProduce::toHide();
        return;
    }
    isShowingGroup = true;
    ShowGroups();
    EnterItems(kEnterStep);
    // The list lays itself out this frame; the old scroll position holds only after that.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        if (ZinListView* view = list.Get(); view && view->content) view->content->SetLocalPosition(posPrev);
    });
}
