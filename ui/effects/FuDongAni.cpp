/*
 * Floats an object up and down with a ping-pong position tween. Play sets the tween up around an
 * origin; when `times` is above 0, the end of each pass calls OnHalfSwing, which counts and at
 * last turns the same tween into a single glide home.
 */
#include "ui/effects/FuDongAni.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FuDongAni>([](auto& type) {
    type.Field("delay", &FuDongAni::delay);
    type.Field("mover", &FuDongAni::mover);
    type.Field("range", &FuDongAni::range);
    type.Field("speed", &FuDongAni::speed);
    type.Field("times", &FuDongAni::times);
});
}  // namespace

void FuDongAni::Play() {
    if (speed <= 0.0f) {
        if (!warned_) engine::LogWarning("FuDongAni: speed must be above 0 on " + transform()->GetPath());
        warned_ = true;
        return;
    }
    if (!mover) mover = UtilsGameObject::MayComponent<ZinTweenPos>(gameObject());
    ZinTweenPos* tw = mover.Get();
    if (!tw) return;
    // Taken once only, so a replay in mid swing does not shift the centre.
    if (isFirst) {
        originPos = transform()->localPosition();
        isFirst = false;
    }
    // The start below zero gives the extra half swing: with times = 1 the count goes 0, 0.5, 1,
    // and the glide follows the third pass.
    curTimes = -0.5f;
    float r = static_cast<float>(range);
    tw->delay = delay;
    tw->from = originPos + engine::Vector3{0.0f, -r, 0.0f};
    tw->to = originPos + engine::Vector3{0.0f, r, 0.0f};
    tw->playType = ZinTweenBase::PlayType::Pingpong;
    tw->isRever = false;
    tw->duration = 1.0f / speed;
    if (times > 0) EffectTweens::SetEnd(tw, this, [this] { OnHalfSwing(); });
    tw->Play();
}

void FuDongAni::OnHalfSwing() {
    ZinTweenPos* tw = mover.Get();
    if (!tw) return;
    curTimes += 0.5f;
    if (curTimes < static_cast<float>(times)) return;
    // The ping-pong turn that follows this handler flips the direction again and skips the delay, so the
    // glide runs forward from here to the origin.
    tw->playType = ZinTweenBase::PlayType::Onece;
    tw->from = transform()->localPosition();
    tw->to = originPos;
    // Without this the end of the glide would count as another half swing.
    EffectTweens::SetEnd(tw, this, {});
    tw->isRever = true;
    tw->Play();
}
