/*
 * Drives a tween's clock and turns it into a value. Update adds the frame time and, on the frames
 * updateFrequency lets through, ApplyStep computes progress from curTime, eases it and passes both
 * to the virtual DoUpdate, where a derived kind sets its property. Once curTime reaches duration +
 * delay, EndCycle raises OnEnd and stops or restarts by playType. Play itself does not raise
 * OnEnd, even with a zero duration; that waits for an Update.
 */
#include "ui/tween/ZinTweenBase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/scene/AnimationCurveTraits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenBase, TweenPlayable>([](auto& type) {
    type.Field("customCurve", &ZinTweenBase::customCurve);
    type.Field("playType", &ZinTweenBase::playType);
    type.Field("isRever", &ZinTweenBase::isRever);
    type.Field("updateFrequency", &ZinTweenBase::updateFrequency);
    type.Field("spaceType", &ZinTweenBase::spaceType);
    type.Field("easeType", &ZinTweenBase::easeType);
    type.Field("duration", &ZinTweenBase::duration);
    type.Field("delay", &ZinTweenBase::delay);
    type.Field("autoPlay", &ZinTweenBase::autoPlay);
    type.Field("autoPlayEnabled", &ZinTweenBase::autoPlayEnabled);
});

constexpr float kBackS = 1.70158f;

// Four parabolas that meet at height 1: 7.5625 is 2.75 squared, so the first reaches 1 at x = 1 /
// 2.75, and the later ones dip to 0.75, 0.9375 and 0.984375 between touches.
float Bounce(float x) {
    constexpr float k = 7.5625f;
    if (x < 1.0f / 2.75f) return k * x * x;
    if (x < 2.0f / 2.75f) {
        x -= 1.5f / 2.75f;
        return k * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return k * x * x + 0.9375f;
    }
    x -= 2.625f / 2.75f;
    return k * x * x + 0.984375f;
}

}  // namespace

float ZinTweenBase::GetValueByProgress(float p, EaseType ease, const engine::AnimationCurve* curve, bool isRever) {
    using engine::Mathf::PI;
    // Mirroring happens before the ease, so a reversed play retraces the same curve: EaseIn at p =
    // 0.25 gives 0.75 x 0.75 = 0.5625.
    if (isRever) p = 1.0f - p;
    switch (ease) {
        case EaseType::Line:
            return p;
        case EaseType::EaseIn:
            return p * p;
        case EaseType::EaseOut:
            return 1.0f - (1.0f - p) * (1.0f - p);
        case EaseType::EaseInOut: {
            if (p < 0.5f) return 2.0f * p * p;
            float q = 2.0f - 2.0f * p;
            return 0.5f + (1.0f - q * q) / 2.0f;
        }
        case EaseType::EaseInSine:
            return 1.0f - std::cos(p * PI / 2.0f);
        case EaseType::EaseOutSine:
            return std::sin(p * PI / 2.0f);
        case EaseType::EaseInOutSine:
            return -(std::cos(p * PI) - 1.0f) / 2.0f;
        case EaseType::EaseInBounce:
            return 1.0f - Bounce(1.0f - p);
        case EaseType::EaseOutBounce:
            return Bounce(p);
        case EaseType::EaseInOutBounce:
            return p < 0.5f ? (1.0f - Bounce(1.0f - 2.0f * p)) / 2.0f : Bounce(2.0f * p - 1.0f) / 2.0f + 0.5f;
        case EaseType::BackIn:
            // Negative while p is below about 0.63: p = 0.5 gives about -0.088, a little behind
            // the start.
            return p * p * ((kBackS + 1.0f) * p - kBackS);
        case EaseType::BackOut: {
            float q = p - 1.0f;
            return q * q * ((kBackS + 1.0f) * q + kBackS) + 1.0f;
        }
        case EaseType::BackInOut: {
            constexpr float k = kBackS * 1.525f;
            float a = 2.0f * p;
            if (a < 1.0f) return a * a * ((k + 1.0f) * a - k) / 2.0f;
            float b = a - 2.0f;
            return (b * b * ((k + 1.0f) * b + k) + 2.0f) / 2.0f;
        }
        case EaseType::CustomCurve:
            return curve ? curve->Evaluate(p) : 0.0f;
    }
    return 0.0f;
}

void ZinTweenBase::ResetToFrom() {
    engine::LogError("ZinTweenBase: 错误，子类未实现");
}

void ZinTweenBase::SetToTarget() {
    engine::LogError("ZinTweenBase: 错误，子类未实现");
}

float ZinTweenBase::ProgressAt(float time) const {
    if (duration <= 0.0f) return time >= delay ? 1.0f : 0.0f;
    // With delay 0.5 and duration 2, time 1.5 gives 0.5. The clamp holds progress at 0 through the
    // delay, so steps applied then keep writing the starting value.
    return engine::Mathf::Clamp01((time - delay) / duration);
}

void ZinTweenBase::ApplyStep() {
    curProgress_ = ProgressAt(curTime);
    curValue_ = Eased(curProgress_);
    DoUpdate(curProgress_, curValue_);
}

void ZinTweenBase::Play() {
    isPlaying_ = true;
    curTime = 0.0f;
    curFrame = 0;
    // A negative delay starts part-way: the first step is applied at once.
    if (delay <= 0.0f) ApplyStep();
}

void ZinTweenBase::Play(float second, EndAction onEnd, float delay_) {
    duration = second;
    delay = delay_;
    OnEnd = std::move(onEnd);
    Play();
}

void ZinTweenBase::Replay() {
    Play();
}

void ZinTweenBase::PlayFromStart() {
    SetEnabled(true);
    ResetToBeginning();
    Play();
}

void ZinTweenBase::Stop(bool excuteEnd) {
    // Cleared before the handlers run, so a handler that calls Play leaves the tween playing.
    isPlaying_ = false;
    if (excuteEnd) OnEnd.Invoke(this);
}

void ZinTweenBase::StopAndEnd(bool excuteEnd) {
    isPlaying_ = false;
    curTime = duration + delay;
    curProgress_ = 1.0f;
    // Eased still honours isRever, so a reversed Line tween gets 0 here and ends on `from`.
    curValue_ = Eased(1.0f);
    DoUpdate(1.0f, curValue_);
    if (excuteEnd) OnEnd.Invoke(this);
}

void ZinTweenBase::DoUpdate(float progress, float value) {
    // ZinTweenNumber and ZinTweenColor call this first, so a handler that reads curNumber or
    // curColor sees the previous step.
    OnUpdate.Invoke(this, progress, value);
}

void ZinTweenBase::Start() {
    // With autoPlayEnabled on, OnEnable does the starting instead. ResetToFrom shows the start
    // value at once, since Play with a positive delay applies nothing until a later Update.
    if (autoPlay && !autoPlayEnabled) {
        ResetToFrom();
        Replay();
    }
}

void ZinTweenBase::OnEnable() {
    if (autoPlayEnabled) {
        ResetToFrom();
        Replay();
    }
}

void ZinTweenBase::Update() {
    if (!isPlaying_) return;
    curTime += engine::Time::deltaTime();
    curFrame += 1;
    // The end check below is skipped too: with updateFrequency 3 a play can end up to two frames
    // late.
    if (curFrame < updateFrequency) return;
    curFrame = 0;
    ApplyStep();
    // An update handler may have stopped or restarted the play.
    if (!isPlaying_ || curTime < duration + delay) return;
    EndCycle();
}

void ZinTweenBase::EndCycle() {
    const float reached = curTime;
    switch (playType) {
        case PlayType::Onece:
            Stop(true);
            break;
        case PlayType::Loop:
            Stop(true);
            // Sets curTime back to 0, so the delay is waited again and any overshoot is dropped.
            Play();
            break;
        case PlayType::LoopIgnoreDelay:
            Stop(true);
            Play();
            // The next cycle starts at once: the overshoot is carried over and the delay not waited again.
            curTime = 2.0f * delay + duration - reached;
            break;
        case PlayType::Pingpong:
            Stop(true);
            isRever = !isRever;
            Play();
            // Starts past the delay, so only the first leg waits for it; a 0 to 10 tween then runs
            // from 10 to 0.
            curTime = delay;
            break;
    }
}
