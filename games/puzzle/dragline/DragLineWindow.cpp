/*
 * Runs the window around one HalfDragGame. DoInit binds the game, the countdown and the driver;
 * the driver then hands a level to SetLvl, which restarts the clock and the game. When the game
 * reports its end, the clock stops and the win follows after kWinDelay. The win, SetLvl and close
 * share isShowingWin: while it is set, closing does nothing. Multi-touch is a global switch, so
 * DoShow saves it and DoHide puts it back.
 */
#include "games/puzzle/dragline/DragLineWindow.h"

#include "core/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/puzzle/common/PuzzleWindowKit.h"
#include "games/puzzle/dragline/HalfDragGame.h"
#include "games/puzzle/dragline/LinkLineComponent.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListItem.h"
#include "ui/lists/ZinListView.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarListOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DragLineWindow, Window>();
}  // namespace

void DragLineWindow::DoInit() {
    game = ChildBinder::Get<HalfDragGame>(this, "game");
    countdown_.Bind(this, "top/topLeftP (1)/slider");
    if (HalfDragGame* g = game.Get()) {
        // Set before Init, which ties the game's Exit to the hiding of this page.
        g->page = this;
        g->Init();
        g->DoFill = [](int) { SoundManager::inst()->PlaySe("se/right"); };
        g->OnTurnNext = [] {};
        g->OnOver = [this] {
            countdown_.Stop();
            PuzzleWindowKit::WinAfter(*this, driver, kWinDelay, isShowingWin);
        };
    }
    // Comes after the countdown's Bind, because it takes the bar from it.
    driver.Init(this, countdown_.bar(), OtherGameType::DragLine, true);
    driver.OnSetLvl = [this](int lvl) { SetLvl(lvl); };
    driver.OnContinue = [this] {
        if (HalfDragGame* g = game.Get()) g->Continue();
    };
    WireLines("svDragImg", "svDrag");
    WireLines("svDragImg2", "svDrag2");
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnCloseR"), [this] { close(); });
}

void DragLineWindow::WireLines(const char* staticList, const char* dragList) {
    ZinListView* copies = ChildBinder::Get<ZinListView>(this, staticList);
    ZinListView* drags = ChildBinder::Get<ZinListView>(this, dragList);
    if (!copies || !drags) return;
    engine::Ref<ZinListView> dragRef(drags);
    copies->OnItemInit = [](ZinListItem* item) {
        if (auto* line = item->gameObject()->GetComponentInChildren<LinkLineComponent>(true))
            item->AddElement(kLineKey, line);
    };
    // Finds the dragged picture by index when the copy gets its data, so the line runs from the
    // fixed copy to the picture that moves. If the drag list has no such item at that moment, no
    // link is set.
    copies->OnItemSetData = [dragRef](ZinListItem* item, const std::any&) {
        auto* line = item->GetElement<LinkLineComponent>(kLineKey);
        ZinListView* list = dragRef.Get();
        ZinListItem* dragged = list ? list->GetItem(item->index) : nullptr;
        if (line && dragged) line->SetLink(item->transform(), dragged->transform());
    };
}

void DragLineWindow::SetDataAndShow(int lvl) {
    PuzzleWindowKit::SlideInAndDeal(*this, driver, lvl);
}

// The level number changes nothing here: every level gets kSeconds and a fresh Play.
void DragLineWindow::SetLvl(int) {
    countdown_.Start(kSeconds);
    isShowingWin = false;
    if (HalfDragGame* g = game.Get()) g->Play();
}

void DragLineWindow::close() {
    if (isShowingWin) return;
    driver.Close(3);
    if (HalfDragGame* g = game.Get()) g->Stop();
}

void DragLineWindow::DoShow() {
    // Only the first show saves the setting. A second one before a hide would read back the false
    // set below, and DoHide would then leave multi-touch off.
    if (!touchSaved_) {
        multiTouch_ = engine::Input::multiTouchEnabled();
        touchSaved_ = true;
    }
    engine::Input::SetMultiTouchEnabled(false);
}

void DragLineWindow::DoHide() {
    if (touchSaved_) engine::Input::SetMultiTouchEnabled(multiTouch_);
    touchSaved_ = false;
    engine::Destroy(gameObject());
}

void DragLineWindow::DoDestroy() {
    driver.DoDestroy();
}
