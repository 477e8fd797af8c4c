/*
 * Measures how long a finger holds the lock and hides the window once the time is reached. The
 * press handler records the start, FixedUpdate compares it with the clock and fills the ring, and
 * the OnHoldOn handler cancels the measurement.
 */
#include "hub/lock/LockScreenWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/widgets/Annulus.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LockScreenWindow, LockScreenWindowAutoProduce>();
}  // namespace

float LockScreenWindow::RealSeconds() {
    return static_cast<float>(UtilsTime::GetMonotonicMilSecond()) * 0.001f;
}

void LockScreenWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void LockScreenWindow::DoInit() {
    // The base binds lockCom and circle, so it must run before the handlers are attached.
    LockScreenWindowAutoProduce::DoInit();
    if (FingerHoldOnComponent* hold = lockCom.Get()) {
        hold->OnDown.Add(this, [this] {
            startTime = RealSeconds();
            isDown = true;
            ShowRing(true, 0.0f);
        });
        hold->OnHoldOn.Add(this, [this](float) {
            isDown = false;
            ShowRing(false, 0.0f);
        });
    }
}

void LockScreenWindow::SetDataAndShow(float seconds) {
    unlockTime = seconds;
    Show();
}

void LockScreenWindow::DoShow() {
    // Hiding from FixedUpdate leaves isDown true; without this reset the next showing would count
    // on from the old startTime.
    isDown = false;
    ShowRing(false, 0.0f);
}

void LockScreenWindow::FixedUpdate() {
    if (!isDown) return;
    const float held = RealSeconds() - startTime;
    // Half a second of a 2 second hold fills 0.25. An unlockTime of 0 or less skips the division,
    // shows a full ring and hides on this first step.
    ShowRing(true, unlockTime > 0.0f ? std::min(1.0f, held / unlockTime) : 1.0f);
    if (held >= unlockTime) Hide();
}

void LockScreenWindow::ShowRing(bool show, float fill) {
    Annulus* ring = circle.Get();
    if (!ring) return;
    ring->gameObject()->SetActive(show);
    ring->SetFillAmount(fill);
}
