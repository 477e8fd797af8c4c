#pragma once
// One machine's controls, without the scene: the lever steers the claw, the drop button drops it, and nothing
// steers or drops while a drop is under way (Down to ShowReward) or for produceTime seconds after a refill.
// The machine component forwards the lever, the button and the frame time, and acts on the hooks.

#include <functional>

#include "games/clawmachine/claw/DollClampModel.h"

class DollMechineModel {
public:
    // The claw's model stays the claw's; the machine's handler runs after the claw's own state callback, which
    // gets back its place when the machine goes.
    explicit DollMechineModel(DollClampModel& clampModel);
    ~DollMechineModel();
    DollMechineModel(const DollMechineModel&) = delete;
    DollMechineModel& operator=(const DollMechineModel&) = delete;

    DollClampModel& clamp;
    float produceTime = 2;  // seconds the machine stays locked after a refill

    // On each claw state entry, in this order: OnScreenCtrl (blocked = !CanCtrl), OnLeverEnabled (true on Idle,
    // false on Down), OnShowReward (ShowReward holding an egg: the view returns the egg, shows the reward and
    // saves the machine), then OnEnterState. OnScreenCtrl is also raised when the refill lock starts and ends.
    // OnShowReward returns false when no show started (no display): the claw then goes back to Idle at once,
    // as it does without the hook.
    std::function<void(bool blocked)> OnScreenCtrl;
    std::function<void(bool enabled)> OnLeverEnabled;
    std::function<bool(int egg)> OnShowReward;
    std::function<void(DollClampState)> OnEnterState;

    // The claw is Idle or Move and no refill lock holds.
    bool CanCtrl() const { return clamp.CanCtrl() && !producing(); }
    bool producing() const { return lockLeft_ > 0; }
    bool leverEnabled() const { return leverEnabled_; }

    // The lever moved beyond its sensitivity: a positive horizontal offset steers right, any other left.
    void LeverMove(float offsetX);
    // The lever came back inside its sensitivity or was released.
    void LeverStop();
    // The drop button; false when ignored.
    bool Drop();
    // A refill happened: lock the machine for produceTime seconds.
    void StartRefillLock();
    // The frame: the lock runs down (game time) and the claw moves.
    void Update(float deltaTime);

private:
    void OnClampState(DollClampState state);
    void ScreenCtrl() const {
        if (OnScreenCtrl) OnScreenCtrl(!CanCtrl());
    }

    std::function<void(DollClampState)> clawOwnHandler_;
    double lockLeft_ = 0;
    bool leverEnabled_ = true;
};
