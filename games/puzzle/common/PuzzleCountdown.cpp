/*
 * Couples a countdown bar to its stars: Bind hooks the bar's ticks, after which Start and Stop act
 * on whichever of the two was found.
 */
#include "games/puzzle/common/PuzzleCountdown.h"

#include "hub/windows/ChildBinder.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"
#include "ui/window/Window.h"

void PuzzleCountdown::Bind(Window* window, std::string_view path) {
    bar_ = ChildBinder::Get<CutDownBar>(window, path);
    stars_ = ChildBinder::Get<GameStarListOG>(window, path);
    if (CutDownBar* bar = bar_.Get()) {
        // Captures this, so the object must stay at its address while the bar can tick.
        bar->OnTimeChange = [this] {
            if (GameStarListOG* stars = stars_.Get()) stars->Fresh(bar_->curSecond, false);
        };
    }
}

void PuzzleCountdown::Start(float seconds, float starTotal) {
    if (GameStarListOG* stars = stars_.Get()) {
        // Start(90) measures the stars against 90; Start(60, 90) begins with 60 seconds left out
        // of 90.
        stars->SetTimes(starTotal < 0 ? seconds : starTotal);
        stars->Fresh(seconds, true);
    }
    if (CutDownBar* bar = bar_.Get()) bar->StartCutDown(seconds, false);
}

void PuzzleCountdown::Stop() {
    if (CutDownBar* bar = bar_.Get()) bar->Stop();
}

CutDownBar* PuzzleCountdown::bar() const {
    return bar_.Get();
}
