// The difficulty and Schulte rows: titles in order, prices from their tables, locks from the unlock keys,
// pooled records.

#include <gtest/gtest.h>

#include "core/pools/ObjectPoolManager.h"
#include "core/table/OtherGameHardUnlock.h"
#include "core/table/SchultCube.h"
#include "hub/levels/CommonLvlRows.h"
#include "tests/hub/HubFixture.h"

namespace {

using Type = OtherGameType;
using U = CommonLvlData::UnlockType;

// Init() runs for every test before rows are built, since their locks are asked from the game
// manager. Describe() flattens each row to one string, so a wrong title, lock or price shows in a
// single comparison.
class CommonLvlRowsTest : public HubFixture {
protected:
    CommonLvlRowsTest() { OtherGameMgr::inst().Init(); }

    // "title:locked:AD|Item:item:price" per row.
    static std::vector<std::string> Describe(const CommonLvlRows::Rows& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r->title + ":" + (r->isLock ? "locked" : "open") + ":" +
                          (r->unlockType == U::AD ? "AD" : "Item") + ":" + std::to_string(r->itemId) + ":" +
                          std::to_string(r->itemNums));
        return out;
    }
};

// A row is locked when it has a price and its unlock key is not set. Level numbers count from 0,
// so unlocking 2 opens "Hard"; its price fields stay as they were and only the lock changes.
TEST_F(CommonLvlRowsTest, DifficultyRowsTakeThePricesOfTheirGame) {
    const auto& titles = OtherGameWrap::CommondHardTitleKey;
    EXPECT_EQ(Describe(CommonLvlRows::BuildHardRows(Type::FindSame, titles)),
              (std::vector<std::string>{"Easy:open:Item:0:0", "Normal:locked:Item:20001:20", "Hard:locked:AD:-1:1"}));
    OtherGameMgr::inst().UnlockLvl(Type::FindSame, 2);
    EXPECT_EQ(Describe(CommonLvlRows::BuildHardRows(Type::FindSame, titles)),
              (std::vector<std::string>{"Easy:open:Item:0:0", "Normal:locked:Item:20001:20", "Hard:open:AD:-1:1"}));
    // A game without prices has open, free rows.
    EXPECT_EQ(Describe(CommonLvlRows::BuildHardRows(Type::LinkLine, titles)),
              (std::vector<std::string>{"Easy:open:Item:0:0", "Normal:open:Item:0:0", "Hard:open:Item:0:0"}));
}

// With three titles the valid range is 0 to 2, so prices for 3 and -1 are dropped. Price 0 keeps
// its item but leaves A open. B has two prices and takes the later one, where item -1 means a
// video. The price for game 4 must not reach C.
TEST_F(CommonLvlRowsTest, PricesOutsideTheTitlesAreSkippedAndALaterOneWins) {
    OtherGameHardUnlockList::inst().list = OtherGameHardUnlockList::FromText(R"({"list": [
        {"id": 1, "game_id": 3, "hard": 3, "unlock_item": 20001, "unlock_value": 9},
        {"id": 2, "game_id": 3, "hard": -1, "unlock_item": 20001, "unlock_value": 9},
        {"id": 3, "game_id": 3, "hard": 0, "unlock_item": 20001, "unlock_value": 0},
        {"id": 4, "game_id": 3, "hard": 1, "unlock_item": 20001, "unlock_value": 20},
        {"id": 5, "game_id": 3, "hard": 1, "unlock_item": -1, "unlock_value": 1},
        {"id": 6, "game_id": 4, "hard": 2, "unlock_item": 20001, "unlock_value": 7}]})")
                                               .list;
    EXPECT_EQ(Describe(CommonLvlRows::BuildHardRows(Type::FindSame, {"A", "B", "C"})),
              (std::vector<std::string>{"A:open:Item:20001:0", "B:locked:AD:-1:1", "C:open:Item:0:0"}));
    // Every price is outside an empty title list, so no row is built.
    EXPECT_TRUE(CommonLvlRows::BuildHardRows(Type::FindSame, {}).empty());
}

TEST_F(CommonLvlRowsTest, SchulteRowsFollowTheirTable) {
    EXPECT_EQ(Describe(CommonLvlRows::BuildSchultRows()),
              (std::vector<std::string>{"3×3:open:Item:20001:0", "4×4:open:Item:20001:0", "5×5:locked:Item:20001:20",
                                        "6×6:locked:AD:-1:1"}));
    // Index 2 is the 5×5 row, which was locked for 20 of its item above. The list is built again
    // to read the new state.
    OtherGameMgr::inst().UnlockLvl(Type::SchultCube, 2);
    EXPECT_FALSE(CommonLvlRows::BuildSchultRows()[2]->isLock);
}

TEST_F(CommonLvlRowsTest, RowsAreTheSamePooledRecordsOnceReturned) {
    auto& pool = ObjectPoolManager::inst();
    auto first = CommonLvlRows::BuildHardRows(Type::Memory, OtherGameWrap::CommondHardTitleKey);
    // One record is in use per title, three in all.
    EXPECT_EQ(pool.usedCount("CommonLvlData"), 3u);
    // The launcher gives every row back before the next list.
    pool.ReturnAllObjes<CommonLvlData>();
    auto second = CommonLvlRows::BuildSchultRows();
    // The loop and the title check below index into the list, so a short one must end the test
    // here.
    ASSERT_EQ(second.size(), 4u);
    // After the return, `first` serves only to compare addresses. The first three of the four new
    // rows must be the old records in the same order; the fourth has no earlier one to match.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(second[static_cast<std::size_t>(i)], first[static_cast<std::size_t>(i)]);
    // A reused record must be filled again: this one was titled "Easy" before.
    EXPECT_EQ(second[0]->title, "3×3");
}

}  // namespace
