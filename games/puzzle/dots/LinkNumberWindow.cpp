/*
 * Connects the dots game, the countdown and the level driver. The driver's OnSetLvl leads to
 * SetLvl, which restarts the clock and deals a picture; the game's callbacks then report the last
 * dot and the end of the pause. isShowingWin is true between those two reports and blocks close.
 */
#include "games/puzzle/dots/LinkNumberWindow.h"

#include "core/audio/SoundManager.h"
#include "core/utils/UtilsCollections.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "games/puzzle/dots/LinkPointGame.h"
#include "games/puzzle/dots/LinkPointManager.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LinkNumberWindow, Window>();
}  // namespace

void LinkNumberWindow::DoInit() {
    game_ = ChildBinder::Get<LinkPointGame>(this, "content/game");
    countdown_.Bind(this, "content/top/topLeftP (1)/slider");
    LinkPointManager::inst().Init();
    driver.Init(this, countdown_.bar(), OtherGameType::LinkLine, true);
    driver.LvlUpTimes = 1;
    driver.MaxLvl = 99999;
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
    if (LinkPointGame* g = game_.Get()) {
        g->PlayNumSe = [](int) { SoundManager::inst()->PlaySe("se/right"); };
        // Raised at the last dot: the clock stops and the win is counted at once, while the result
        // waits for OnShowEndUI.
        g->OnToNext = [this] {
            countdown_.Stop();
            isShowingWin = true;
            driver.ComplecteTask();
        };
        g->OnShowEndUI = [this](std::function<void()>) {
            isShowingWin = false;
            driver.ShowWinUI();
        };
    }
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btn_left"), [this] { Step(false); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btn_right"), [this] { Step(true); });
    // isEnd stays true until the next StartGame, so this button also does nothing under the
    // result; the back key goes straight to close and is held only by isShowingWin.
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/top/btnCloseR"), [this] {
        if (LinkPointGame* g = game_.Get(); g && !g->isEnd()) close();
    });
}

LinkPointGame* LinkNumberWindow::game() const {
    return game_.Get();
}

void LinkNumberWindow::SetDataAndShow(int lvl) {
    // The order must be filled before the deal, because SetLvl picks the picture from it.
    cps = UtilsCollections::GetSortIntArray(LinkPointManager::inst().GameCount());
    UtilsCollections::getRandomFromArray(cps);
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
}

void LinkNumberWindow::SetLvl(int lvl) {
    countdown_.Start(kSeconds);
    const int count = static_cast<int>(cps.size());
    // Levels past the last picture start the order again: with 5 pictures, level 7 uses cps[2]. An
    // empty order falls back to model 0, which StartGame reports as missing.
    const int model = count > 0 ? cps[static_cast<std::size_t>(lvl % count)] : 0;
    if (LinkPointGame* g = game_.Get()) g->StartGame(model);
    isShowingWin = false;
}

// Moves through the file's order, not the shuffled one, and leaves the countdown running. A
// finished picture cannot be left this way, as its result is pending.
void LinkNumberWindow::Step(bool next) {
    LinkPointGame* g = game_.Get();
    if (!g || g->isEnd()) return;
    const LinkPointManager& mgr = LinkPointManager::inst();
    g->StartGame(next ? mgr.GetNextCpIndex(g->curId) : mgr.GetPrevCpIndex(g->curId));
}

void LinkNumberWindow::close() {
    if (isShowingWin) return;
    driver.Close(3);
}

void LinkNumberWindow::DoHide() {
    engine::Destroy(gameObject());
}

void LinkNumberWindow::DoDestroy() {
    driver.DoDestroy();
}
