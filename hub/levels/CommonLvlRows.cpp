/*
 * Builds the row lists that the level window shows, turning price table entries and titles into
 * pooled CommonLvlData. Both builders ask OtherGameMgr whether a level is unlocked and hand the
 * negated answer with the price to SetPrice, so lock state and price are written together. Nothing
 * is cached here: an unlock becomes visible when a builder runs again.
 */
#include "hub/levels/CommonLvlRows.h"

#include "core/pools/ObjectPoolManager.h"
#include "core/table/OtherGameHardUnlock.h"
#include "core/table/SchultCube.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {

// An unlockItem of -1 means the level is opened by a video: (-1, 1) gives an AD row, while (5, 20)
// gives an Item row costing 20 of item 5.
void SetPrice(CommonLvlData& row, bool isLock, int unlockItem, int unlockValue) {
    row.isLock = isLock;
    row.itemId = unlockItem;
    row.unlockType = unlockItem != -1 ? CommonLvlData::UnlockType::Item : CommonLvlData::UnlockType::AD;
    row.itemNums = unlockValue;
}

}  // namespace

CommonLvlRows::Rows CommonLvlRows::BuildHardRows(OtherGameType type, const std::vector<std::string>& hardTitles) {
    auto& pool = ObjectPoolManager::inst();
    Rows rows;
    rows.reserve(hardTitles.size());
    for (const std::string& title : hardTitles) {
        auto row = pool.GetFromPool<CommonLvlData>();
        // Every field is written here, so a row that no price matches does not depend on what the
        // pooled object held before.
        row->isLock = false;
        row->unlockType = CommonLvlData::UnlockType::Item;
        row->itemNums = 0;
        row->itemId = 0;
        row->title = title;
        rows.push_back(std::move(row));
    }
    const auto& mgr = OtherGameMgr::inst();
    const int gameId = static_cast<int>(type);
    for (const auto& price : OtherGameHardUnlockList::inst().list) {
        if (!price || price->game_id != gameId) continue;
        // hard indexes rows directly below, so it must lie in range: with 3 titles 0 to 2 pass, -1
        // and 3 are skipped.
        if (price->hard < 0 || price->hard >= static_cast<int>(rows.size())) continue;
        SetPrice(*rows[static_cast<std::size_t>(price->hard)],
                 !mgr.IsUnlock(type, price->hard, price->unlock_item, price->unlock_value), price->unlock_item,
                 price->unlock_value);
    }
    return rows;
}

CommonLvlRows::Rows CommonLvlRows::BuildSchultRows() {
    auto& pool = ObjectPoolManager::inst();
    const auto& mgr = OtherGameMgr::inst();
    Rows rows;
    const auto& table = SchultCubeList::inst().list;
    rows.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& cube = table[i];
        if (!cube) continue;
        // Without video ads a video price becomes a diamond price with the same unlock_value. It
        // is written into the shared table row before IsUnlock and SetPrice read it, so both see
        // the same item.
        if (cube->unlock_item == -1 && !OtherGameWrap::HasVideoAd) cube->unlock_item = ItemMgrWrap::kDiamondId;
        auto row = pool.GetFromPool<CommonLvlData>();
        // The level number is the index in the table, counted over null entries too.
        const int lvl = static_cast<int>(i);
        SetPrice(*row, !mgr.IsUnlock(OtherGameType::SchultCube, lvl, cube->unlock_item, cube->unlock_value),
                 cube->unlock_item, cube->unlock_value);
        row->title = cube->title;
        rows.push_back(std::move(row));
    }
    return rows;
}
