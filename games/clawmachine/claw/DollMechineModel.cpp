#include "games/clawmachine/claw/DollMechineModel.h"

DollMechineModel::DollMechineModel(DollClampModel& clampModel) : clamp(clampModel) {
    // The claw's own handler (if any) runs first, so the machine sees the claw's steps done.
    clawOwnHandler_ = std::move(clamp.OnEnterState);
    clamp.OnEnterState = [this](DollClampState state) {
        if (clawOwnHandler_) clawOwnHandler_(state);
        OnClampState(state);
    };
}

DollMechineModel::~DollMechineModel() {
    clamp.OnEnterState = std::move(clawOwnHandler_);
}

void DollMechineModel::LeverMove(float offsetX) {
    if (!leverEnabled_ || !CanCtrl()) return;
    clamp.EnterMove(offsetX > 0 ? 1 : -1);
}

void DollMechineModel::LeverStop() {
    // A disabled lever reports nothing, so a stop cannot cut a drop short.
    if (!leverEnabled_) return;
    clamp.EnterIdle(false);
}

bool DollMechineModel::Drop() {
    if (!CanCtrl()) return false;
    return clamp.StartCatch();
}

void DollMechineModel::StartRefillLock() {
    if (produceTime <= 0) return;
    lockLeft_ = produceTime;
    ScreenCtrl();
}

void DollMechineModel::Update(float deltaTime) {
    if (lockLeft_ > 0) {
        lockLeft_ -= deltaTime;
        // Frame times do not add up to the lock exactly; a hair left is no lock.
        if (lockLeft_ <= 1e-6) {
            lockLeft_ = 0;
            ScreenCtrl();
        }
    }
    clamp.Update(deltaTime);
}

void DollMechineModel::OnClampState(DollClampState state) {
    ScreenCtrl();
    if (state == DollClampState::Idle) {
        leverEnabled_ = true;
        if (OnLeverEnabled) OnLeverEnabled(true);
    } else if (state == DollClampState::Down) {
        leverEnabled_ = false;
        if (OnLeverEnabled) OnLeverEnabled(false);
    }
    bool showing = true;
    if (state == DollClampState::ShowReward && clamp.catchedEgg())
        showing = OnShowReward && OnShowReward(*clamp.catchedEgg());
    if (OnEnterState) OnEnterState(state);
    // Nothing would ever end a show that did not start.
    if (!showing && clamp.state() == DollClampState::ShowReward) clamp.CatchRewardEnd();
}
