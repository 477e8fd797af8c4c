#pragma once
// The claw: its body (clampTf) travels across the zone, drops to endPos and rises back to startPos, its arms
// open and close, its head shows the chosen skin, and its trigger or the bottom starts the grab. The rules of
// the states are DollClampModel's; this component feeds the model the trigger and the arms' closing, plays
// what the model asks for, and puts the body where the model says (the machine steps the model each frame
// and then calls ApplyMotion).
//
// Layout: startPos, endPos and checkPoint are transforms; startPos and endPos are siblings of clampTf, whose
// parent is centred in zoneTf. The arms (rotLeft, rotRight) open when played forward and close reversed; the
// left arm's closing ends the grab. idleTw is the idle sway, its first phase the rest pose.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "games/clawmachine/claw/DollClampModel.h"
#include "games/clawmachine/claw/DollClampState.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine
class AutoBgSizeComponentOG;
class DollClampCollider;
class DollEggComponent;
class ZinTweenQueue;
class ZinTweenRot;

class DollClamp : public engine::Component {
    ENGINE_COMPONENT(DollClamp)

public:
    using State = DollClampState;

    // On every state entry, after the state's own steps.
    std::function<void(State)> OnEnterState;
    // The egg to take at the grab point, or null.
    std::function<DollEggComponent*(engine::Transform*)> CheckCatchTarget;

    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    int speedPerSec = 200;
    float moveSpeedPerSec = 100;
    engine::Ref<engine::Transform> checkPoint;
    float checkDistance = 150;
    std::shared_ptr<engine::AudioClip> openClampSe;
    std::shared_ptr<engine::AudioClip> closeClampSe;
    engine::Ref<engine::Transform> clampTf;
    engine::Ref<engine::RectTransform> zoneTf;
    engine::Ref<AutoBgSizeComponentOG> iconHead;
    engine::Ref<ZinTweenRot> rotLeft;
    engine::Ref<ZinTweenRot> rotRight;
    engine::Ref<DollClampCollider> trigerClamp;
    engine::Ref<ZinTweenQueue> idleTw;
    // The egg held, while the model holds one.
    engine::Ref<DollEggComponent> catchedEgg;

    DollClampModel model;

    DollClamp();

    State state() const { return model.state(); }
    bool CanCtrl() const { return model.CanCtrl(); }
    void EnterIdle(bool force) { model.EnterIdle(force); }
    void EnterMove(int speed) { model.EnterMove(speed); }
    bool StartCatch() { return model.StartCatch(); }
    void CatchRewardEnd() { model.CatchRewardEnd(); }
    // The body back at startPos, routines stopped, the head refreshed, Idle.
    void ResetStatus();
    // The model takes the layout's heights, zone width and speeds.
    void SyncTrack();
    // The body at the model's place; a held egg follows the grab point on the way up.
    void ApplyMotion();
    // The head of DollMgr's current skin.
    void freshClampHead();

    void Awake() override;
    void OnDestroy() override;

private:
    bool PlayCue(DollClampModel::Cue cue);
    void Entered(State state);
    void OnSetClampHead(int skin);
};
