#pragma once
// Plays a list of existing tween components as a group, forward (from their start values, first to last) or
// backward (from their end values, last to first, each reversed): all at once, chained (twSpace < 0: each
// after the durations and delays of those before it) or one start every twSpace milliseconds. The group ends
// (duration + delay) after the final tween in playing order starts; a missing final tween never ends it.
// Timers run on the facade's timer service (Laya::Init must have run).

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenBase.h"

class TweenGroupCtrl : public engine::Component {
    ENGINE_COMPONENT(TweenGroupCtrl)

public:
    // The parameter of a scheduled start.
    struct TempKV {
        int index = 0;
        bool isPlayBack = false;
    };

    std::any data;
    std::function<void(const std::any&)> onTweensEnd;
    engine::Ref<engine::GameObject> top;
    bool isSameTime = false;
    std::vector<engine::Ref<ZinTweenBase>> tws;
    // Milliseconds between starts; below 0 chains each tween after the ones before it.
    int twSpace = -1;

    const void* ot() const { return &otKey_; }

    void play(std::any payload, bool isPlayBack);
    // Stops the tween without its end handler.
    void clearTween(ZinTweenBase* tween);

protected:
    virtual void excuteTween(ZinTweenBase* tween, bool isEnd, bool isPlayBack);
    virtual void excuteStart(ZinTweenBase* tween, bool isPlayBack);

private:
    void OnStartTimer(const std::any& param);
    void EndGroup();
    class LayaTimer* Timer();

    char otKey_ = 0;
    bool warned_ = false;
};
