#pragma once
// The open and close animation of a box: tw_in and tw_out are switched off when the component is created
// and played from their start by PlayTweenIn / PlayTweenOut; maskGo covers the box against input while
// either runs. At the end of a tween the mask hides, then OnTweenInEvent / OnTweenOutEvent fires.
//
// A layout names each tween by the path of its object, or, for a second tween on the same object, as
// { "path": "panel", "index": 1 } (the index-th tween component there).

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ZinTweenBase;

class TweenInOutComponent : public engine::Component {
    ENGINE_COMPONENT(TweenInOutComponent)

public:
    std::function<void()> OnTweenInEvent;
    std::function<void()> OnTweenOutEvent;
    engine::Ref<ZinTweenBase> tw_in;
    engine::Ref<ZinTweenBase> tw_out;
    engine::Ref<engine::GameObject> maskGo;

    void PlayTweenIn();
    void PlayTweenOut();

    void Awake() override;

private:
    void Restart(ZinTweenBase* tw, ZinTweenBase* other);
};
