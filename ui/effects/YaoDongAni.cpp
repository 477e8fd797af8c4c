/*
 * Drives one ZinTweenRot as a ping-pong sway. Play sets it up, and when times is above 0
 * OnHalfSwing counts its ends and finally turns the same tween into a single glide back to zero.
 */
#include "ui/effects/YaoDongAni.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<YaoDongAni>([](auto& type) {
    type.Field("delay", &YaoDongAni::delay);
    type.Field("rotater", &YaoDongAni::rotater);
    type.Field("range", &YaoDongAni::range);
    type.Field("speed", &YaoDongAni::speed);
    type.Field("times", &YaoDongAni::times);
});
}  // namespace

void YaoDongAni::Play() {
    if (speed <= 0.0f) {
        if (!warned_) engine::LogWarning("YaoDongAni: speed must be above 0 on " + transform()->GetPath());
        warned_ = true;
        return;
    }
    if (!rotater) rotater = UtilsGameObject::MayComponent<ZinTweenRot>(gameObject());
    ZinTweenRot* tw = rotater.Get();
    if (!tw) return;
    // Starting at -0.5 adds one half swing: with times = 1 the count goes 0, 0.5, 1.0 and the sway
    // stops after three.
    curTimes = -0.5f;
    float r = static_cast<float>(range);
    tw->delay = delay;
    tw->from = {0.0f, 0.0f, -r};
    tw->to = {0.0f, 0.0f, r};
    // A counted run leaves the tween at Onece with isRever set, so both are put back for a new
    // play.
    tw->playType = ZinTweenBase::PlayType::Pingpong;
    tw->isRever = false;
    // One half swing: a speed of 2 takes 0.5 s from -range to +range.
    tw->duration = 1.0f / speed;
    if (times > 0) EffectTweens::SetEnd(tw, this, [this] { OnHalfSwing(); });
    tw->Play();
}

void YaoDongAni::OnHalfSwing() {
    ZinTweenRot* tw = rotater.Get();
    if (!tw) return;
    curTimes += 0.5f;
    if (curTimes < static_cast<float>(times)) return;
    // Odd half swings end at +range, so the current angle reads without a wrap; the ping-pong turn after
    // this handler makes the glide run forward.
    tw->playType = ZinTweenBase::PlayType::Onece;
    tw->from = transform()->localEulerAngles();
    tw->to = {0.0f, 0.0f, 0.0f};
    // Clears the counting handler, otherwise the end of the glide would call OnHalfSwing again and
    // start another glide.
    EffectTweens::SetEnd(tw, this, {});
    tw->isRever = true;
    tw->Play();
}

void YaoDongAni::Stop() {
    if (!rotater) return;
    rotater->Stop();
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}
