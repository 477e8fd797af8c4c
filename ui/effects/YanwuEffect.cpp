/*
 * Runs a pooled smoke effect: Awake builds the pool and the spawn area, Play resets the clocks and
 * makes the first puff, and Update makes the rest until the time is up. SetUp is the pool's
 * callback for a puff and gives it three tweens: scale, alpha and rotation. The scale tween also
 * ends the puff's life, since its second end handler returns the puff to the pool. Awake must have
 * run with src set before Play can do more than warn.
 */
#include "ui/effects/YanwuEffect.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/effects/EffectTweens.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<YanwuEffect>([](auto& type) {
    type.Field("src", &YanwuEffect::src);
    type.Field("duration", &YanwuEffect::duration);
    type.Field("instanceSpace", &YanwuEffect::instanceSpace);
    type.Field("rotSpeed", &YanwuEffect::rotSpeed);
    type.Field("scaleStart", &YanwuEffect::scaleStart);
    type.Field("minScale", &YanwuEffect::minScale);
    type.Field("tweenDelay", &YanwuEffect::tweenDelay);
    type.Field("tweenDuration", &YanwuEffect::tweenDuration);
    type.Field("rotDelay", &YanwuEffect::rotDelay);
    type.Field("wH", &YanwuEffect::wH);
    type.Field("hH", &YanwuEffect::hH);
});
}  // namespace

void YanwuEffect::Awake() {
    rtf = dynamic_cast<engine::RectTransform*>(transform());
    if (src) {
        pool = std::make_unique<SimplePool>(
            src.Get(), transform(), [this](const SimplePool::Item& item) { SetUp(item); }, SimplePool::Callback{},
            true, true);
    }
    // Only a size still at 0 is taken from the rectangle, so a value from the layout or an earlier
    // ResetWH stays.
    if (rtf) {
        if (wH == 0.0f) wH = rtf->rect().width / 2.0f;
        if (hH == 0.0f) hH = rtf->rect().height / 2.0f;
    }
}

// Takes full sizes and halves them as integers, so a width of 101 gives a wH of 50.
void YanwuEffect::ResetWH(int w, int h) {
    wH = static_cast<float>(w / 2);
    hH = static_cast<float>(h / 2);
}

void YanwuEffect::Play() {
    if (!pool) {
        if (!warned_) engine::LogWarning("YanwuEffect: no puff template (src) on " + transform()->GetPath());
        warned_ = true;
        return;
    }
    curTime = 0.0f;
    // Set before MakePuff because SetUp reads effDurationTrue for the rotation. With the defaults
    // a puff lives 0.3 + 1.0 = 1.3 s and endTime is 3.3 s.
    effDurationTrue = tweenDelay + tweenDuration;
    endTime = effDurationTrue + duration;
    isPlay = true;
    // Takes back puffs left over from an earlier play, as Stop hides them without returning them.
    // It has to come before MakePuff, or the new first puff would go back too.
    pool->ReturnPools();
    MakePuff();
    gameObject()->SetActive(true);
}

void YanwuEffect::Stop() {
    isPlay = false;
    gameObject()->SetActive(false);
}

void YanwuEffect::clearEffs() {
    if (pool) pool->ReturnPools();
}

// Needs a pool; Play checks for it, and Update gets here only after Play has set isPlay.
void YanwuEffect::MakePuff() {
    SimplePool::Item item = pool->GetFromPool();
    if (engine::GameObject* puff = item->gameObject.Get())
        puff->transform()->SetLocalPosition({engine::Random::Range(-wH, wH), engine::Random::Range(-hH, hH), 0.0f});
    // Restarts from 0 and drops the excess: with 0.04 s frames and a spacing of 0.1 s, puffs come
    // every 0.12 s.
    instanceTime = 0.0f;
}

void YanwuEffect::SetUp(const SimplePool::Item& item) {
    engine::GameObject* puff = item->gameObject.Get();
    if (!puff) return;
    auto* grow = UtilsGameObject::MayComponent<ZinTweenScale>(puff);
    float peak = engine::Random::Range(scaleStart.x, scaleStart.y);
    grow->from = minScale;
    grow->to = {peak, peak, peak};
    grow->duration = tweenDelay;
    grow->delay = 0.0f;
    // The one scale tween serves both phases. With a peak of 2.5 it goes from 0 to 2.5 in 0.3 s,
    // then this handler turns it round to go from 2.5 to 0 in 1 s.
    EffectTweens::SetEnd(grow, this, [this, grow, item] {
        grow->from = grow->to;
        grow->to = minScale;
        grow->duration = tweenDuration;
        EffectTweens::SetEnd(grow, this, [this, item] {
            if (pool) pool->ReturnPool(item);
        });
        grow->Play();
    });
    grow->Play();

    auto* fade = UtilsGameObject::MayComponent<ZinTweenAlpha>(puff);
    fade->from = 1.0f;
    fade->to = 0.0f;
    // A reused puff may still be transparent from its last fade, so it is made opaque before the
    // delay, during which it grows.
    fade->ResetToFrom();
    fade->Play(tweenDuration, {}, tweenDelay);

    auto* turn = UtilsGameObject::MayComponent<ZinTweenRot>(puff);
    turn->from = {0.0f, 0.0f, 0.0f};
    // The whole turn is fixed by the puff's life: 1.3 s at -100 degrees a second gives -130
    // degrees. A rotDelay shortens the time but not the angle, so the turn still ends with the
    // shrink.
    turn->to = {0.0f, 0.0f, effDurationTrue * rotSpeed};
    turn->Play(effDurationTrue - rotDelay, {}, rotDelay);
}

void YanwuEffect::Update() {
    if (!isPlay) return;
    float dt = engine::Time::deltaTime();
    curTime += dt;
    if (curTime >= endTime) {
        Stop();
        return;
    }
    // New puffs stop at duration, while the clock runs on to endTime so that the last ones can
    // finish.
    if (curTime < duration) {
        instanceTime += dt;
        if (instanceTime >= instanceSpace) MakePuff();
    }
}
