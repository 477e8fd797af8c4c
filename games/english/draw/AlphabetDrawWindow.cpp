/*
 * Runs one letter through its cycle of tracings and then hands out its stars. SetDataAndShow
 * stores the letter and the sheet names and calls replay, which shows the first capital. After
 * that the base class counts each finished tracing and calls OnTraced, which picks the next form
 * or ends in showWin. The result window's continue event comes back to replay.
 */
#include "games/english/draw/AlphabetDrawWindow.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AlphabetDrawWindow, AlphabetDrawWindowAutoProduce>();
}  // namespace

void AlphabetDrawWindow::DoInit() {
    AlphabetDrawWindowAutoProduce::DoInit();
    ListenPassEvents(EnglishGamePassWindow::CONTINUE_EVENT, EnglishGamePassWindow::QUIT_EVENT, true);
}

// Takes off the same two handlers that DoInit added; otherwise the bus would keep handlers bound
// to a destroyed window.
void AlphabetDrawWindow::DoDestroy() {
    ListenPassEvents(EnglishGamePassWindow::CONTINUE_EVENT, EnglishGamePassWindow::QUIT_EVENT, false);
    AlphabetDrawWindowAutoProduce::DoDestroy();
}

void AlphabetDrawWindow::SetDataAndShow(std::shared_ptr<EnglishAlphabet> letter, const std::string& sheetW,
                                        const std::string& sheet) {
    if (!letter) {
        engine::LogError("AlphabetDrawWindow: no letter to trace");
        engine::Destroy(gameObject());
        return;
    }
    EnglishLearnStateMgr::inst().LearnAlphabet(letter->id, true);
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(OtherGameType::WriteUnit), "alphabet_w", letter->name);
    ShowByTransform({});
    pathW = sheetW.empty() ? "alphabet_w" : sheetW;
    path = sheet.empty() ? "alphabet" : sheet;
    data = std::move(letter);
    if (OtherGameStarProgress* bar = progress.Get()) bar->SetStarCount(data->write_star_get);
    // Comes last because it reads data, pathW and path.
    replay();
}

void AlphabetDrawWindow::replay() {
    if (AlphabetDrawCtrl* ctrl = draw.Get()) ctrl->ResetDrawPen();
    show(false);
    times = 0;
    if (OtherGameStarProgress* bar = progress.Get()) bar->SetValue(0);
}

void AlphabetDrawWindow::show(bool small) {
    if (!data) return;
    const std::string& text = small ? data->small : data->name;
    // For a letter with name "A" and small "a", the capital loads layout "draw/A" with sprite "A",
    // and the small one loads "draw/_a" with sprite "a".
    ShowUnit(small ? "_" + text : text, text);
}

std::string AlphabetDrawWindow::DrawnSound() const {
    return data ? "se/" + data->name : std::string();
}

float AlphabetDrawWindow::BarValue() const {
    // The tracing just done is not yet in times, hence the 1 added: the first gives 1/6, the sixth
    // gives 1.
    return static_cast<float>(times + 1) / static_cast<float>(kTracings);
}

// times already includes the finished tracing: 1 and 2 show the capital again, 3 to 5 the small
// letter, and 6 ends the cycle.
void AlphabetDrawWindow::OnTraced() {
    if (times >= kTracings) {
        showWin();
    } else {
        show(times >= kCapitalTracings);
    }
}

void AlphabetDrawWindow::showWin() {
    auto& mgr = EnglishGameMgr::inst();
    // Read before ChangeStar, so the difference below is what was really added: 10 before and 12
    // after passes 2.
    const int origin = mgr.GetStars();
    mgr.ChangeStar(EnglishGameType::WriteUnit, data->id, 0, data->write_star_get, false);
    EnglishGamePassWindow::inst()->SetDataAndShow(data->write_star_get, origin, mgr.GetStars() - origin);
}
