#pragma once
// The binding half of the puzzle window: its children by path. Only btnExit and games have behaviour.

#include "ui/window/Window.h"

class PuzzleGame;
class SeBtnOG;
class ZinTweenPos;

class GamePanelAutoProduce : public Window {
    ENGINE_COMPONENT(GamePanelAutoProduce)

public:
    engine::Ref<ZinClickComponentOG> btnExit;
    engine::Ref<PuzzleGame> games;
    engine::Ref<ZinTweenPos> leftTw;
    engine::Ref<ZinClickComponentOG> btnStar;
    engine::Ref<SeBtnOG> btn_se;
    engine::Ref<ZinClickComponentOG> btnTuJian;
    engine::Ref<ZinClickComponentOG> btnCloseOrigin;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> target;

protected:
    void DoInit() override;
};
