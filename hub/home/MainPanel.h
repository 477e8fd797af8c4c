#pragma once
// The home screen ("mainpanel", landscape), the first window the entry shows: three difficulty buttons
// open the picture puzzle, and a left column leads to more games (the hub), the picture book, the app's
// store page (through the parental gate while the remote switch isParentCtrl is 1) and the sound switch.
// The back key asks whether to quit.

#include "hub/home/MainPanelAutoProduce.h"

class MainPanel : public MainPanelAutoProduce {
    ENGINE_COMPONENT(MainPanel)

public:
    static MainPanel* inst() { return Window::Inst<MainPanel>(); }

    // The entry calls it when the remote switches arrive; nothing to refresh.
    void ResetSystemStatus() {}
    // After a right answer at the gate: the store page.
    static void pAction();

    void DoPauseKey() override;

protected:
    void ReLoad() override;
    void DoInit() override;

private:
    static void OpenStore();
};
