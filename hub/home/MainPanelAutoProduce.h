/*
 * Holds the home screen's children as typed Refs, which stay empty until DoInit has run, so a
 * deriving class must call this DoInit before using them.
 */
#pragma once
// The binding half of the home screen: its children by path.

#include "ui/window/Window.h"

class SeBtnOG;
class ZinTweenPos;

class MainPanelAutoProduce : public Window {
    ENGINE_COMPONENT(MainPanelAutoProduce)

public:
    engine::Ref<ZinTweenPos> leftTw;
    engine::Ref<ZinClickComponentOG> btnMoreGame;
    engine::Ref<ZinClickComponentOG> btnStar;
    engine::Ref<SeBtnOG> btn_se;
    engine::Ref<ZinClickComponentOG> btnTuJian;
    engine::Ref<ZinClickComponentOG> btnEasy;
    engine::Ref<ZinClickComponentOG> btnNormal;
    engine::Ref<ZinClickComponentOG> btnHard;

protected:
    void DoInit() override;
};
