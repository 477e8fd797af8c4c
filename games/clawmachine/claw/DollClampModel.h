#pragma once
// The claw's state machine and motion, without the scene: the claw component feeds it the frame time, the
// trigger and the end of the arms' closing, and plays what it asks for through the hooks. Positions are the
// claw body's local x and y; the body travels across [-w/2, w/2] of the zone's width w, down to the end height
// and back up to the start height.
//
//   Idle/Move --EnterMove--> Move    Idle/Move --StartCatch--> Down --bottom or trigger--> Catch
//   Catch --arms closed--> Up --top, empty--> Idle    Up --top, holding an egg--> ShowReward --reward hidden--> Idle
//   any --EnterIdle(force, or from another state)--> Idle

#include <functional>
#include <optional>

#include "games/clawmachine/claw/DollClampState.h"

class DollClampModel {
public:
    // What the view plays. The idle sway plays on Idle and is stopped at its start on leaving it; the arms open
    // for a drop, close on a grab and go back to their start rotation on Idle.
    enum class Cue { PlayIdleSway, StopIdleSway, OpenArms, CloseArms, ResetArms };

    // Raised on every state entry, after the state's own steps.
    std::function<void(DollClampState)> OnEnterState;
    // Plays a cue; false when the view cannot (no tween). Arms that cannot close report no end, so then the claw
    // rises at once. Unset: nothing is played, and the claw rises at once.
    std::function<bool(Cue)> OnCue;
    // The egg to take at the grab point, or none; the view sends the egg it returns to the grab point. The
    // value is the view's own handle of the egg.
    std::function<std::optional<int>()> CheckCatchTarget;

    int speedPerSec = 200;         // vertical speed, units a second
    float moveSpeedPerSec = 100;   // horizontal speed
    float _moveSpeedPerSec = 100;  // the signed horizontal speed in use
    float checkDistance = 150;     // grab radius

    // The heights of the start and end markers and the zone's width, in the body's local space.
    void SetTrack(float startY, float endY, float zoneWidth);
    // Back to rest at (x, start height), Idle.
    void ResetStatus(float x);

    void EnterIdle(bool force);
    // speed +1 right, -1 left; only from Idle or Move.
    void EnterMove(int speed);
    // The drop; false (nothing happens) unless Idle or Move.
    bool StartCatch();
    // The claw's trigger met a collider; starts the grab while going down with checking on. True when it did.
    bool TriggerEntered();
    // The left arm's closing ended: Catch -> Up.
    void ArmsClosed();
    // The reward show ended: ShowReward -> Idle.
    void CatchRewardEnd() { EnterIdle(true); }
    // Moves the claw by the frame time; may enter Catch at the bottom and Idle or ShowReward at the top.
    void Update(float deltaTime);

    bool CanCtrl() const { return state_ == DollClampState::Idle || state_ == DollClampState::Move; }
    DollClampState state() const { return state_; }
    float x() const { return x_; }
    float y() const { return y_; }
    bool triggerChecking() const { return triggerChecking_; }
    const std::optional<int>& catchedEgg() const { return catchedEgg_; }

private:
    void EnterCatch();
    void UpEnd();
    bool Play(Cue cue) const { return OnCue ? OnCue(cue) : false; }
    void Entered() const {
        if (OnEnterState) OnEnterState(state_);
    }

    DollClampState state_ = DollClampState::Idle;
    bool triggerChecking_ = false;
    std::optional<int> catchedEgg_;
    float x_ = 0;
    float y_ = 0;
    float startY_ = 0;
    float endY_ = 0;
    float halfWidth_ = 0;
};
