#pragma once
// The binding half of the rules pager: its children by path.

#include "ui/window/Window.h"

namespace engine {
class ContentSizeFitter;
class GridLayoutGroup;
}  // namespace engine

class PointBar;
class ZinGridCenterOnChildOG;
class ZinTweenScale;

class PlayRuleOGWindowAutoProduce : public Window {
    ENGINE_COMPONENT(PlayRuleOGWindowAutoProduce)

public:
    engine::Ref<ZinTweenScale> tw;
    engine::Ref<ZinGridCenterOnChildOG> listCenter;
    engine::Ref<engine::ContentSizeFitter> ContentFitter;
    engine::Ref<engine::GridLayoutGroup> ContentLayer;
    engine::Ref<PointBar> points;
    engine::Ref<ZinClickComponentOG> btnClose;

protected:
    void DoInit() override;
};
