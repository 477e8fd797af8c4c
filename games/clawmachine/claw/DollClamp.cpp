/*
 * Joins the claw's model to the scene. The hooks set in the constructor play cues, pick the egg
 * and forward state entries, while the trigger and the left arm's tween report back to the model.
 * SyncTrack copies the layout and speeds in and ApplyMotion copies the position out, so the model
 * has to be stepped between the two. The model holds the egg's instance id and catchedEgg the
 * component itself; Entered drops the component once the model has no id.
 */
#include "games/clawmachine/claw/DollClamp.h"

#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/claw/DollClampCollider.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggComponent.h"
#include "hub/widgets/AutoBgSizeComponentOG.h"
#include "ui/tween/ZinTweenQueue.h"
#include "ui/tween/ZinTweenRot.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollClamp>([](engine::TypeBuilder<DollClamp>& type) {
    type.Field("startPos", &DollClamp::startPos);
    type.Field("endPos", &DollClamp::endPos);
    type.Field("speedPerSec", &DollClamp::speedPerSec);
    type.Field("moveSpeedPerSec", &DollClamp::moveSpeedPerSec);
    type.Field("checkPoint", &DollClamp::checkPoint);
    type.Field("checkDistance", &DollClamp::checkDistance);
    type.Field("openClampSe", &DollClamp::openClampSe);
    type.Field("closeClampSe", &DollClamp::closeClampSe);
    type.Field("clampTf", &DollClamp::clampTf);
    type.Field("zoneTf", &DollClamp::zoneTf);
    type.Field("iconHead", &DollClamp::iconHead);
    type.Field("rotLeft", &DollClamp::rotLeft);
    type.Field("rotRight", &DollClamp::rotRight);
    type.Field("trigerClamp", &DollClamp::trigerClamp);
    type.Field("idleTw", &DollClamp::idleTw);
});

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(clip);
}

// Both arms from their closed pose, forward (open) or reversed (close).
void PlayArm(ZinTweenRot* arm, bool close) {
    if (!arm) return;
    // A tween still running is stopped before its direction changes, and Play then starts it in
    // the new one.
    arm->Stop();
    arm->isRever = close;
    arm->Play();
}

}  // namespace

// The hooks capture this, which holds because the model is a member and dies with the claw.
DollClamp::DollClamp() {
    // Hooked here, before any machine takes the model over, so the claw's own steps run first.
    model.OnCue = [this](DollClampModel::Cue cue) { return PlayCue(cue); };
    model.OnEnterState = [this](State state) { Entered(state); };
    model.CheckCatchTarget = [this]() -> std::optional<int> {
        // Cleared first, so a grab that finds nothing leaves no egg of an earlier one behind.
        catchedEgg = nullptr;
        if (!CheckCatchTarget) return std::nullopt;
        DollEggComponent* egg = CheckCatchTarget(checkPoint.Get());
        if (!egg) return std::nullopt;
        egg->MoveTo(checkPoint.Get());
        // The component stays here and only its id goes to the model, which knows no scene types.
        catchedEgg = egg;
        return egg->GetInstanceID();
    };
}

void DollClamp::Awake() {
    if (DollClampCollider* trigger = trigerClamp.Get()) {
        // Checking starts off; Entered later copies the model's flag, which StartCatch turns on
        // for the drop.
        trigger->CanCheckTrigger = false;
        trigger->OnTriggerEnter = [this](engine::Collider2D*) { model.TriggerEntered(); };
    }
    DollMgr::inst().OnSetClampHead.Add(this, &DollClamp::OnSetClampHead);
    SyncTrack();
}

void DollClamp::OnDestroy() {
    // Pairs with the Add in Awake; without it DollMgr could call into a destroyed claw.
    DollMgr::inst().OnSetClampHead.RemoveOwner(this);
}

// A missing marker counts as height 0 and a missing zone as width 0, which holds x at 0 while
// moving.
void DollClamp::SyncTrack() {
    const engine::Transform* top = startPos.Get();
    const engine::Transform* bottom = endPos.Get();
    const engine::RectTransform* zone = zoneTf.Get();
    model.SetTrack(top ? top->localPosition().y : 0.0f, bottom ? bottom->localPosition().y : 0.0f,
                   zone ? zone->rect().width : 0.0f);
    model.speedPerSec = speedPerSec;
    model.moveSpeedPerSec = moveSpeedPerSec;
    model.checkDistance = checkDistance;
}

void DollClamp::ResetStatus() {
    // The order counts: the body goes home first because its local x is handed to the model below,
    // and SyncTrack runs before the model's reset, which takes y from the start height.
    engine::Transform* body = clampTf.Get();
    if (body && startPos) body->SetPosition(startPos->position());
    StopAllRoutines();
    freshClampHead();
    SyncTrack();
    model.ResetStatus(body ? body->localPosition().x : 0.0f);
}

void DollClamp::ApplyMotion() {
    engine::Transform* body = clampTf.Get();
    const State s = model.state();
    // Idle, Catch and ShowReward leave the transform untouched, and z is kept as it is in the
    // states that do write it.
    if (body && (s == State::Move || s == State::Down || s == State::Up)) {
        engine::Vector3 p = body->localPosition();
        if (p.x != model.x() || p.y != model.y()) body->SetLocalPosition({model.x(), model.y(), p.z});
    }
    // Done after the body has moved, so a checkPoint that travels with the claw gives this frame's
    // position.
    if (s == State::Up && model.catchedEgg()) {
        DollEggComponent* egg = catchedEgg.Get();
        if (egg && checkPoint) egg->transform()->SetPosition(checkPoint->position());
    }
}

// Tells the model whether the cue could be played. The model uses the answer for CloseArms only,
// where false makes it go straight on to Up.
bool DollClamp::PlayCue(DollClampModel::Cue cue) {
    using Cue = DollClampModel::Cue;
    ZinTweenRot* left = rotLeft.Get();
    ZinTweenRot* right = rotRight.Get();
    switch (cue) {
        case Cue::PlayIdleSway:
            if (ZinTweenQueue* sway = idleTw.Get()) sway->Play();
            return true;
        case Cue::StopIdleSway:
            // Restarted and stopped at once: its first phase puts the claw back at rest.
            if (ZinTweenQueue* sway = idleTw.Get()) {
                sway->Play();
                sway->Stop();
            }
            return true;
        case Cue::OpenArms:
            // Only the closing may report to ArmsClosed, so the handler of an earlier grab goes
            // before this arm plays the opening.
            if (left) left->OnEnd.Clear();
            PlayArm(left, false);
            PlayArm(right, false);
            PlaySound(openClampSe);
            return true;
        case Cue::CloseArms: {
            if (!left) {
                PlayArm(right, true);
                PlaySound(closeClampSe);
                return false;  // nothing would report the closing: rise at once
            }
            left->OnEnd.Clear();
            // The handler checks a Ref instead of using this, so a tween that ends after the claw
            // is gone does not call into it.
            engine::Ref<DollClamp> self(this);
            left->OnEnd.Add([self](ZinTweenBase*) {
                if (DollClamp* claw = self.Get()) claw->model.ArmsClosed();
            });
            PlayArm(left, true);
            PlayArm(right, true);
            PlaySound(closeClampSe);
            return true;
        }
        case Cue::ResetArms:
            for (ZinTweenRot* arm : {left, right}) {
                if (!arm) continue;
                // A forced Idle can come while an arm is still turning, so the tween is stopped
                // before the pose is reset.
                arm->Stop();
                arm->isRever = false;
                arm->ResetToFrom();
            }
            return true;
    }
    return false;
}

void DollClamp::Entered(State state) {
    // On ShowReward the model still holds the id, so the egg stays available to OnEnterState; it
    // is let go on the next entry, Idle.
    if (!model.catchedEgg()) catchedEgg = nullptr;
    if (DollClampCollider* trigger = trigerClamp.Get()) trigger->CanCheckTrigger = model.triggerChecking();
    if (OnEnterState) OnEnterState(state);
}

void DollClamp::freshClampHead() {
    DollMgr& mgr = DollMgr::inst();
    const DollMgr::DollHeadSpriteData* head = mgr.GetHeadSpriteData(mgr.CurHeadSkin);
    if (!head) {
        engine::LogError(engine::Concat("Error,skinId = ", mgr.CurHeadSkin));
        // A skin without data is logged and the head keeps its present sprite.
        return;
    }
    if (AutoBgSizeComponentOG* icon = iconHead.Get()) icon->SetSprite(SpriteAtlaTool::LoadSprite(head->path, head->sp));
}

// The skin passed in is ignored: the head is read from CurHeadSkin, so it shows the new skin only
// if that is already set when the event is raised.
void DollClamp::OnSetClampHead(int) {
    freshClampHead();
}
