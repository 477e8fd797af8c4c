// The child lock on its packaged layout: a hold of the full time on the monotonic clock opens it, a shorter
// one starts over, the back key does nothing.

#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/time/Time.h"
#include "hub/lock/LockScreenWindow.h"
#include "tests/hub/HubFixture.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/widgets/Annulus.h"

namespace {

class LockScreenTest : public HubFixture {
protected:
    LockScreenTest() { StartUi(); }
    static constexpr const char* kLock = "UIEngine/windows/lockscreenwindow/lockCom";
};

TEST_F(LockScreenTest, AFullHoldOpensItAndAShortOneStartsOver) {
    LockScreenWindow* lock = LockScreenWindow::inst();
    lock->SetDataAndShow(1.5f);
    Step(2);
    engine::testing::UiDriver ui(*harness);
    ui.PressEscape();
    EXPECT_TRUE(lock->isShowing);
    EXPECT_FALSE(lock->circle->gameObject()->activeSelf());

    ASSERT_TRUE(ui.PressHold(kLock, 1.0));
    EXPECT_TRUE(lock->isShowing);
    EXPECT_FALSE(lock->isDown);
    EXPECT_FALSE(lock->circle->gameObject()->activeSelf());

    // Held again: the ring fills from 0, half way at 0.75 s, and the lock opens at 1.5 s.
    lock->lockCom->OnDown.Invoke();
    harness->StepSeconds(0.75);
    EXPECT_TRUE(lock->circle->gameObject()->activeSelf());
    EXPECT_NEAR(lock->circle->fillAmount(), 0.5f, 0.05f);
    harness->StepSeconds(0.7);
    EXPECT_TRUE(lock->isShowing);
    harness->StepSeconds(0.1);
    EXPECT_FALSE(lock->isShowing);
}

TEST_F(LockScreenTest, ASlowedGameDoesNotStretchTheHold) {
    LockScreenWindow* lock = LockScreenWindow::inst();
    lock->SetDataAndShow(1.5f);
    Step(2);
    engine::Time::SetTimeScale(0.25f);
    engine::testing::UiDriver ui(*harness);
    ASSERT_TRUE(ui.PressHold(kLock, 1.6));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(lock->isShowing);
}

}  // namespace
