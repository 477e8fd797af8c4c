/*
 * Brings the hub up in one pass. The filtered game's row is marked unavailable first, then the
 * badge and task ids of the unavailable rows are gathered, and those two lists go to
 * RedPointManager and TaskHelper when their turn comes. Record appends a step's name before the
 * step runs, so if start-up stops midway the last entry names the step under way. A static
 * initialiser hooks the pass into the entry's start-up.
 */
#include "hub/entry/OtherGameEntry.h"

#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroupMgr.h"
#include "core/dormant/AnalyticsMgr.h"
#include "core/economy/ItemManager.h"
#include "core/entry/StartupSteps.h"
#include "core/table/OtherGame.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskHelper.h"
#include "hub/catalogue/UserDataHelper.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {

// A function-local static is built on first use, so recording works whatever order the static
// initialisers of different sources run in.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// The entry's init hook starts the hub with no game filtered.
const bool kSlot =
    StartupSteps::Fill("OtherGameEntry::Init", [](ProjectEntry&) { OtherGameEntry::inst().Init(OtherGameType::NONE); });

}  // namespace

const std::vector<std::string>& OtherGameEntry::trace() {
    return Trace();
}

void OtherGameEntry::Record(std::string_view step) {
    Trace().emplace_back(step);
}

void OtherGameEntry::Init(OtherGameType filterType) {
    Trace().clear();
    const auto& games = OtherGameList::inst().list;

    Record("OtherGameEntry.filterType");
    // The mark is made in the shared table row itself, so other readers of OtherGameList see it
    // too, and a later Init with NONE does not undo it.
    if (filterType != OtherGameType::NONE)
        for (const auto& row : games)
            if (row && row->id == static_cast<int>(filterType)) row->available = 0;

    Record("OtherGameEntry.filters");
    std::vector<int> badgeFilter;
    std::vector<int> taskFilter;
    for (const auto& row : games) {
        // Rows that were already 0 in the table are gathered along with the filtered one, so this
        // loop has to come after the marking above.
        if (!row || row->available != 0) continue;
        badgeFilter.push_back(row->redPoint);
        taskFilter.push_back(row->taskId);
    }

    Record("RedPointManager::Init");
    RedPointManager::inst().Init(badgeFilter);
    Record("UserDataHelper::Init");
    UserDataHelper::Init();
    Record("UserDataHelper::Init2");
    UserDataHelper::Init2();
    Record("ItemManager::Init");
    ItemManager::inst().Init();
    Record("AdsWrap.OnLookVideo");
    HubSlots::AdsWrap::OnLookVideoAdd([](int type) { OtherGameWrap::SendEvent("Video_Ads", "Success", type); });
    Record("AnalyticsMgr::Init");
    AnalyticsMgr::inst().Init();
    Record("PurchaseWrap.OnBuySuccess");
    HubSlots::PurchaseWrap::OnBuySuccess(&OtherGameWrap::OnBuySuccess);
    Record("SpriteDataMgr::Reset");
    SpriteDataMgr::inst().Reset(LoadSpDataFile);
    Record("SpriteDataMgr::Add");
    SpriteDataMgr::inst().Add(LoadOtherGameSpDataFile);
    Record("SpriteGroupMgr::Init");
    SpriteGroupMgr::inst().Init(LoadSpGroupFile, true);
    Record("OtherGameWrap::Init");
    OtherGameWrap::Init();
    Record("TaskHelper::Init");
    TaskHelper::Init(taskFilter);
    Record("ShopGoodsMgr::Init");
    HubSlots::ShopGoodsMgr::Init();
    Record("ShopGoodsMgr.OnBuy");
    HubSlots::ShopGoodsMgr::OnBuy(&OtherGameWrap::OnShopBuy);
    Record("SudokuWindow.RewardAdType");
    HubSlots::SudokuWindow::RewardAdType(1);
}
