#pragma once
// The step shared by CutDown2OG and CutDown2: a count-up timer with an optional target (allTime > 0) that
// steps every fixed step whatever its game's status. Running steps raise heartBeat, add the step length,
// raise oneSeceondEvent when the count passes a whole second, and, one step after the count reached the
// target, clamp it there and raise completedEvent; then a looping timer restarts from 0 (and raises
// oneSeceondEvent), a one-shot timer pauses and drops its completion and per-second subscribers.

#include <cmath>

#include "core/timers/GameElement.h"
#include "core/timers/TimerStep.h"

template <typename Self>
class CountUpTimer : public GameElement {
public:
    using HeartBeat = engine::Event<Self*>;

    bool IsLoop = false;
    HeartBeat heartBeat;
    HeartBeat oneSeceondEvent;
    HeartBeat completedEvent;

    void start(float target) {
        allTime_ = target;
        currentTime_ = 0;
        iStop_ = false;
    }
    void stop() { iStop_ = true; }
    void continues() { iStop_ = false; }
    void reset() {
        iStop_ = true;
        currentTime_ = 0;
    }
    // The count truncated toward zero.
    int CurrentTime() const { return static_cast<int>(currentTime_); }
    bool iStop() const { return iStop_; }
    float allTime() const { return allTime_; }
    // Re-arms the target without restarting the count (the party game's turn clock does this).
    void SetAllTime(float target) { allTime_ = target; }

    void FixedUpdate() override { StepTimer(); }

protected:
    virtual float StepAmount() const { return TimerStep::Length(); }

    void StepTimer() {
        if (iStop_) return;
        Self* self = static_cast<Self*>(this);
        heartBeat(self);
        const float step = StepAmount();
        if (allTime_ > 0 && currentTime_ >= allTime_ - TimerStep::kEpsilon) {
            currentTime_ = allTime_;
            completedEvent(self);
            if (IsLoop) {
                currentTime_ = 0;
                // The count stands on a whole second (0).
                oneSeceondEvent(self);
            } else {
                iStop_ = true;
                completedEvent.Clear();
                oneSeceondEvent.Clear();
            }
            return;
        }
        const float before = currentTime_;
        currentTime_ += step;
        if (oneSeceondEvent && WholeSeconds(currentTime_) > WholeSeconds(before)) oneSeceondEvent(self);
    }

    bool iStop_ = true;
    float allTime_ = 0;
    float currentTime_ = 0;

private:
    static float WholeSeconds(float t) { return std::floor(t + TimerStep::kEpsilon); }
};
