/*
 * Opens a puzzle window on its first level and delays a win's result.
 */
#include "games/puzzle/common/PuzzleWindowKit.h"

#include "engine/time/Routine.h"

void PuzzleWindowKit::SlideInAndDeal(Window& window, OtherGameDriver& driver, int level) {
    window.ShowByTransform({});
    // Must precede SetLvl, or the new deal's routines would be stopped too.
    window.StopAllRoutines();
    driver.lvlCol = 0;
    driver.SetLvl(level);
}

void PuzzleWindowKit::WinAfter(Window& window, OtherGameDriver& driver, float seconds, bool& showingWin) {
    showingWin = true;
    driver.ComplecteTask();
    // The routine keeps references, so driver and showingWin must outlive the wait.
    window.StartRoutine([&driver, &showingWin, seconds]() -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        showingWin = false;
        driver.ShowWinUI();
    });
}
