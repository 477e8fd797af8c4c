/*
 * Connects the puzzle to its window. SetDataAndShow sets the grid, starts a series and slides the
 * window in; each solved picture comes back through OnSuccess, which hands the win window a
 * callback for the next turn. Closing calls the game's Exit before the slide out, and isClosing
 * blocks a second close until DoShow clears it.
 */
#include "hub/puzzle/GamePanel.h"

#include "core/assets/AssetsManager.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/win/PassWindow.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GamePanel, GamePanelAutoProduce>();
}  // namespace

void GamePanel::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>(WindowManager::LayoutPathOf(kClassName), false);
}

void GamePanel::DoInit() {
    GamePanelAutoProduce::DoInit();
    SetOnClick(btnExit.Get(), [this] { close(); });
    if (PuzzleGame* game = games.Get()) {
        game->OnSuccess.Add(this, [this](int tid) { OnSuccess(tid); });
        game->Init();
    }
}

void GamePanel::OnSuccess(int tid) {
    PuzzleGame* game = games.Get();
    if (!game) return;
    engine::Ref<PuzzleGame> puzzle(game);
    engine::Image* origin = game->originImg.Get();
    PassWindow::inst()->SetDataAndShow(
        [puzzle] {
            if (PuzzleGame* g = puzzle.Get()) g->ToNextTurn();
        },
        origin ? origin->sprite() : nullptr, static_cast<int>(gameType), tid);
}

void GamePanel::SetDataAndShow(PuzzleGame::GameType type) {
    gameType = type;
    if (PuzzleGame* game = games.Get()) {
        // The grid must be set before Play, which lays out the first picture with it.
        game->SetCount(type);
        game->Play();
    }
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void GamePanel::DoShow() {
    isClosing = false;
    HubSlots::AdsWrap::ShowBanner();
}

void GamePanel::close() {
    if (isClosing) return;
    if (PuzzleGame* game = games.Get()) game->Exit();
    isClosing = true;
    HideByTransform({}, WindowTransformManager::TransformType::RightToLeft);
}

void GamePanel::DoHide() {
    HubSlots::AdsWrap::HideBanner();
    HubSlots::AdsWrap::ShowIntersAds();
}
