#pragma once
// Base of every tween component: once played it advances each frame on scaled time from its start value to
// its end value over `duration` after `delay`, shaped by one of fourteen eases, once, in a loop or back and
// forth, and its kind applies `from + (to - from) x value` to one property of its object. Values are not
// clamped: the Back eases and custom curves overshoot `from` and `to`.
//
// Life: idle -> Play -> playing (delay, then running) -> at the end idle (Onece) or a new cycle (the looping
// types, which raise OnEnd at the end of every cycle before restarting). Disabling the component pauses it
// without changing isPlaying(). A duration of 0 or less never divides: once the delay has passed the
// progress is 1 and the play ends by its playType (a looping one at most one cycle a frame).

#include <functional>
#include <string_view>
#include <utility>

#include "core/gameplay/TweenPlayable.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/scene/PropertyTraits.h"

class ZinTweenBase : public TweenPlayable {
    ENGINE_COMPONENT(ZinTweenBase)

public:
    enum class EaseType {
        Line = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        EaseInSine = 4,
        EaseOutSine = 5,
        EaseInOutSine = 6,
        EaseInBounce = 7,
        EaseOutBounce = 8,
        EaseInOutBounce = 9,
        BackIn = 10,
        BackOut = 11,
        BackInOut = 12,
        CustomCurve = 13,
    };
    enum class PlayType { Onece = 0, Loop = 1, LoopIgnoreDelay = 2, Pingpong = 3 };
    enum class SpaceType { Local = 0, World = 1 };

    // The end handler a starter or Play(second, onEnd, delay) assigns.
    using EndAction = std::function<void(ZinTweenBase*)>;

    engine::AnimationCurve customCurve;
    PlayType playType = PlayType::Onece;
    // Plays from `to` back to `from`; each Pingpong turn flips it.
    bool isRever = false;
    // (tween, progress, eased value) at every applied step.
    engine::Event<ZinTweenBase*, float, float> OnUpdate;
    // At the end of a play, and of every cycle of a looping one.
    engine::Event<ZinTweenBase*> OnEnd;
    // A step is applied every this many frames; time still accumulates every frame.
    int updateFrequency = 1;
    SpaceType spaceType = SpaceType::Local;
    EaseType easeType = EaseType::Line;
    float duration = 0.2f;
    float delay = 0.0f;
    // Plays from the start before the first frame (when autoPlayEnabled is off).
    bool autoPlay = false;
    // Plays from the start every time the component is enabled.
    bool autoPlayEnabled = false;
    // Seconds since the play began, delay included.
    float curTime = 0.0f;
    // Frames since the last applied step.
    int curFrame = 0;

    bool isPlaying() const { return isPlaying_; }
    float curProgress() const { return curProgress_; }
    float curValue() const { return curValue_; }

    // Apply the start value (DoUpdate(0, 0)) and the end value (DoUpdate(1, 1)); the base only logs.
    virtual void ResetToFrom();
    virtual void SetToTarget();
    virtual void Play();
    // duration = second, delay = delay, OnEnd = onEnd (replacing every earlier handler), then Play().
    virtual void Play(float second, EndAction onEnd, float delay);
    virtual void Stop() { Stop(false); }
    virtual void Stop(bool excuteEnd);
    // Goes on from the time where it stopped.
    virtual void Continue() { isPlaying_ = true; }
    // Jumps to the end value without waiting; raises OnEnd only with excuteEnd.
    virtual void StopAndEnd(bool excuteEnd);
    // Raises OnUpdate; the kinds then apply the value.
    virtual void DoUpdate(float progress, float value);

    void ResetToBeginning() { ResetToFrom(); }
    // A restart with its own duration, delay and end handlers.
    void Replay();
    // TweenPlayable: enable, back to the start, play.
    void PlayFromStart() override;

    // The eased value of progress p (0 to 1); isRever reads 1 - p. No curve with CustomCurve gives 0.
    static float GetValueByProgress(float progress, EaseType ease, const engine::AnimationCurve* curve, bool isRever);
    float getCurrentProgress() const { return ProgressAt(curTime); }
    float getCurrentValue() const { return Eased(getCurrentProgress()); }

    void Start() override;
    void OnEnable() override;
    void Update() override;

protected:
    float Eased(float progress) const { return GetValueByProgress(progress, easeType, &customCurve, isRever); }

    // The starters' common part: gets or adds T on go, sets its start, target, ease (and space when given)
    // and plays it; null for no object.
    template <typename T, typename V>
    static T* StartOn(engine::GameObject* go, V start, V target, float second, EndAction onEnd, float delay,
                      EaseType ease, const SpaceType* space = nullptr) {
        auto* tw = UtilsGameObject::MayComponent<T>(go);
        if (!tw) return nullptr;
        tw->from = start;
        tw->to = target;
        if (space) tw->spaceType = *space;
        tw->easeType = ease;
        tw->Play(second, std::move(onEnd), delay);
        return tw;
    }

private:
    float ProgressAt(float time) const;
    void ApplyStep();
    void EndCycle();

    bool isPlaying_ = false;
    float curProgress_ = 0.0f;
    float curValue_ = 0.0f;
};

template <>
struct engine::EnumNames<ZinTweenBase::EaseType> {
    using E = ZinTweenBase::EaseType;
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, E> kNames[] = {{"Line", E::Line},
                                                                {"EaseIn", E::EaseIn},
                                                                {"EaseOut", E::EaseOut},
                                                                {"EaseInOut", E::EaseInOut},
                                                                {"EaseInSine", E::EaseInSine},
                                                                {"EaseOutSine", E::EaseOutSine},
                                                                {"EaseInOutSine", E::EaseInOutSine},
                                                                {"EaseInBounce", E::EaseInBounce},
                                                                {"EaseOutBounce", E::EaseOutBounce},
                                                                {"EaseInOutBounce", E::EaseInOutBounce},
                                                                {"BackIn", E::BackIn},
                                                                {"BackOut", E::BackOut},
                                                                {"BackInOut", E::BackInOut},
                                                                {"CustomCurve", E::CustomCurve}};
};

template <>
struct engine::EnumNames<ZinTweenBase::PlayType> {
    using E = ZinTweenBase::PlayType;
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, E> kNames[] = {
        {"Onece", E::Onece}, {"Loop", E::Loop}, {"LoopIgnoreDelay", E::LoopIgnoreDelay}, {"Pingpong", E::Pingpong}};
};

template <>
struct engine::EnumNames<ZinTweenBase::SpaceType> {
    using E = ZinTweenBase::SpaceType;
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, E> kNames[] = {{"Local", E::Local}, {"World", E::World}};
};
