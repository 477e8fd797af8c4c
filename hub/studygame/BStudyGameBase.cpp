/*
 * Drives a turn series through overridable hooks: derived games replace the Do methods, while
 * listeners attach to the callbacks that the default hooks raise.
 */
#include "hub/studygame/BStudyGameBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "ui/drag/DragDropManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BStudyGameBase>();
}  // namespace

void BStudyGameBase::Init() {
    if (isInit) return;
    // Set before DoInit, so an Init call made from inside the hook returns at once.
    isInit = true;
    DoInit();
}

void BStudyGameBase::Play() {
    turn = 0;
    score = 0;
    isPlaying = true;
}

void BStudyGameBase::Exit() {
    DragDropManager& drops = DragDropManager::inst();
    drops.CleanStatus();
    drops.CleanAllDrops();
}

void BStudyGameBase::ToNextTurn() {
    ++turn;
    // Tested after the increment: with turnMax 3, the calls after Play reach turns 1, 2 and 3, and
    // the fourth ends the series.
    if (turn > turnMax) {
        DoTurnToMax();
    } else {
        DoNextTurn();
    }
}

void BStudyGameBase::Update() {
    if (isPlaying) DoUpdate(engine::Time::deltaTime());
}

void BStudyGameBase::DoNextTurn() {
    if (OnTurnNext) OnTurnNext();
}

void BStudyGameBase::DoTurnToMax() {
    if (OnOver) OnOver();
}
