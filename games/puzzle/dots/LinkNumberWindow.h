#pragma once
// Connect-the-dots: the child taps numbered dots in order; the finished picture fades in after the last and
// the result follows 3 s later. Each win, continued, shows the next picture of this opening's random order.

#include <vector>

#include "engine/scene/Ref.h"
#include "games/puzzle/common/PuzzleCountdown.h"
#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class LinkPointGame;

class LinkNumberWindow : public Window {
    ENGINE_COMPONENT(LinkNumberWindow)

public:
    static constexpr float kSeconds = 90.0f;

    static LinkNumberWindow* inst() { return Window::Inst<LinkNumberWindow>(); }

    OtherGameDriver driver;
    bool isShowingWin = false;
    // The model order of this opening.
    std::vector<int> cps;

    void SetDataAndShow(int lvl);
    void SetLvl(int lvl);
    void close();
    void DoPauseKey() override { close(); }
    LinkPointGame* game() const;

protected:
    void DoInit() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void Step(bool next);
    engine::Ref<LinkPointGame> game_;
    PuzzleCountdown countdown_;
};
