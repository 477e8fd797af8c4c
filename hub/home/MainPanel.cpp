/*
 * Gives the bound home screen its behaviour: DoInit attaches a click handler to each navigation
 * button, and kSlot lets the entry's start-up show the panel. The two ways to the store page,
 * straight from the click or through the gate's callback, meet in OpenStore.
 */
#include "hub/home/MainPanel.h"

#include "core/assets/AssetsManager.h"
#include "core/entry/ProjectEntry.h"
#include "core/entry/StartupSteps.h"
#include "core/web/NetParamsExtends.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/book/TavoBookWindow.h"
#include "hub/home/ExitLogic.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/puzzle/GamePanel.h"
#include "hub/slots/HubSlots.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
// Both constants exist for the side effect of their initialisers, which run during static
// initialisation; their values are not read.
const bool kRegistered = engine::RegisterComponent<MainPanel, MainPanelAutoProduce>();
const bool kSlot = StartupSteps::Fill("MainPanel::Show", [](ProjectEntry&) { MainPanel::inst()->Show(); });
}  // namespace

void MainPanel::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void MainPanel::DoInit() {
    // The base call fills the button Refs by path, so it has to come before the lines that use
    // them.
    MainPanelAutoProduce::DoInit();
    SetOnClick(btnEasy.Get(), [] { GamePanel::inst()->SetDataAndShow(PuzzleGame::GameType::Easy); });
    SetOnClick(btnNormal.Get(), [] { GamePanel::inst()->SetDataAndShow(PuzzleGame::GameType::Normal); });
    SetOnClick(btnHard.Get(), [] { GamePanel::inst()->SetDataAndShow(PuzzleGame::GameType::Hard); });
    SetOnClick(btnMoreGame.Get(), [] { MoreFunWindow::inst()->Show(); });
    SetOnClick(btnTuJian.Get(), [] { TavoBookWindow::inst()->Show(); });
    SetOnClick(btnStar.Get(), [] {
        // The switch is read at each click, not when the handler is attached, so a value that
        // arrives later still counts. Any value other than 1 skips the gate.
        if (NetParamsExtends::inst().data.isParentCtrl != 1) {
            OpenStore();
            return;
        }
        HubSlots::ParentCenterEnterWindow::SetDataAndShow(HubSlots::ParentCenterEnterWindow::DoAction, false,
                                                          &MainPanel::pAction);
    });
}

void MainPanel::DoPauseKey() {
    ExitLogic::Exit();
}

void MainPanel::pAction() {
    OpenStore();
}

void MainPanel::OpenStore() {
    // Without a base entry the request is dropped silently.
    if (ProjectEntry* entry = ProjectEntry::GetBaseEntry()) entry->GoToAppStore();
}
