/*
 * Traces one unit a given number of times and then calls the caller's completion. SetDataAndShow
 * fills data and the sheet names and starts replay; OnTraced repeats the same unit until drawTimes
 * is reached. The window does not close itself at the end: it waits for a continue or quit event
 * from either of the two pairs it listens to.
 */
#include "games/english/draw/OGUnitDrawWindow.h"

#include <algorithm>

#include "core/dormant/AnalyticsMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/windows/CommonPassWindow.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OGUnitDrawWindow, AlphabetDrawWindowAutoProduce>();
}  // namespace

void OGUnitDrawWindow::DoInit() {
    AlphabetDrawWindowAutoProduce::DoInit();
    if (OtherGameStarProgress* bar = progress.Get()) bar->rightSoundPath = "se/right";
    ListenPassEvents(CommonPassWindow::CONTINUE_EVENT, CommonPassWindow::QUIT_EVENT, true);
    ListenPassEvents(CONTINUE_EVENT, QUIT_EVENT, true);
}

// Both pairs added in DoInit are removed, so no handler outlives the window.
void OGUnitDrawWindow::DoDestroy() {
    ListenPassEvents(CommonPassWindow::CONTINUE_EVENT, CommonPassWindow::QUIT_EVENT, false);
    ListenPassEvents(CONTINUE_EVENT, QUIT_EVENT, false);
    AlphabetDrawWindowAutoProduce::DoDestroy();
}

void OGUnitDrawWindow::SetDataAndShow(OtherGameType ot, DrawUnitData unit,
                                      std::function<void(const DrawUnitData&)> onComplected, const std::string& sheetW,
                                      const std::string& sheet) {
    type = ot;
    OnComplected = std::move(onComplected);
    data = std::move(unit);
    // unit has been moved from by now, so the word is read from data.
    AnalyticsMgr::inst().SendEvent("OtherGame_" + OtherGameTypeName(type), "unit", data.word);
    ShowByTransform({});
    pathW = sheetW.empty() ? "num1_w" : sheetW;
    path = sheet.empty() ? "num1" : sheet;
    if (OtherGameStarProgress* bar = progress.Get()) bar->SetStarCount(data.canGetStar);
    replay();
}

void OGUnitDrawWindow::replay() {
    if (AlphabetDrawCtrl* ctrl = draw.Get()) ctrl->ResetDrawPen();
    // The word names both the layout and the sprite: "5" loads "draw/5" and sprite "5" from each
    // sheet.
    ShowUnit(data.word, data.word);
    times = 0;
    if (OtherGameStarProgress* bar = progress.Get()) bar->SetValue(0);
}

float OGUnitDrawWindow::BarValue() const {
    // With drawTimes 3 the bar goes to 1/3, 2/3 and 1. The lower bound of 1 avoids dividing by
    // zero and fills the bar at once for a drawTimes of 0.
    return static_cast<float>(times + 1) / static_cast<float>(std::max(data.drawTimes, 1));
}

void OGUnitDrawWindow::OnTraced() {
    if (times < data.drawTimes) {
        ShowUnit(data.word, data.word);
    } else if (OnComplected) {
        // The callback is kept, so it runs again after a replay.
        OnComplected(data);
    }
}
