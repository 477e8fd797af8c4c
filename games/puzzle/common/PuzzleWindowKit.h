#pragma once
// Steps every puzzle window takes the same way with its driver.

#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class PuzzleWindowKit {
public:
    // The driver's DoShow with the slide first: the window is active while its first deal runs, so the deal's
    // timed steps can start, and the slide plays once.
    static void SlideInAndDeal(Window& window, OtherGameDriver& driver, int level);
    // A won level: the task counted, then after the pause (during which showingWin holds, so the close
    // button and back key are ignored) the driver's result.
    static void WinAfter(Window& window, OtherGameDriver& driver, float seconds, bool& showingWin);
};
