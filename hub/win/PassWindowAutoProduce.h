#pragma once
// The binding half of the home puzzle's win window: its children by path.

#include "ui/window/Window.h"

class AirBallProductor;
class GameStarsShowOG;
class MoveToTargetEff;

class PassWindowAutoProduce : public Window {
    ENGINE_COMPONENT(PassWindowAutoProduce)

public:
    engine::Ref<engine::Image> thing;
    engine::Ref<engine::Image> thing2;
    // On thing2: its flight to the picture-book button.
    engine::Ref<MoveToTargetEff> effMove;
    engine::Ref<engine::Text> txt;
    engine::Ref<GameStarsShowOG> gameStarShow;
    engine::Ref<engine::GameObject> top;
    engine::Ref<AirBallProductor> ballProductor;
    engine::Ref<engine::GameObject> balls;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;
    engine::Ref<ZinClickComponentOG> btnNext;
    engine::Ref<ZinClickComponentOG> btnHome;
    engine::Ref<ZinClickComponentOG> btnTuJian;

protected:
    void DoInit() override;
};
