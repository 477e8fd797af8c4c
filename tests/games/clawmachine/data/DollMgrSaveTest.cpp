// The saved keys on the real preferences store (an SQLite file in the test's data folder), across restarts.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/UtilsTime.h"
#include "engine/storage/Prefs.h"
#include "tests/games/clawmachine/data/DollFixture.h"

namespace {

using doll_fixture::DollFixture;
using engine::Prefs;

class DollMgrSaveTest : public DollFixture {};

TEST_F(DollMgrSaveTest, KeysRoundTripTheStoreByteForByte) {
    Tables();
    DollMgr* mgr = &Init();
    mgr->AddDoll(12);
    mgr->AddDoll(21);
    mgr->SetHeadSkin(2);
    mgr->ResetMechineTime(1);
    const std::int64_t refillTime = mgr->GetMechineSaveData(1)->prevTime;
    EXPECT_EQ(refillTime, UtilsTime::GetNowSecond());
    const std::vector<DollMechineEggData> eggs = {{1, {-338.25f, 12.1f}, -14}, {2, {170.3f, 0}, 91}, {1, {0, 400}, 0}};
    ASSERT_TRUE(mgr->SaveMechine(1, eggs));
    const std::string saved = Prefs::GetString("DOLL_MECHINE_DATA_1");
    EXPECT_EQ(saved, R"({"eggs":[{"eggId":1,"pos":{"x":-338.25,"y":12.1},"rot":-14},)"
                     R"({"eggId":2,"pos":{"x":170.3,"y":0.0},"rot":91},{"eggId":1,"pos":{"x":0.0,"y":400.0},"rot":0}],)"
                     R"("prevTime":)" +
                         std::to_string(refillTime) + "}");
    EXPECT_EQ(Prefs::GetString("CATCH_DOLLS"), "12|21|");
    EXPECT_EQ(Prefs::GetInt("DOLL_HEAD_SKIN", 0), 2);

    // A refill time set after the save lives in memory only: killed now, the store keeps the saved one.
    engine::WallClock::Advance(std::chrono::hours(1));
    mgr->ResetMechineTime(1);
    EXPECT_EQ(mgr->GetMechineSaveData(1)->prevTime, refillTime + 3600);
    EXPECT_EQ(Prefs::GetString("DOLL_MECHINE_DATA_1"), saved);

    Restart();  // nothing of DollMgr is written on the way down: as a kill
    mgr = &Init();
    EXPECT_EQ(mgr->catchDolls, (std::vector<int>{12, 21}));
    EXPECT_EQ(mgr->CurHeadSkin, 2);
    auto record = mgr->GetMechineSaveData(1);
    ASSERT_TRUE(record && record->eggs);
    EXPECT_EQ(record->prevTime, refillTime);
    EXPECT_EQ(*record->eggs, eggs);
    ASSERT_TRUE(mgr->SaveMechine(1, *record->eggs));
    EXPECT_EQ(Prefs::GetString("DOLL_MECHINE_DATA_1"), saved);
    mgr->AddDoll(11);
    EXPECT_EQ(Prefs::GetString("CATCH_DOLLS"), "12|21|11|");

    // The paid refill's record (time 0, no eggs) survives too, and the machine is due.
    record->prevTime = 0;
    ASSERT_TRUE(mgr->SaveMechine(1, {}));
    EXPECT_EQ(Prefs::GetString("DOLL_MECHINE_DATA_1"), R"({"eggs":[],"prevTime":0})");
    Restart();
    mgr = &Init();
    record = mgr->GetMechineSaveData(1);
    ASSERT_TRUE(record && record->eggs);
    EXPECT_TRUE(record->eggs->empty());
    EXPECT_EQ(record->prevTime, 0);
    EXPECT_TRUE(mgr->IsMechineDue(1));
}

}  // namespace
