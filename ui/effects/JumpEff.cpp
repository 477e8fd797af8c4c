/*
 * Plays a jump as a chain of steps that reuse one scale tween and one position tween. Play, Rise
 * and Fall each pass control on through a timed wait, while Land hands over to Settle through the
 * scale tween's end handler. Play goes through Stop first, which looks up the tweens and drops the
 * waits of an earlier run.
 */
#include "ui/effects/JumpEff.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<JumpEff>([](auto& type) {
    type.Field("scaler", &JumpEff::scaler);
    type.Field("mover", &JumpEff::mover);
    type.Field("originScale", &JumpEff::originScale);
    type.Field("Scale1", &JumpEff::Scale1);
    type.Field("Scale2", &JumpEff::Scale2);
    type.Field("originPos", &JumpEff::originPos);
    type.Field("pos1", &JumpEff::pos1);
    type.Field("allDuration", &JumpEff::allDuration);
});
}  // namespace

void JumpEff::waitToDo(std::function<void()> callback, float seconds) {
    StartRoutine([callback = std::move(callback), seconds]() -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        if (callback) callback();
    });
}

void JumpEff::Stop() {
    if (!scaler) scaler = UtilsGameObject::MayComponent<ZinTweenScale>(gameObject());
    if (!mover) mover = UtilsGameObject::MayComponent<ZinTweenPos>(gameObject());
    StopAllRoutines();
    if (scaler) scaler->Stop();
    if (mover) mover->Stop();
    // Written after the tweens are stopped, so that neither moves the object off its rest pose
    // again.
    transform()->SetLocalScale(originScale);
    transform()->SetLocalPosition(originPos);
}

void JumpEff::ScaleTo(engine::Vector3 start, engine::Vector3 target, float seconds, std::function<void()> onEnd) {
    ZinTweenScale* tw = scaler.Get();
    // Without a scale tween onEnd is not run either, so the chain ends at Land.
    if (!tw) return;
    tw->from = start;
    tw->to = target;
    tw->duration = seconds;
    EffectTweens::SetEnd(tw, this, std::move(onEnd));
    tw->Play();
}

void JumpEff::Play() {
    Stop();
    float t = allDuration;
    ScaleTo(originScale, Scale1, 0.2f * t, {});
    // The mover is only prepared here; Rise starts it once the squash is over.
    if (ZinTweenPos* tw = mover.Get()) {
        tw->from = originPos;
        tw->to = pos1;
        tw->duration = 0.25f * t;
        tw->easeType = ZinTweenBase::EaseType::EaseOut;
    }
    waitToDo([this] { Rise(); }, 0.2f * t);
}

void JumpEff::Rise() {
    float t = allDuration;
    EffectTweens::PlayOwn(mover.Get());
    ScaleTo(Scale1, originScale, 0.3f * t, {});
    waitToDo([this] { Fall(); }, 0.3f * t);
}

void JumpEff::Fall() {
    float t = allDuration;
    // Duration and easing stay as Play set them: 0.25 T with EaseOut.
    if (ZinTweenPos* tw = mover.Get()) {
        tw->from = pos1;
        tw->to = originPos;
        tw->Play();
    }
    // Shorter than the 0.25 T fall: with T = 2 the squash starts at 1.3 s, before the fall ends at
    // 1.5 s.
    waitToDo([this] { Land(); }, 0.15f * t);
}

void JumpEff::Land() {
    ScaleTo(originScale, Scale2, 0.25f * allDuration, [this] { Settle(); });
}

void JumpEff::Settle() {
    ScaleTo(Scale2, originScale, 0.1f * allDuration, {});
}
