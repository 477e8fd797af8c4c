#pragma once
// The driver's DoShow with the slide first: the window is active while its first deal runs, so the deal's
// timed steps can start, and the slide plays once.

#include "hub/driver/OtherGameDriver.h"
#include "ui/window/Window.h"

class DriverStart {
public:
    static void SlideInAndDeal(Window& window, OtherGameDriver& driver, int level) {
        window.ShowByTransform({});
        window.StopAllRoutines();
        driver.lvlCol = 0;
        driver.SetLvl(level);
    }
};
