/*
 * Runs the turn cycle of a study game: Init once, Play to reset the counters, then ToNextTurn for
 * each turn until the maximum is passed. Subclasses change the steps through the Do methods, while
 * OnTurnNext and OnOver inform the owner.
 */
#include "games/puzzle/dragline/BStudyGameBaseOG.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/drag/DragDropManager.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/widgets/PointBar.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BStudyGameBaseOG, ImgItemHost>([](auto& type) {
    type.Field("pointBar", &BStudyGameBaseOG::pointBar);
    type.Field("guideTimer", &BStudyGameBaseOG::guideTimer);
});
}  // namespace

void BStudyGameBaseOG::SetTurnMax(int value) {
    turnMax_ = value;
    if (PointBar* bar = pointBar.Get()) bar->max = value;
}

void BStudyGameBaseOG::DoAwake() {
    if (!guideTimer) guideTimer = gameObject()->GetComponent<GuideShowTimeOG>();
}

// Looks again because the timer may have been missing at DoAwake; one already set is kept.
void BStudyGameBaseOG::DoInit() {
    if (!guideTimer) guideTimer = gameObject()->GetComponent<GuideShowTimeOG>();
}

void BStudyGameBaseOG::Init() {
    // The guard also keeps Exit from being added to OnHide twice.
    if (isInit) return;
    isInit = true;
    DoInit();
    if (Window* w = page.Get()) w->OnHide.Add(this, &BStudyGameBaseOG::Exit);
}

void BStudyGameBaseOG::Play() {
    turn = 0;
    score = 0;
    isPlaying = true;
}

// Play leaves turn at 0, so the first call starts turn 1. With a maximum of 5, the sixth call ends
// the game and leaves the bar at 5.
void BStudyGameBaseOG::ToNextTurn() {
    ++turn;
    if (turn > turnMax_) {
        DoTurnToMax();
        return;
    }
    DoNextTurn();
    if (PointBar* bar = pointBar.Get()) bar->SetValue(turn);
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Replay();
}

void BStudyGameBaseOG::DoNextTurn() {
    if (OnTurnNext) OnTurnNext();
}

void BStudyGameBaseOG::DoTurnToMax() {
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Stop();
    if (OnOver) OnOver();
}

// Clears the shared drag and drop state, so no drop target of this game outlives the window's
// hiding.
void BStudyGameBaseOG::Exit() {
    DragDropManager& manager = DragDropManager::inst();
    manager.CleanStatus();
    manager.CleanAllDrops();
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Hide();
}

void BStudyGameBaseOG::Update() {
    if (isPlaying) DoUpdate(engine::Time::deltaTime());
}
