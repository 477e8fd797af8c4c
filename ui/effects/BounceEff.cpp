/*
 * Bounces the scale with one tween used for three steps in turn: each step sets the tween's range
 * and time, makes the next step its end handler and plays it. Play resets the round count and
 * enters at ToMin; ToOrigin closes the round.
 */
#include "ui/effects/BounceEff.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectTweens.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BounceEff>([](auto& type) {
    type.Field("delay", &BounceEff::delay);
    type.Field("scaler", &BounceEff::scaler);
    type.Field("max", &BounceEff::max);
    type.Field("origin", &BounceEff::origin);
    type.Field("min", &BounceEff::min);
    type.Field("toMinSec", &BounceEff::toMinSec);
    type.Field("toMaxSec", &BounceEff::toMaxSec);
    type.Field("toOriginSec", &BounceEff::toOriginSec);
    type.Field("times", &BounceEff::times);
});
}  // namespace

void BounceEff::Play() {
    if (!scaler) scaler = UtilsGameObject::MayComponent<ZinTweenScale>(gameObject());
    if (!scaler) return;
    curTimes = 0;
    ToMin();
}

void BounceEff::ToMin() {
    ZinTweenScale* tw = scaler.Get();
    if (!tw) return;
    // ToMax and ToOrigin rely on the play type and delay set here.
    tw->playType = ZinTweenBase::PlayType::Onece;
    tw->from = origin;
    tw->to = min;
    tw->duration = toMinSec;
    tw->delay = delay;
    EffectTweens::SetEnd(tw, this, [this] { ToMax(); });
    tw->Play();
}

void BounceEff::ToMax() {
    ZinTweenScale* tw = scaler.Get();
    if (!tw) return;
    // Starts from the scale the object has now, so the steps join without a jump.
    tw->from = transform()->localScale();
    tw->to = max;
    tw->duration = toMaxSec;
    EffectTweens::SetEnd(tw, this, [this] { ToOrigin(); });
    tw->Play();
}

void BounceEff::ToOrigin() {
    ZinTweenScale* tw = scaler.Get();
    if (!tw) return;
    tw->from = transform()->localScale();
    tw->to = origin;
    tw->duration = toOriginSec;
    ++curTimes;
    // With times = 2 the count reaches 1 and loops, then 2 and ends. With times = 0 it is already
    // 1 at the first test, so the rounds go on.
    if (curTimes == times) {
        EffectTweens::SetEnd(tw, this, {});
    } else {
        EffectTweens::SetEnd(tw, this, [this] { ToMin(); });
    }
    tw->Play();
}

void BounceEff::Stop() {
    if (!scaler) return;
    scaler->Stop();
    transform()->SetLocalScale(origin);
}
