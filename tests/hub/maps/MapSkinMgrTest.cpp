// The map and skin managers over test rows: grouping, the unlock rule, saving on a new unlock only, the
// event on every unlock, video prices without videos, unreadable saved text, and the current choices.

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/maps/MapSkinRows.h"

namespace {

// Checks the map and skin managers against a small set of rows that the fixture installs before
// either manager is asked anything. Both load their table and their saved unlock list on the first
// lookup, so a test that wants other saved text or another video setting puts it in place first
// and then asks. Tests that run several cases reset the singletons and install the rows again for
// each pass, which forces a new load. Results are read back through lookups, events, the stored
// text and, in places, the managers' own fields.
class MapSkinMgrTest : public HubFixture {
protected:
    MapSkinMgrTest() { UseTestMapAndSkinRows(); }

    // Keeps the order of the list, so comparing the result checks the order of the rows as well as
    // which ones are there.
    static std::vector<int> Ids(const OtherGameMapMgr::MapList& rows) {
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r->id);
        return ids;
    }
};

TEST_F(MapSkinMgrTest, RowsAreGroupedInTableOrderAndUnknownOnesAreEmptyOrNull) {
    auto& maps = OtherGameMapMgr::inst();
    EXPECT_EQ(Ids(maps.GetMapDatas(1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(maps.GetMapDatas(2)), (std::vector<int>{7}));
    EXPECT_TRUE(maps.GetMapDatas(9).empty());
    EXPECT_FALSE(maps.maps.contains(9));  // asking does not add the group
    EXPECT_EQ(maps.GetMapData(3)->desc, "rainbow");
    EXPECT_EQ(maps.GetMapData(99), nullptr);

    auto& skins = OtherGameSkinMgr::inst();
    // An assertion that stops the test, because the next line indexes the second row.
    ASSERT_EQ(skins.GetSkins(2).size(), 2u);
    EXPECT_EQ(skins.GetSkins(2)[1]->key, "ludo_candy");
    EXPECT_EQ(skins.GetSkins(OtherGameSkinMgr::kClawHeadGroup)[0]->key, "head_fox");
    EXPECT_TRUE(skins.GetSkins(5).empty());
    EXPECT_EQ(skins.GetSkinData("nope"), nullptr);
}

TEST_F(MapSkinMgrTest, OnlyAPriceOfExactlyZeroIsFreeElseTheSavedListDecides) {
    auto& maps = OtherGameMapMgr::inst();
    struct Case {
        int id;
        bool open;
    } cases[] = {
        {1, true},    // value 0 with a video item: free
        {2, false},   // 30 diamonds
        {3, false},   // a video
        {7, false},   // a negative price is not free
        {99, false},  // no such row
    };
    // Nothing has been unlocked yet, so these answers come from the price alone.
    for (const auto& c : cases) EXPECT_EQ(maps.IsUnlock(c.id), c.open) << c.id;
    EXPECT_FALSE(maps.IsUnlock(std::shared_ptr<OtherGameMaps>()));
    // A negative price keeps map 7 locked only until its id is on the saved list.
    maps.UnlockMap(7);
    EXPECT_TRUE(maps.IsUnlock(7));
    EXPECT_TRUE(maps.IsUnlock(maps.GetMapData(7)));

    auto& skins = OtherGameSkinMgr::inst();
    EXPECT_TRUE(skins.IsUnlock("ludo_classic"));
    EXPECT_FALSE(skins.IsUnlock("ludo_candy"));
    EXPECT_FALSE(skins.IsUnlock("nope"));
    EXPECT_FALSE(skins.IsUnlock(std::shared_ptr<OtherGameSkins>()));
    skins.UnlockSkin("ludo_candy");
    EXPECT_TRUE(skins.IsUnlock(skins.GetSkinData("ludo_candy")));
}

TEST_F(MapSkinMgrTest, ANewUnlockIsSavedAtOnceARepeatSavesNothingAndBothRaiseTheEvent) {
    auto& maps = OtherGameMapMgr::inst();
    std::vector<int> mapEvents;
    maps.OnUnlockMap.Add([&](int id) { mapEvents.push_back(id); });
    // Unlocked as 3 and then 2, so the text expected below shows the order of unlocking and not
    // that of the ids.
    maps.UnlockMap(3);
    maps.UnlockMap(2);
    EXPECT_EQ(engine::Prefs::GetString("OG_MAP_UNLOCK_"), R"({"unlockMap":[3,2]})");
    // Written differently by hand: a repeat must leave the text as it is.
    engine::Prefs::SetString("OG_MAP_UNLOCK_", R"({ "unlockMap": [3, 2] })");
    maps.UnlockMap(3);
    EXPECT_EQ(engine::Prefs::GetString("OG_MAP_UNLOCK_"), R"({ "unlockMap": [3, 2] })");
    // The last 3 comes from the repeat, which raised the event although it wrote nothing.
    EXPECT_EQ(mapEvents, (std::vector<int>{3, 2, 3}));
    // An id no row has is kept too (the caller's word), and still reads locked.
    maps.UnlockMap(42);
    EXPECT_FALSE(maps.IsUnlock(42));

    auto& skins = OtherGameSkinMgr::inst();
    std::vector<std::string> skinEvents;
    skins.OnUnlockSkin.Add([&](const std::string& key) { skinEvents.push_back(key); });
    skins.UnlockSkin("head_fox");
    skins.UnlockSkin("head_fox");
    EXPECT_EQ(engine::Prefs::GetString("OG_SKIN_UNLOCK_"), R"({"unlockSkin":["head_fox"]})");
    EXPECT_EQ(skinEvents, (std::vector<std::string>{"head_fox", "head_fox"}));
}

TEST_F(MapSkinMgrTest, ASavedListIsReadOnTheFirstCall) {
    // Both texts must be stored before the first lookup, since that is when the managers read
    // them.
    engine::Prefs::SetString("OG_MAP_UNLOCK_", R"({"unlockMap":[2]})");
    engine::Prefs::SetString("OG_SKIN_UNLOCK_", R"({"unlockSkin":["ludo_candy"]})");
    EXPECT_TRUE(OtherGameMapMgr::inst().IsUnlock(2));
    EXPECT_FALSE(OtherGameMapMgr::inst().IsUnlock(3));
    EXPECT_TRUE(OtherGameSkinMgr::inst().IsUnlock("ludo_candy"));
}

TEST_F(MapSkinMgrTest, UnreadableSavedTextIsLoggedStartsEmptyAndTheNextUnlockWritesOverIt) {
    struct Case {
        const char* text;
        std::vector<int> kept;
        bool logged;
    } cases[] = {
        {"not json", {}, true},
        {R"({"unlockMap": "2"})", {}, true},
        {R"([2, 3])", {}, true},
        {R"({"other": [2]})", {}, true},
        {R"({"unlockMap": [2, "3", 1.5, 3]})", {2, 3}, true},  // the wrong entries only are left out
        {"", {}, false},
    };
    for (const auto& c : cases) {
        // Drops the manager of the previous case with the list it had loaded, so the next lookup
        // reads this case's text.
        SingletonRegistry::ResetForTests();
        UseTestMapAndSkinRows();
        engine::Prefs::SetString("OG_MAP_UNLOCK_", c.text);
        // Made before the load, and anew in each pass, so the check below sees this case's errors.
        engine::testing::LogCapture log;
        auto& maps = OtherGameMapMgr::inst();
        // Called only to trigger the load, as getting the instance does not load and the next line
        // reads the field directly.
        maps.GetMapDatas(1);
        EXPECT_EQ(maps.sd.unlockMap, c.kept) << c.text;
        EXPECT_EQ(log.HasError("OG_MAP_UNLOCK_"), c.logged) << c.text;
        // Map 1 is free and not on any of the kept lists, yet unlocking it still adds it and
        // writes the text.
        maps.UnlockMap(1);
        // The kept ids come first and the new one last: kept 2 and 3 give {"unlockMap":[2,3,1]},
        // an empty list gives {"unlockMap":[1]}.
        std::string expected = R"({"unlockMap":[)";
        for (int id : c.kept) expected += std::to_string(id) + ",";
        expected += "1]}";
        EXPECT_EQ(engine::Prefs::GetString("OG_MAP_UNLOCK_"), expected) << c.text;
    }

    // The skin manager has not been asked anything since the last reset, so it reads this text at
    // the lookup below. Its list holds keys, so the number 7 is left out and logged.
    engine::Prefs::SetString("OG_SKIN_UNLOCK_", R"({"unlockSkin": [7]})");
    engine::testing::LogCapture log;
    EXPECT_FALSE(OtherGameSkinMgr::inst().IsUnlock("ludo_candy"));
    EXPECT_TRUE(OtherGameSkinMgr::inst().sd.unlockSkin.empty());
    EXPECT_TRUE(log.HasError("OG_SKIN_UNLOCK_"));
}

TEST_F(MapSkinMgrTest, WithoutVideosAVideoPriceBecomesADiamondPriceWhenLoaded) {
    for (bool video : {true, false}) {
        SingletonRegistry::ResetForTests();
        UseTestMapAndSkinRows();
        // Has to be set before the first lookup, because the price item is replaced while the rows
        // load. The rows are installed again in each pass so that both start from the item -1.
        OtherGameWrap::HasVideoAd = video;
        const int expected = video ? -1 : 20001;
        EXPECT_EQ(OtherGameMapMgr::inst().GetMapData(3)->unlock_item, expected);
        // Map 1 costs 0 and is converted all the same: the item alone decides, not the value.
        EXPECT_EQ(OtherGameMapMgr::inst().GetMapData(1)->unlock_item, expected);
        EXPECT_EQ(OtherGameSkinMgr::inst().GetSkinData("head_fox")->unlock_item, expected);
    }
    // The flag is static and outlives this test, so it is put back for those that run after it.
    OtherGameWrap::HasVideoAd = true;
}

TEST_F(MapSkinMgrTest, CurrentChoicesReadZeroWhenAbsentAndDoNotLoadTheTables) {
    auto& maps = OtherGameMapMgr::inst();
    auto& skins = OtherGameSkinMgr::inst();
    EXPECT_EQ(maps.GetCurMap(OtherGameMapMgr::LUDO_MAP_KEY), 0);
    EXPECT_EQ(skins.GetSkin(OtherGameSkinMgr::Chess_Skin_LuDo), 0);
    maps.SetCurMap(OtherGameMapMgr::SNAKE_MAP_KEY, 2);
    skins.SetSkin(OtherGameSkinMgr::Chess_Skin_SHARP, 1);
    // Read back by the literal text to pin down what the key constants contain.
    EXPECT_EQ(maps.GetCurMap("SNAKE_MAP_KEY"), 2);
    EXPECT_EQ(skins.GetSkin("Chess_Skin_SHARP"), 1);
    EXPECT_EQ(skins.GetSkin("Chess_Skin_Default"), 0);
    // Setting and reading the current choices has left both managers unloaded.
    EXPECT_FALSE(maps.isInit);
    EXPECT_FALSE(skins.isInit);
}

}  // namespace
