#pragma once
// The puzzle window ("gamepanel", landscape): the picture puzzle at one difficulty, a new series of ten
// pictures each time it is opened. Each solved picture opens the win window, whose next button lays out the
// next picture. The exit button and the back key slide it out (once; taps during the slide do nothing).
// The bottom banner shows while it is open; closing offers an interstitial.

#include "hub/puzzle/GamePanelAutoProduce.h"
#include "hub/puzzle/PuzzleGame.h"

class GamePanel : public GamePanelAutoProduce {
    ENGINE_COMPONENT(GamePanel)

public:
    static GamePanel* inst() { return Window::Inst<GamePanel>(); }

    PuzzleGame::GameType gameType = PuzzleGame::GameType::Easy;
    bool isClosing = false;

    void SetDataAndShow(PuzzleGame::GameType type);

    void DoPauseKey() override { close(); }

protected:
    void ReLoad() override;
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;

private:
    void close();
    void OnSuccess(int tid);
};
