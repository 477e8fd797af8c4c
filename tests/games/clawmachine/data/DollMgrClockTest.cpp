// The refill clock through DollMgr: stored on the device clock, counted on the monotonic clock once loaded.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/utils/UtilsTime.h"
#include "engine/storage/Prefs.h"
#include "tests/games/clawmachine/data/DollFixture.h"

namespace {

using doll_fixture::DollFixture;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class DollMgrClockTest : public DollFixture {
protected:
    // Machine 1 refilled now and saved, as after a drop.
    DollMgr& RefilledNow() {
        DollMgr& mgr = Init();
        mgr.ResetMechineTime(1);
        mgr.SaveMechine(1, {});
        return mgr;
    }
    void StoreRefillTime(std::int64_t prevTime) {
        engine::Prefs::SetString("DOLL_MECHINE_DATA_1", R"({"eggs":[],"prevTime":)" + std::to_string(prevTime) + "}");
    }
};

TEST_F(DollMgrClockTest, StoredRefillTimes) {
    Tables();
    const std::int64_t now = UtilsTime::GetNowSecond();
    struct Case {
        const char* what;
        std::int64_t prevTime;
        bool due;
        int remain;
    };
    const Case cases[] = {
        {"never filled", 0, true, 0},
        {"a second short", now - 1799, false, 1},
        {"due", now - 1800, true, 0},
        {"an hour ahead: taken as now", now + 3600, false, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        StoreRefillTime(c.prevTime);
        DollMgr& mgr = Init();
        mgr.StartMechineClock(1);
        EXPECT_EQ(mgr.IsMechineDue(1), c.due);
        EXPECT_EQ(mgr.GetMechineRemainSecond(1), c.remain);
    }
}

// The device clock moved while the machine was closed: read again when it loads, ahead of the refill counts
// as now, so moving the clock back never makes the child wait longer than the refill time.
TEST_F(DollMgrClockTest, DeviceClockMovedBetweenOpenings) {
    Tables();
    struct Case {
        const char* what;
        seconds moved;
        bool due;
        int remain;
    };
    const Case cases[] = {
        {"29 minutes on", minutes(29), false, 60}, {"31 minutes on", minutes(31), true, 0},
        {"an hour on", hours(1), true, 0},         {"a day on", hours(24), true, 0},
        {"an hour back", hours(-1), false, 1800},  {"a day back", hours(-24), false, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool restart : {false, true}) {
            Restart();
            DollMgr* mgr = &RefilledNow();
            engine::WallClock::Advance(c.moved);
            if (restart) {
                Restart();
                mgr = &Init();
            }
            mgr->StartMechineClock(1);  // the machine loads
            EXPECT_EQ(mgr->IsMechineDue(1), c.due) << (restart ? "after a restart" : "reopened");
            EXPECT_EQ(mgr->GetMechineRemainSecond(1), c.remain) << (restart ? "after a restart" : "reopened");
        }
    }
}

// While the machine is on screen, moving the device clock neither refills it early nor stalls the countdown.
TEST_F(DollMgrClockTest, DeviceClockMovedOnScreen) {
    Tables();
    for (seconds moved : {seconds(hours(1)), seconds(hours(24)), seconds(hours(-1)), seconds(hours(-24))}) {
        SCOPED_TRACE(moved.count());
        Restart();
        StoreRefillTime(UtilsTime::GetNowSecond() - 1790);
        DollMgr& mgr = Init();
        mgr.StartMechineClock(1);
        EXPECT_EQ(mgr.GetMechineRemainSecond(1), 10);
        harness->StepSeconds(4);
        EXPECT_NEAR(mgr.GetMechineRemainSecond(1), 6, 1);
        engine::WallClock::Advance(moved);
        EXPECT_NEAR(mgr.GetMechineRemainSecond(1), 6, 1);
        EXPECT_FALSE(mgr.IsMechineDue(1));
        harness->StepSeconds(6.1);
        EXPECT_TRUE(mgr.IsMechineDue(1));
        EXPECT_EQ(mgr.GetMechineRemainSecond(1), 0);

        // A refill on screen starts the full wait from then, whatever the device clock says.
        mgr.ResetMechineTime(1);
        engine::WallClock::Advance(-moved);
        EXPECT_EQ(mgr.GetMechineRemainSecond(1), 1800);
        harness->StepSeconds(2.1);
        EXPECT_EQ(mgr.GetMechineRemainSecond(1), 1798);
    }
}

}  // namespace
