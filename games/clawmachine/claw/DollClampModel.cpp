/*
 * Steps the claw's state and position. A new state is set before its cues are played and Entered
 * is called, so handlers see it. Update triggers the grab at the bottom and UpEnd at the top,
 * while TriggerEntered and ArmsClosed check the state first and ignore calls that come late.
 */
#include "games/clawmachine/claw/DollClampModel.h"

#include <algorithm>
#include <cmath>

void DollClampModel::SetTrack(float startY, float endY, float zoneWidth) {
    startY_ = startY;
    endY_ = endY;
    // std::clamp needs its low bound not above the high one, so a negative width is made positive:
    // -600 gives -300 to 300.
    halfWidth_ = std::abs(zoneWidth) / 2;
}

void DollClampModel::ResetStatus(float x) {
    x_ = x;
    y_ = startY_;
    EnterIdle(true);
}

void DollClampModel::EnterIdle(bool force) {
    catchedEgg_.reset();
    if (state_ == DollClampState::Idle && !force) return;
    triggerChecking_ = false;
    state_ = DollClampState::Idle;
    Play(Cue::PlayIdleSway);
    Play(Cue::ResetArms);
    Entered();
}

void DollClampModel::EnterMove(int speed) {
    if (!CanCtrl()) return;
    // Set even when already moving, so the claw can turn round without a second Entered. With 100
    // and -1, a 0.02 s frame shifts x by -2.
    _moveSpeedPerSec = moveSpeedPerSec * static_cast<float>(speed);
    if (state_ == DollClampState::Move) return;
    triggerChecking_ = false;
    state_ = DollClampState::Move;
    Play(Cue::StopIdleSway);
    Entered();
}

bool DollClampModel::StartCatch() {
    if (!CanCtrl()) return false;
    triggerChecking_ = true;
    state_ = DollClampState::Down;
    Play(Cue::StopIdleSway);
    Play(Cue::OpenArms);
    Entered();
    return true;
}

bool DollClampModel::TriggerEntered() {
    if (state_ != DollClampState::Down || !triggerChecking_) return false;
    EnterCatch();
    return true;
}

void DollClampModel::EnterCatch() {
    triggerChecking_ = false;
    state_ = DollClampState::Catch;
    if (CheckCatchTarget) catchedEgg_ = CheckCatchTarget();
    bool closing = Play(Cue::CloseArms);
    Entered();
    // Without a closing tween nothing would ever end the grab.
    if (!closing && state_ == DollClampState::Catch) ArmsClosed();
}

void DollClampModel::ArmsClosed() {
    if (state_ != DollClampState::Catch) return;
    triggerChecking_ = false;
    state_ = DollClampState::Up;
    Entered();
}

void DollClampModel::UpEnd() {
    if (!catchedEgg_) {
        EnterIdle(true);
        return;
    }
    state_ = DollClampState::ShowReward;
    Entered();  // handlers still see the egg
    catchedEgg_.reset();
}

void DollClampModel::Update(float deltaTime) {
    switch (state_) {
        case DollClampState::Move:
            x_ = std::clamp(x_ + _moveSpeedPerSec * deltaTime, -halfWidth_, halfWidth_);
            break;
        case DollClampState::Down:
            y_ -= static_cast<float>(speedPerSec) * deltaTime;
            if (y_ <= endY_) {
                // Overshoot is cut off before the grab: with the end at -300, a step from -298 to
                // -302 lands on -300.
                y_ = endY_;
                EnterCatch();
            }
            break;
        case DollClampState::Up:
            y_ += static_cast<float>(speedPerSec) * deltaTime;
            if (y_ >= startY_) {
                y_ = startY_;
                UpEnd();
            }
            break;
        default:
            break;
    }
}
