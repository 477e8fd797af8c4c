#pragma once
// Plays one tween per scene object of a list as a group: all at once (isSameTime) or one start every
// twSpace milliseconds, each object's tween end also starting the next object's tween. The kinds say how an
// object starts (excuteStart) and tweens (excuteTween), and when the group ends. Timers run on the facade's
// timer service (Laya::Init must have run), keyed by the group and by `ot`; a new play clears what the last
// one left pending.

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class TweenGroupBase : public engine::Component {
    ENGINE_COMPONENT(TweenGroupBase)

public:
    // With `data`, when the group ends.
    std::function<void(const std::any&)> onTweensEnd;
    std::any data;
    // Shown at a play, hidden at the end.
    engine::Ref<engine::GameObject> top;
    bool isSameTime = false;
    // Milliseconds.
    int delayOne = 0;
    int twTime = 0;
    int twSpace = 0;
    std::vector<engine::Ref<engine::GameObject>> tws;

    // The key of the group's end timer.
    const void* ot() const { return &otKey_; }

    // Appends unless already listed.
    void addTweenObj(engine::GameObject* obj);
    void play(std::any payload);
    // Stops every tween component of the object without their end handlers.
    void clearTween(engine::GameObject* obj);

protected:
    virtual void excuteTween(engine::GameObject* obj, bool isEnd, int ind) {}
    virtual void excuteStart(engine::GameObject* obj) {}

    // The end of object ind's tween starts the next object's.
    void StartAfter(int ind);
    void EndGroup();
    void OnSpaceTimer(const std::any& param);
    // The timer service; null (logged once) before Laya::Init.
    class LayaTimer* Timer();

private:
    void StartAt(int ind);

    char otKey_ = 0;
    bool warned_ = false;
};
