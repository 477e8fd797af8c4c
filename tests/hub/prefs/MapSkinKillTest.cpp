// A map and a skin unlocked, and the games' current choices, survive a kill -9 on a real SQLite file: a
// child process unlocks them and kills itself right after; a new engine on the same data folder finds them.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "engine/testing/TempDir.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/maps/MapSkinRows.h"
#include "tests/hub/prefs/KilledChild.h"

namespace {

// Runs in the child: nothing here may return.
[[noreturn]] void UnlockThenDie(const std::filesystem::path& data) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(OnData(data));
        UseTestMapAndSkinRows();
        OtherGameMapMgr::inst().UnlockMap(3);
        OtherGameSkinMgr::inst().UnlockSkin("head_fox");
        OtherGameMapMgr::inst().SetCurMap(OtherGameMapMgr::LUDO_MAP_KEY, 2);
        OtherGameSkinMgr::inst().SetSkin(OtherGameSkinMgr::Chess_Skin_LuDo, 1);
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(MapSkinKillTest, AMapAndASkinUnlockedAreThereAfterAKill) {
    engine::testing::TempDir data;
    RunKilledChild([&] { UnlockThenDie(data.path()); });
    if (HasFatalFailure()) return;

    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness(OnData(data.path()));
        UseTestMapAndSkinRows();
        auto& maps = OtherGameMapMgr::inst();
        auto& skins = OtherGameSkinMgr::inst();
        EXPECT_TRUE(maps.IsUnlock(3));
        EXPECT_FALSE(maps.IsUnlock(2));
        EXPECT_TRUE(skins.IsUnlock("head_fox"));
        EXPECT_FALSE(skins.IsUnlock("ludo_candy"));
        EXPECT_EQ(maps.GetCurMap(OtherGameMapMgr::LUDO_MAP_KEY), 2);
        EXPECT_EQ(skins.GetSkin(OtherGameSkinMgr::Chess_Skin_LuDo), 1);
    }
    SingletonRegistry::ResetForTests();
}

}  // namespace
