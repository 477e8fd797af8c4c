// The eggs under the real 2D physics of the machine template: a refill's twelve eggs fall and come to rest
// inside the glass, the same seed and device clock give the same record byte for byte, and eggs restored
// from a record stay where they were saved.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics2d/Rigidbody2D.h"
#include "tests/games/clawmachine/ClawSceneFixture.h"

namespace {

using claw_scene::ClawSceneFixture;

// The glass in the spawner's space: walls at x = +-462, the floor 120 below the spawner.
constexpr float kWallX = 462;
constexpr float kFloor = -120;
constexpr float kGlassTop = 780;

// One run of the app, for tests that compare two.
struct ClawRun : ClawSceneFixture {
    void TestBody() override {}
    // Opens machine 1 with no record (so it refills), lets the eggs settle and leaves; the stored record.
    std::string RefillSettleAndLeave() {
        OpenBySlot();
        harness->StepSeconds(4.0);
        EXPECT_TRUE(Leave());
        return engine::Prefs::GetString("DOLL_MECHINE_DATA_1");
    }
};

class ClawPhysicsTest : public ClawSceneFixture {
protected:
    static bool AllAsleep() {
        for (const auto& ref : Eggs()->eggsScene) {
            const DollEggComponent* egg = ref.Get();
            if (!egg || !egg->r2d || egg->r2d->IsAwake()) return false;
        }
        return true;
    }
};

TEST_F(ClawPhysicsTest, TwelveEggsSettleInsideTheGlass) {
    OpenBySlot();
    ASSERT_TRUE(Eggs());
    ASSERT_EQ(Eggs()->eggsScene.size(), 12u);
    EXPECT_EQ(Eggs()->state, DollEggFactor::State::Producing);
    // Resting within 4 s of the refill (half a second of it went to the window's slide).
    EXPECT_TRUE(harness->StepUntil(AllAsleep, 210)) << "still moving after 4 s";
    // The controls come back 2 s after the refill.
    EXPECT_TRUE(harness->StepUntil([] { return Eggs()->state == DollEggFactor::State::None; }, 120));
    for (const DollMechineEggData& egg : Eggs()->GetEggDatas()) {
        EXPECT_LT(std::abs(egg.pos.x), kWallX - 50) << egg.eggId;
        EXPECT_GT(egg.pos.y, kFloor + 50) << egg.eggId;
        EXPECT_LT(egg.pos.y, kGlassTop) << egg.eggId;
    }
    // Two rows at most: none stacked high above the others.
    for (const DollMechineEggData& egg : Eggs()->GetEggDatas()) EXPECT_LT(egg.pos.y, 260) << egg.eggId;
}

TEST(ClawPhysicsRunsTest, TheSameSeedAndClockGiveTheSameRecord) {
    std::string first, second;
    {
        ClawRun run;
        first = run.RefillSettleAndLeave();
    }
    {
        ClawRun run;
        second = run.RefillSettleAndLeave();
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST_F(ClawPhysicsTest, RestoredEggsLieWhereTheyWereSaved) {
    // A settled machine's eggs, saved as leaving saves them, then restored by the next opening.
    OpenBySlot();
    harness->StepSeconds(4.0);
    ASSERT_TRUE(Leave());
    const std::vector<DollMechineEggData> saved = *StoredRecord().eggs;
    harness->StepSeconds(0.6);
    // Placed exactly where saved, then they barely move.
    HubSlots::CatchDollWindow::SetDataAndShow(1);
    ASSERT_TRUE(Eggs());
    EXPECT_EQ(Eggs()->GetEggDatas(), saved);
    EXPECT_EQ(Eggs()->state, DollEggFactor::State::None);
    harness->StepSeconds(3.0);
    ExpectEggsAt(Eggs()->GetEggDatas(), saved);
}

}  // namespace
