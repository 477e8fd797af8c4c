/*
 * Connects the board on screen with the game. DoInit builds the game, controller and computer
 * players once; each round then starts in Play. Taps and computer moves both enter ctrl->Do, and
 * the game's events come back to OnDo, OnNextTurn and OnOver, which update the screen. isAiTurn
 * and isEnding block taps, while isEnding and isOver decide what the close button does.
 */
#include "games/board/sharp/SharpChessWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/board/pacing/GameWindowPacer.h"
#include "games/board/picker/SharpChessSkinWindow.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerSetMgr.h"
#include "games/board/seats/PlayerIcon.h"
#include "games/board/sharp/ChessAndPosRelationComponent.h"
#include "games/board/sharp/CubeChessControl.h"
#include "games/board/sharp/SharpChessComponent.h"
#include "games/board/skins/ChessSkins.h"
#include "ui/input/ZinClickComponentOG.h"
#include "games/board/winner/ChessCommonWinWindow.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "ui/message/MessageBoxManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SharpChessWindow, SharpChessWindowAutoProduce>();

constexpr int kQuitPayload = 3;
const std::vector<int> kRulePages{6, 7, 8};
const std::vector<ChessSkinGroupData> kNoSkins;
}  // namespace

void SharpChessWindow::DoInit() {
    // Runs first because it binds the children used below, including skins, which SkinGroups
    // reads.
    SharpChessWindowAutoProduce::DoInit();
    const auto& groups = SkinGroups();
    posComs.clear();
    if (engine::Transform* col = chessesCol.Get()) {
        for (int i = 0; i < col->childCount(); ++i) {
            auto* cell = col->GetChild(i)->gameObject()->GetComponent<ChessAndPosRelationComponent>();
            if (!cell) continue;
            cell->Init(groups);
            cell->OnClickBtn.Add(this, [this](ChessAndPosRelationComponent* c) { ClickCell(c); });
            posComs.emplace_back(cell);
        }
    }
    // CellAt computes an index instead of searching, so the order of the children in the scene
    // must not matter. Cell (1, 2) lands at 1 * 3 + 2 = 5, provided all nine cells are present.
    std::sort(posComs.begin(), posComs.end(), [](const auto& a, const auto& b) {
        return a->x * SharpChessGame::kSide + a->y < b->x * SharpChessGame::kSide + b->y;
    });
    playerIcons = {p1, p2};
    game = std::make_shared<SharpChessGame>();
    ctrl = std::make_shared<SharpChessGameController>();
    ctrl->Init(game);
    aiMgr.Init(GameWindowPacer::LaterFor(this), game, ctrl);
    if (SharpChessComponent* side = p1Chess.Get()) side->Init(groups);
    if (SharpChessComponent* side = p2Chess.Get()) side->Init(groups);
    // Subscribed before the first Replay, which SetDataAndShow triggers through Play; otherwise
    // the first OnPlay would be missed.
    game->OnPlay.Add(this, [this] { OnPlay(); });
    game->OnDo.Add(this, [this](const ChessControl& move) { OnDo(move); });
    game->OnNextTurn.Add(this, [this] { OnNextTurn(); });
    game->OnOver.Add(this, [this](int player) { OnOver(player); });
    // DoDestroy removes this with the same key, object and method; the three must stay in step.
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &SharpChessWindow::OnLanguageChange);
    driver.Init(this, nullptr, OtherGameType::SharpChess, true);
    driver.OnSetLvl = [this](int level) { SetLvl(level); };
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    SetOnClick(btnGuide.Get(), [] { PlayRuleOgOgWindow::inst()->SetDataAndShow(kRulePages); });
    SetOnClick(btnSkin.Get(), [this] { OpenSkins(); });
}

void SharpChessWindow::DoShow() {
    // Remembered only when the window opens: a replay shows it again while multi-touch is already off.
    if (!touchKept_) originTouch = engine::Input::multiTouchEnabled();
    touchKept_ = true;
    engine::Input::SetMultiTouchEnabled(false);
}

void SharpChessWindow::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    GameWindowPacer::StopAll();
    engine::Destroy(gameObject());
}

void SharpChessWindow::DoDestroy() {
    OtherGameGroupMgr::inst().OnDestroy();
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &SharpChessWindow::OnLanguageChange);
    driver.DoDestroy();
    SharpChessWindowAutoProduce::DoDestroy();
}

void SharpChessWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>("sharpchesswindow");
}

const std::vector<ChessSkinGroupData>& SharpChessWindow::SkinGroups() const {
    // Returns a reference, so the fallback has to be an object that outlives the call.
    const ChessSkins* s = skins.Get();
    return s ? s->skins : kNoSkins;
}

ChessAndPosRelationComponent* SharpChessWindow::CellAt(int x, int y) const {
    const int i = x * SharpChessGame::kSide + y;
    // x and y are tested as well as the index, since x = -1, y = 3 would give index 0, a real
    // cell. The size test covers a scene with fewer cells.
    if (x < 0 || y < 0 || x >= SharpChessGame::kSide || y >= SharpChessGame::kSide ||
        static_cast<std::size_t>(i) >= posComs.size())
        return nullptr;
    return posComs[static_cast<std::size_t>(i)].Get();
}

void SharpChessWindow::SetDataAndShow(const ChessPlayerSets& players) {
    if (players.size() != 2) {
        Hide();
        return;
    }
    playerSet = players;
    ChessHeadMgr& heads = ChessHeadMgr::inst();
    for (int i = 0; i < 2; ++i) {
        PlayerIcon* badge = playerIcons[static_cast<std::size_t>(i)].Get();
        const auto& seat = playerSet[static_cast<std::size_t>(i)];
        if (!badge) continue;
        badge->SetGroup(i);
        badge->SetSprite(seat ? heads.GetHead(seat->spName) : nullptr);
        badge->extObj = seat;
    }
    // A person and an empty seat both give -1, for which SetPlayers makes no computer player.
    auto robotOf = [](const std::shared_ptr<ChessPlayerSet>& seat) { return seat && seat->isRobot ? seat->robotIdx : -1; };
    // Must precede Play, whose OnPlay already starts the beginner if it is a computer.
    aiMgr.SetPlayers(robotOf(playerSet[0]), robotOf(playerSet[1]), SharpAIMgr::HardType::Easy);
    Play();
    driver.DoShow(0);
}

void SharpChessWindow::Play() {
    isOver = false;
    isEnding = false;
    // Stops the last round's waits before Replay, because Replay may start the computer's first
    // wait, which a later StopAll would stop too.
    GameWindowPacer::StopAll();
    game->Replay();
    // Clearing after Replay relies on the computer's first mark coming only after its wait.
    for (const auto& cell : posComs)
        if (ChessAndPosRelationComponent* c = cell.Get()) c->ResetState(false, 0);
    FreshNames();
}

void SharpChessWindow::OnPlay() {
    const int beginner = game->turnMrg->startPlayer;
    // The beginner's side shows entry 0: if player 2 begins, p1Chess shows 1 and p2Chess shows 0.
    if (SharpChessComponent* side = p1Chess.Get()) side->Show(beginner == 1 ? 0 : 1);
    if (SharpChessComponent* side = p2Chess.Get()) side->Show(beginner == 2 ? 0 : 1);
    FreshSkins();
    FreshTurnMarker();
    // Assigned before Excute, so that the computer places the mark its side shows in this round.
    aiMgr.ResetGroup(beginner);
    isAiTurn = aiMgr.Excute();
}

void SharpChessWindow::FreshTurnMarker() {
    // Players count from 1 and badges from 0, so badge 0 lights up for player 1.
    for (std::size_t i = 0; i < playerIcons.size(); ++i)
        if (PlayerIcon* badge = playerIcons[i].Get())
            badge->BeSetSelected(game->GetCurPlayer() == static_cast<int>(i) + 1);
}

void SharpChessWindow::ClickCell(ChessAndPosRelationComponent* cell) {
    if (!cell || isEnding || isAiTurn || cell->isShowing) return;
    // Passes the mark, not the player number: the two differ when player 2 began.
    ctrl->Do(cell->x, cell->y, game->GetCurrentGroup());
}

void SharpChessWindow::OnDo(const ChessControl& move) {
    const auto* cc = dynamic_cast<const CubeChessControl*>(&move);
    if (!cc) return;
    // Marks 1 and 2 draw skin entries 0 and 1.
    if (ChessAndPosRelationComponent* cell = CellAt(cc->x, cc->y)) cell->ResetState(true, cc->type - 1);
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(SoundClassify::SeType::Click1);
}

void SharpChessWindow::OnNextTurn() {
    isAiTurn = aiMgr.Excute();
    FreshTurnMarker();
}

void SharpChessWindow::OnOver(int player) {
    // Comes before the wait below is started, or it would stop that one as well.
    GameWindowPacer::StopAll();
    // Until the wait ends, taps and the close button do nothing.
    isEnding = true;
    // Each finished game counts once, a draw as well as a win.
    driver.ComplecteTask();
    GameWindowPacer::WaitToDo(
        this,
        [this, player] {
            isEnding = false;
            // The controller reports -1 for a full board without a line. Replaying from here goes
            // straight to Play, so seats, badges and computer players stay as they are.
            if (player == -1) {
                MessageBoxManager::inst().ShowMessageBox(
                    LanguageManager::inst().GetTxt(kDrawText), std::nullopt, [this] { Play(); }, std::nullopt,
                    [this] { close(); });
                return;
            }
            // Player 1 becomes seat 0 with blue, player 2 seat 1 with red. Both colours are read
            // from the p1 badge; without it the colour is white.
            const int seat = player - 1;
            const PlayerIcon* badge = p1.Get();
            const engine::Color color = badge ? (seat == 0 ? badge->blue : badge->red) : engine::Color::white();
            ChessCommonWinWindow::inst()->SetDataAndShow(
                {seat}, playerSet, [this](const ChessPlayerSets& seats) { OnReplay(seats); }, [this] { close(); },
                color);
            // Starts after the first wait, so isOver turns true about 4 s after the last move.
            // Until then the close button still goes to driver.StopGame. Play calls StopAll on a
            // replay, or this wait could mark the new round as over.
            GameWindowPacer::WaitToDo(this, [this] { isOver = true; }, kOverSeconds);
        },
        kEndSeconds);
}

void SharpChessWindow::close() {
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void SharpChessWindow::toHide() {
    if (isOver) {
        close();
        return;
    }
    if (isEnding) return;
    driver.StopGame(kQuitPayload);
}

void SharpChessWindow::FreshNames() {
    for (std::size_t i = 0; i < playerIcons.size(); ++i) {
        PlayerIcon* badge = playerIcons[i].Get();
        // An empty seat keeps whatever name its badge had.
        if (!badge || i >= playerSet.size() || !playerSet[i]) continue;
        badge->SetName(ChessPlayerSetMgr::GetPlayerName(playerSet[i].get(), static_cast<int>(i)));
    }
}

void SharpChessWindow::OnChangeLanguage() {
    FreshNames();
}

void SharpChessWindow::FreshSkins() {
    // Only cells showing a mark are redrawn; an empty one gets its skin when a mark is placed.
    for (const auto& cell : posComs)
        if (ChessAndPosRelationComponent* c = cell.Get(); c && c->chess && c->isShowing) c->chess->FreshSkin();
    if (SharpChessComponent* side = p1Chess.Get()) side->FreshSkin();
    if (SharpChessComponent* side = p2Chess.Get()) side->FreshSkin();
}

void SharpChessWindow::OpenSkins() {
    SharpChessSkinWindow::inst()->SetDataAndShow(OtherGameSkinMgr::inst().GetSkin(SKIN_KEY), SkinGroups(),
                                                 [this](int idx) {
                                                     // Saved before FreshSkins, because the pieces look
                                                     // up the saved choice under the same key when they
                                                     // redraw.
                                                     OtherGameSkinMgr::inst().SetSkin(SKIN_KEY, idx);
                                                     FreshSkins();
                                                     if (auto* w = SharpChessSkinWindow::inst()) w->Hide();
                                                 });
}
