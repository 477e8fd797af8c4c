/*
 * Pins the text format in which integer lists and maps are kept in the preferences, in both
 * directions. The plain tests feed texts to the parsers and compare what the writers produce; the
 * UtilsTableDataStore tests go through SaveDatas and the cache readers and look at the stored
 * string in between. Texts already saved on devices must go on reading the same way, so the odd
 * inputs matter as much as the regular ones.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/UtilsTableData.h"
#include "engine/storage/Prefs.h"
#include "tests/core/CoreFixture.h"

namespace {

using IntMap = std::vector<std::pair<int, int>>;

// Copies the entries to a vector so that a comparison covers their order as well as their values.
IntMap Entries(const OrderedDict<int, int>& map) { return IntMap(map.begin(), map.end()); }

TEST(UtilsTableData, ReadsListsAsStoredOnDevices) {
    // Each number counts only once its closing bar is reached: "1|2" gives just 1 and "5" gives
    // nothing. An empty, unreadable or too large number becomes 0 and keeps its place, so later
    // positions do not shift.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},
        {"|", {0}},
        {"1||2|", {1, 0, 2}},
        {"1|2", {1}},
        {"5", {}},
        {"3|10|-1|", {3, 10, -1}},
        {"x|+4| 7 |99999999999|", {0, 4, 7, 0}},
    };
    for (const auto& [text, list] : cases) EXPECT_EQ(UtilsTableData::GetIntListFromString(text), list) << text;
}

TEST(UtilsTableData, ReadsMapsAsStoredOnDevices) {
    // A pair without a comma is skipped, fields after the second are ignored, and a repeated key
    // takes the last value: "1,2|1,5|" gives 1 with 5. As with lists, an unclosed entry is
    // dropped.
    const std::pair<const char*, IntMap> cases[] = {
        {"", {}},
        {"1,2|3|", {{1, 2}}},
        {"1,2|1,5|", {{1, 5}}},
        {"x,2|", {{0, 2}}},
        {"1,2,3|", {{1, 2}}},
        {"0,120|2,5|", {{0, 120}, {2, 5}}},
        {"9,1|2,2|5,3|", {{9, 1}, {2, 2}, {5, 3}}},  // file order, not sorted
        {"1,2", {}},
    };
    for (const auto& [text, map] : cases) EXPECT_EQ(Entries(UtilsTableData::GetIntIntDatasFromString(text)), map) << text;
}

TEST(UtilsTableData, WritesTheSameTextsItReads) {
    EXPECT_EQ(UtilsTableData::ListToString(std::vector<int>{3, 10, -1}), "3|10|-1|");
    EXPECT_EQ(UtilsTableData::ListToString(std::vector<int>{}), "");
    OrderedDict<int, int> map;
    map[0] = 120;
    map[2] = 5;
    map[0] = 7;  // replaced in place, keeps its position
    EXPECT_EQ(UtilsTableData::MapToString(map), "0,7|2,5|");
    EXPECT_EQ(UtilsTableData::MapToString(OrderedDict<int, int>{}), "");
}

class UtilsTableDataStore : public CoreFixture {};

TEST_F(UtilsTableDataStore, SavesAndReadsBackThroughThePreferences) {
    ASSERT_TRUE(UtilsTableData::SaveDatas("list", std::vector<int>{3, 10, -1}));
    EXPECT_EQ(engine::Prefs::GetString("list"), "3|10|-1|");
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("list", false), (std::vector<int>{3, 10, -1}));
    ASSERT_TRUE(UtilsTableData::SaveDatas("list", std::vector<int>{}));
    // The fallback "none" would come back if saving an empty list left the key unwritten.
    EXPECT_EQ(engine::Prefs::GetString("list", "none"), "");

    OrderedDict<int, int> map;
    map[2] = 5;
    map[0] = 120;
    ASSERT_TRUE(UtilsTableData::SaveDatas("map", map));
    EXPECT_EQ(engine::Prefs::GetString("map"), "2,5|0,120|");
    EXPECT_EQ(Entries(UtilsTableData::GetIntIntDatasFromCache("map")), (IntMap{{2, 5}, {0, 120}}));
    EXPECT_TRUE(UtilsTableData::GetIntIntDatasFromCache("absent").empty());
    EXPECT_TRUE(UtilsTableData::GetIntIntDatasFromCache("").empty());
}

TEST_F(UtilsTableDataStore, AbsentListsAreNoneOnlyWhenAskedFor) {
    // The second argument chooses between no value and an empty list, letting a caller tell a list
    // never saved from one saved empty.
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("absent", true), std::nullopt);
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("absent", false), std::vector<int>{});
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("", true), std::nullopt);
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("", false), std::vector<int>{});
}

TEST_F(UtilsTableDataStore, FlagsReadTheirDefaultOnlyWhenAbsent) {
    EXPECT_TRUE(UtilsTableData::GetBool("flag", true));
    // The first read must not store its default, or this one would return true.
    EXPECT_FALSE(UtilsTableData::GetBool("flag", false));
    UtilsTableData::SaveBool("flag", true);
    EXPECT_EQ(engine::Prefs::GetInt("flag"), 1);
    EXPECT_TRUE(UtilsTableData::GetBool("flag", false));
    // Only a stored 1 reads as true. Any present value hides the default, so 2 gives false even
    // when true is the default.
    engine::Prefs::SetInt("flag", 2);
    EXPECT_FALSE(UtilsTableData::GetBool("flag", true));
    UtilsTableData::SaveBool("flag", false);
    EXPECT_FALSE(UtilsTableData::GetBool("flag", true));
}

}  // namespace
