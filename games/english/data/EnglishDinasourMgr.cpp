/*
 * Works out the reachable dinosaurs from the star total on each star change and compares them with
 * the saved list by size. A difference replaces and saves the list, then sets both the stored
 * badge flag and the live badge; Init brings the badge back from that flag and SetCheckedRedPoint
 * clears both.
 */
#include "games/english/data/EnglishDinasourMgr.h"

#include "core/data/UtilsTableData.h"
#include "core/table/EnglishDiansours.h"
#include "core/tasks/RedPointManager.h"
#include "engine/storage/Prefs.h"
#include "games/english/data/EnglishGameMgr.h"

void EnglishDinasourMgr::Init() {
    unlocks = *UtilsTableData::GetIntListFromCache(kUnlockKey, false);
    RedPointManager::inst().SetRedPoint(kRedPoint, engine::Prefs::GetInt(kRedPointKey, 0) == 1);
    EnglishGameMgr::inst().OnStarChange.Add(this, &EnglishDinasourMgr::checkChange);
}

void EnglishDinasourMgr::SetCheckedRedPoint() {
    auto& badges = RedPointManager::inst();
    // With the badge already off, no preference is written.
    if (!badges.GetRedPointState(kRedPoint)) return;
    engine::Prefs::SetInt(kRedPointKey, 0);
    badges.SetRedPoint(kRedPoint, false);
}

void EnglishDinasourMgr::checkChange(int, int, int) {
    const int total = EnglishGameMgr::inst().GetStars();
    std::vector<int> reached;
    for (const auto& row : EnglishDiansoursList::inst().list) {
        // The bound is inclusive: with unlock values 10, 20 and 30, a total of 20 reaches the
        // first two.
        if (row && row->unlock <= total) reached.push_back(row->id);
    }
    // Rows keep table order, so a different count is a different set of dinosaurs.
    if (reached.size() == unlocks.size()) return;
    unlocks = std::move(reached);
    UtilsTableData::SaveDatas(kUnlockKey, unlocks);
    engine::Prefs::SetInt(kRedPointKey, 1);
    RedPointManager::inst().SetRedPoint(kRedPoint, true);
}
