/*
 * Starts a scale tween and a position tween together and ends through Arrive, which the position
 * tween's end handler calls. Only the position tween decides when the flight is over.
 */
#include "ui/effects/MoveToTargetEff.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"
#include "ui/tween/UtilsTween.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MoveToTargetEff>([](auto& type) {
    type.Field("ts", &MoveToTargetEff::ts);
    type.Field("tp", &MoveToTargetEff::tp);
    type.Field("target", &MoveToTargetEff::target);
    type.Field("start", &MoveToTargetEff::start);
});
}  // namespace

void MoveToTargetEff::Play() {
    gameObject()->SetActive(true);
    if (!start || !target || !tp) {
        // Logged once per component, while the arrival still runs on each call so that callers
        // waiting for OnEnd go on.
        if (!warned_) engine::LogWarning("MoveToTargetEff: start, target or tp is not set on " + transform()->GetPath());
        warned_ = true;
        Arrive();
        return;
    }
    UtilsTween::PlayTween(ts.Get());
    ZinTweenPos* tw = tp.Get();
    tw->spaceType = ZinTweenBase::SpaceType::World;
    // Both ends are read once, so a target that moves during the flight is not followed.
    tw->from = start->position();
    tw->to = target->position();
    UtilsTween::PlayTween(tw);
    EffectTweens::SetEnd(tw, this, [this] { Arrive(); });
}

void MoveToTargetEff::Arrive() {
    // Hidden first, so OnEnd may call Play again and the object stays visible.
    gameObject()->SetActive(false);
    if (OnEnd) OnEnd();
}
