#pragma once
// Drag-to-match: two columns of pictures whose rows are pairs; the child drags a picture onto its partner
// on the other side while a line stretches from its place. Four pairs win; multi-touch is off while open.

#include "engine/scene/Ref.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class HalfDragGame;
class ZinListView;

class DragLineWindow : public Window {
    ENGINE_COMPONENT(DragLineWindow)

public:
    static constexpr float kSeconds = 45.0f;
    static constexpr float kWinDelay = 0.1f;
    static constexpr const char* kLineKey = "line";

    static DragLineWindow* inst() { return Window::Inst<DragLineWindow>(); }

    OtherGameDriver driver;
    bool isShowingWin = false;
    engine::Ref<HalfDragGame> game;

    void SetDataAndShow(int lvl);
    void SetLvl(int lvl);
    void close();
    void DoPauseKey() override { close(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void WireLines(const char* staticList, const char* dragList);
    PuzzleCountdown countdown_;
    bool multiTouch_ = true;
    bool touchSaved_ = false;
};
