#pragma once
// A striped screen wipe: bars (the first child and copies of it, one per unitHeigh of the area's height)
// slide in from alternate sides in 0.5 s to cover the area (OnMiddle), then slide on out the other way in
// 0.5 s (OnEnd), and the wipe hides. Without any child every Show completes at once.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/tween/ZinTweenPos.h"

class TransitionAnimation : public engine::Component {
    ENGINE_COMPONENT(TransitionAnimation)

public:
    using Action = std::function<void()>;

    std::vector<engine::Ref<ZinTweenPos>> effs;
    bool isInit = false;
    // The greatest bar height; 0 or less uses 500.
    int unitHeigh = 500;
    // No child to make bars from.
    bool isBad = false;

    void Show(Action OnStart, Action OnMiddle, Action OnEnd);
    void Hide();

private:
    void Init();
    void Middle();
    void SlideAll(bool in);

    Action onMiddle_;
    Action onEnd_;
};
