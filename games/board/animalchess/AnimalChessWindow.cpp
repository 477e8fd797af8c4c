/*
 * Runs the animal chess screen: taps and the computer's decisions become moves on the rules
 * object, and the rules' events become animation, sound and the next turn. OnPlayerTurn opens the
 * board or sets the computer thinking; a tap or OnComputerCtrl then reaches Flip or MovePiece, the
 * rules answer through OnOpenChess, OnMove or OnEat, and NextTurn hands over once the action has
 * ended. hidePlayerCtrl blocks taps in between. The end arrives at OnGameOver and goes on to
 * ShowResult, which pictures the board and opens the result window.
 */
#include "games/board/animalchess/AnimalChessWindow.h"

#include <algorithm>
#include <cmath>

#include "core/assets/CapScreenMgr.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/board/animalchess/AnimalChessOverWindow.h"
#include "games/board/animalchess/ChessItem.h"
#include "games/board/animalchess/ChessNoneItem.h"
#include "games/board/common/TurnGameMgr.h"
#include "games/board/pacing/GameWindowPacer.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/PlayerIcon.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/settings/SettingWindow.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/message/MessageTip.h"
#include "ui/window/UIManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AnimalChessWindow, AnimalChessWindowAutoProduce>();

// The quit question's payload of the game windows.
constexpr int kQuitPayload = 3;

void PlaySe(const std::string& path) {
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(path);
}

std::string Txt(std::string_view key) {
    return LanguageManager::inst().GetTxt(key);
}
}  // namespace

// ---- Set-up ----

void AnimalChessWindow::DoInit() {
    AnimalChessWindowAutoProduce::DoInit();
    // In seat order, so icons[p->index] is that player's badge.
    icons = {p1, p2};
    EventBroader& bus = EventBroader::inst();
    bus.AddEvent(ReplayEvent, this, &AnimalChessWindow::OnReplay);
    bus.AddEvent(LanguageManager::OnLanguageChangeKey, this, &AnimalChessWindow::OnLanguageChange);

    driver.Init(this, nullptr, OtherGameType::AnimalChess, true);
    // The level number is ignored: setting any level restarts the game, except for the first call
    // after opening, which isFirst swallows.
    driver.OnSetLvl = [this](int) { RePlay(); };
    guilds.clear();
    for (int i = 0; i < 9; ++i) guilds.push_back(i);
    numPos.clear();
    // One entry per cell, numbered x + kSide * y, the same order that FillBoard and CellAt use.
    for (int i = 0; i < DouShouQiMgr::kSide * DouShouQiMgr::kSide; ++i) numPos.push_back(i);

    chessMgr = std::make_shared<DouShouQiMgr>();
    chessMgr->Init(DouShouQiMgr::kSide, DouShouQiMgr::kSide, DouShouQiMgr::CreateChesses());

    // The turn manager is a shared instance that keeps these callbacks, so they reach the window
    // through a Ref and do nothing when it is gone.
    engine::Ref<AnimalChessWindow> self(this);
    TurnGameMgr& turns = TurnGameMgr::inst();
    turns.OnGameStart = [self] {
        if (AnimalChessWindow* w = self.Get()) w->OnGameStart();
    };
    turns.OnPlayerTurn = [self](const TurnGamePlayerPtr& p) {
        if (AnimalChessWindow* w = self.Get()) w->OnPlayerTurn(p);
    };
    turns.OnGameOver = [self](const std::vector<int>& winners) {
        if (AnimalChessWindow* w = self.Get()) w->OnGameOver(winners);
    };
    // Drops listeners that an earlier user of the shared manager may have left.
    turns.OnTurnChange.Clear();

    chessMgr->OnChessAllBeDead.Add(this, [this](const std::vector<int>& lost) { OnChessAllBeDead(lost); });
    chessMgr->OnEat.Add(
        this, [this](const ChessDataPtr& a, const ChessDataPtr& b, bool same, bool over) { OnEat(a, b, same, over); });
    chessMgr->OnMove.Add(this, [this](const ChessDataPtr& piece) { OnMove(piece); });
    chessMgr->OnOpenChess.Add(this, [this](const DouShouQiDataPtr& piece) { OnOpenChess(piece); });

    dataMgr.OnDefeatAi = [self] {
        if (AnimalChessWindow* w = self.Get()) w->OnDefeatAi();
    };
    dataMgr.OnGetNextCtrlAi = [self](const DouShouQiCtrl& ctrl) {
        if (AnimalChessWindow* w = self.Get()) w->OnComputerCtrl(ctrl);
    };
    dataMgr.laterAi = GameWindowPacer::LaterFor(this);
    dataMgr.OnSetPlayerGroup.Add(this, [this](const TurnGamePlayerPtr& a, int ga, const TurnGamePlayerPtr& b, int gb) {
        OnSetPlayerGroup(a, ga, b, gb);
    });

    if (ListView* pieces = list.Get()) {
        pieces->OnClickEvent.Add(this, [this](int i) { clickList(i); });
        pieces->OnInitItemEvent.Add(this, [this](ListItem* item) {
            if (auto* row = dynamic_cast<ChessItem*>(item)) {
                // A flip ends its turn here: OnOpenChess calls the row's PlayOpen, and the turn
                // passes on the row's OnOpen, not on the rules' event.
                row->OnOpen.Add(this, [this](ChessItem* opened) {
                    if (opened && opened->dd) PlaySe("se/animal/" + std::to_string(opened->dd->num));
                    NextTurn();
                });
            }
        });
    }
    if (ListView* cells = listNull.Get()) cells->OnClickEvent.Add(this, [this](int i) { clickList2(i); });
    SetOnClick(btnBack.Get(), [this] { toHide(); });
    SetOnClick(btnGuide.Get(), [this] { ShowGuide(); });
    SetOnClick(btnSetting.Get(), [] {
        if (SettingWindow* settings = SettingWindow::inst()) settings->Show();
    });
}

void AnimalChessWindow::DoShow() {
    if (ListView* strip = guide.Get()) strip->SetData(guilds);
}

void AnimalChessWindow::DoHide() {
    // The deal delay queued in OnGameStart captures a plain this, so pending waits are stopped
    // before the object is destroyed.
    GameWindowPacer::StopAll();
    engine::Destroy(gameObject());
}

void AnimalChessWindow::DoDestroy() {
    OtherGameGroupMgr::inst().OnDestroy();
    EventBroader& bus = EventBroader::inst();
    // Undoes the two bus registrations of DoInit; the bus is shared and would otherwise keep a
    // handler on a destroyed window.
    bus.RemoveEvent(ReplayEvent, this, &AnimalChessWindow::OnReplay);
    bus.RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &AnimalChessWindow::OnLanguageChange);
    driver.DoDestroy();
    GameWindowPacer::StopAll();
    AnimalChessWindowAutoProduce::DoDestroy();
}

void AnimalChessWindow::SetDataAndShow(const ChessPlayerSets& _playerSet, PlayType _playType, GameType gt) {
    playerSet = _playerSet;
    playerType = _playType;
    gameType = gt;
    chessMgr->SetType(gt);
    Play();
    // Set between Play and DoShow: Play has already started the game, and the level callback
    // coming from DoShow would restart it at once.
    isFirst = true;
    // Shows the banner, hands level 0 to RePlay (ignored, see isFirst) and slides the window in.
    driver.DoShow(0);
}

void AnimalChessWindow::Play() {
    // Comes first because StarGame below takes its participants from dataMgr.players.
    dataMgr.SetPlayType(playerType, chessMgr);
    chessMgr->Restart();
    TurnGameMgr::inst().StarGame(dataMgr.players, false, TurnGameMgr::RestartType::Order);
    // Follows the start because OnGameStart sets both badges to group -1, which would wipe sides
    // shown earlier.
    ApplyShowCardSides();
    isOver = false;
}

void AnimalChessWindow::RePlay() {
    if (isFirst) {
        isFirst = false;
        return;
    }
    // Keeps the players, play type and game type of the last SetDataAndShow; only the state of the
    // game is reset.
    dataMgr.ReSet();
    chessMgr->Restart();
    TurnGameMgr::inst().Restart(TurnGameMgr::RestartType::Order);
    ApplyShowCardSides();
    isOver = false;
}

void AnimalChessWindow::ApplyShowCardSides() {
    // Only ShowCard gives out sides at the start. In other modes they are left to
    // CheckIsHasGroupAndSet, which Flip calls with the group of the turned piece.
    if (gameType == GameType::ShowCard) dataMgr.SetGroupByShowCard(engine::Random::Range(0, 2));
}

void AnimalChessWindow::toHide() {
    // A finished game slides away at once; a running one goes to the driver, which handles the
    // quit question.
    if (isOver) {
        HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
        return;
    }
    driver.StopGame(kQuitPayload);
}

// ---- Names ----

std::string AnimalChessWindow::SeatName(const ChessPlayerSets& seats, int index, PlayType playType) {
    // Against the computer, seat 1 gets the robot's name whatever its set holds. Otherwise the
    // seat's own name wins, and an unnamed or missing seat is numbered from one: index 1 gives the
    // word for player followed by 2.
    if (index == 1 && playType == PlayType::PeopleComputer) return Txt("AI Robot");
    const ChessPlayerSet* seat = index >= 0 && static_cast<std::size_t>(index) < seats.size()
                                     ? seats[static_cast<std::size_t>(index)].get()
                                     : nullptr;
    if (seat && !seat->name.empty()) return seat->name;
    return Txt("Player") + std::to_string(index + 1);
}

void AnimalChessWindow::FreshNames() {
    for (int i = 0; i < 2; ++i)
        if (PlayerIcon* badge = icons[static_cast<std::size_t>(i)].Get())
            badge->SetName(SeatName(playerSet, i, playerType));
    if (ListView* pieces = list.Get())
        for (const auto& item : pieces->items)
            if (auto* row = dynamic_cast<ChessItem*>(item.Get())) row->FreshName();
}

void AnimalChessWindow::OnLanguageChange(const std::any&) {
    // Default names come from the language table, so badges and rows have to be filled again.
    FreshNames();
}

// ---- Turns ----

void AnimalChessWindow::OnGameStart() {
    ChessHeadMgr& heads = ChessHeadMgr::inst();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        PlayerIcon* badge = icons[i].Get();
        if (!badge) continue;
        badge->BeSetSelected(false);
        badge->SetGroup(-1);
        // A seat without a set gets no picture, which also clears the one of an earlier game.
        badge->SetSprite(i < playerSet.size() && playerSet[i] ? heads.GetHead(playerSet[i]->spName) : nullptr);
    }
    // Taps stay blocked through the deal; OnPlayerTurn lifts this when a person is to move.
    Block(true);
    // A restart can come while the previous deal is still waiting. Its delayed step would call
    // ToNextPlayer as well and skip a turn.
    GameWindowPacer::StopAll();
    ClearSelection();
    // The end action of a move cut off by the restart must not run in the new game.
    pendingMoveEnd_ = nullptr;
    FillBoard();
    GameWindowPacer::WaitToDo(
        this,
        [this] {
            // With the grid off, the layout no longer holds the rows in place and they can glide
            // to other cells.
            if (ListView* l = list.Get(); l && l->grid) l->grid->SetEnabled(false);
            TurnGameMgr::inst().ToNextPlayer();
        },
        kDealSeconds);
    FreshNames();
}

void AnimalChessWindow::FillBoard() {
    ListView* pieces = list.Get();
    // Switched off after the previous deal; needed again to lay the rows out afresh.
    if (pieces && pieces->grid) pieces->grid->SetEnabled(true);
    // Row i shows the piece standing on cell i (none on an empty cell).
    std::vector<DouShouQiDataPtr> byCell(numPos.size());
    for (const auto& c : chessMgr->chessAlive) {
        // For a side of 4, the piece at x 1, y 2 would go to row 1 + 4 * 2 = 9. A position outside
        // the board is skipped by the check below.
        const int cell = c->pos.x + DouShouQiMgr::kSide * c->pos.y;
        if (cell >= 0 && static_cast<std::size_t>(cell) < byCell.size())
            byCell[static_cast<std::size_t>(cell)] = std::dynamic_pointer_cast<DouShouQiData>(c);
    }
    if (ListView* cells = listNull.Get()) cells->SetData(numPos);
    if (pieces) {
        pieces->SetData(byCell);
        // Laid out now: the pieces glide from these places once the grid lets them go.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(pieces->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void AnimalChessWindow::OnPlayerTurn(const TurnGamePlayerPtr& p) {
    if (!p) return;
    ClearSelection();
    // The tap handlers, IsComputerTurn and CurrentSide all read the player stored here, so it is
    // set before the board opens.
    dataMgr.SetCurPlayer(p);
    if (PlayerIcon* badge = icons[0].Get()) badge->BeSetSelected(p->index == 0);
    if (PlayerIcon* badge = icons[1].Get()) badge->BeSetSelected(p->index == 1);
    const std::string format = Txt("{0}回合");
    // Two people share the screen: the board opens on every turn, and the tip names the seat.
    // Against the computer the tip only tells the two sides apart.
    if (playerType == PlayType::Peoples) {
        MessageBoxManager::inst().ShowMessageTip(
            UnlockDialog::Fill(format, {SeatName(playerSet, p->index, playerType)}), kTipSeconds);
        Block(false);
        return;
    }
    Block(p->isComputer);
    MessageBoxManager::inst().ShowMessageTip(UnlockDialog::Fill(format, {Txt(p->isComputer ? "对方" : "我方")}),
                                             kTipSeconds);
    if (p->isComputer) {
        if (p->aiagent) {
            // The decision comes back later through OnGetNextCtrlAi, which calls OnComputerCtrl;
            // the board stays blocked until the person's turn.
            p->aiagent->ExcuteLater(kThinkSeconds);
        } else {
            engine::LogError("AnimalChessWindow: a computer participant without its player");
        }
    }
}

void AnimalChessWindow::NextTurn() {
    // A glide or flip may end after the result is settled, and then no player is to be called.
    if (!isOver) TurnGameMgr::inst().ToNextPlayer();
}

bool AnimalChessWindow::IsComputerTurn() const {
    return dataMgr.curPlayer && dataMgr.curPlayer->isComputer;
}

int AnimalChessWindow::CurrentSide() const {
    return dataMgr.curPlayer ? dataMgr.curPlayer->group() : -1;
}

void AnimalChessWindow::OnSetPlayerGroup(const TurnGamePlayerPtr& a, int ga, const TurnGamePlayerPtr& b, int gb) {
    for (const auto& [p, g] : {std::pair{a, ga}, std::pair{b, gb}}) {
        // icons has two entries, so any other index is passed over before it is used below.
        if (!p || p->index < 0 || p->index > 1) continue;
        if (PlayerIcon* badge = icons[static_cast<std::size_t>(p->index)].Get()) badge->SetGroup(g);
    }
}

// ---- Taps ----

void AnimalChessWindow::clickList(int index) {
    // Only a person's turn on an unblocked board takes taps; a second tap during a glide stops
    // here. A valid tap then turns a hidden piece, selects an own one, captures with the selected
    // one, or just drops the selection.
    if (isOver || IsComputerTurn() || !dataMgr.curPlayer || IsBlocked()) return;
    ListView* pieces = list.Get();
    ChessItem* item = pieces ? pieces->GetItem<ChessItem>(index) : nullptr;
    if (!item || !item->dd || item->dd->isDead) return;
    const DouShouQiDataPtr piece = item->dd;
    // Tested before the groups: a hidden piece is turned whichever side it belongs to, even while
    // another piece is selected.
    if (piece->isHide) {
        Flip(piece);
        return;
    }
    const int side = CurrentSide();
    ChessItem* selected = curItem.Get();
    if (selected && selected->dd && selected->dd->group == side) {
        // Tapping a second own piece moves the selection to it and costs no turn.
        if (piece->group == side) {
            Select(item);
            return;
        }
        const DouShouQiDataPtr eater = selected->dd;
        // The victim has to be one step away and one that the eater can take. When either fails,
        // the selection is dropped but the turn stays with the player.
        const bool takes = chessMgr->IsCanWalkOneStep(eater->pos, piece->pos) && chessMgr->CanEat(eater, piece);
        ClearSelection();
        if (!takes) return;
        PlaySe("se/eat");
        std::weak_ptr<DouShouQiMgr> board = chessMgr;
        // The rules apply the capture only when the glide has ended, so the victim stays visible
        // until it is reached; OnEat then passes the turn. The weak pointer makes a glide that
        // outlives the board end without effect.
        MovePiece(eater, piece->pos, [board, eater, piece] {
            if (auto b = board.lock()) b->Eat(eater, piece);
        });
        return;
    }
    ClearSelection();
    if (piece->group == side) Select(item);
}

void AnimalChessWindow::clickList2(int index) {
    if (isOver || IsComputerTurn() || !dataMgr.curPlayer || IsBlocked()) return;
    ChessItem* selected = curItem.Get();
    if (!selected || !selected->dd) return;
    // A selection of the other side is stale and must not move in this turn.
    if (selected->dd->group != CurrentSide()) {
        ClearSelection();
        return;
    }
    ListView* cells = listNull.Get();
    ChessNoneItem* cell = cells ? cells->GetItem<ChessNoneItem>(index) : nullptr;
    if (!cell || !chessMgr->IsCanWalkOneStep(selected->dd->pos, cell->pos)) return;
    // A cell a piece stands on is covered by that piece's row; its taps go there.
    if (chessMgr->GetChessByPos(cell->pos)) return;
    const DouShouQiDataPtr mover = selected->dd;
    ClearSelection();
    PlaySe("se/step");
    // A plain step raises no OnEat that would pass the turn, so NextTurn itself is the end action.
    MovePiece(mover, cell->pos, [this] { NextTurn(); });
}

void AnimalChessWindow::Flip(const ChessDataPtr& piece) {
    ClearSelection();
    // Given to dataMgr before the piece opens, so that sides settled by it are in place when the
    // flip is shown.
    dataMgr.CheckIsHasGroupAndSet(piece->group);
    Block(true);
    chessMgr->OpenChess(piece);
}

void AnimalChessWindow::MovePiece(const ChessDataPtr& piece, const ChessPosition& cell, std::function<void()> onEnd) {
    Block(true);
    // Stored before MoveTo, as OnMove picks it up from here. One slot is enough because the board
    // stays blocked until the move has ended.
    pendingMoveEnd_ = std::move(onEnd);
    chessMgr->MoveTo(piece, cell);
}

void AnimalChessWindow::Select(ChessItem* item) {
    // Clearing the old highlight first keeps at most one row marked.
    ClearSelection();
    curItem = item;
    if (item) item->SetSelected(true);
}

void AnimalChessWindow::ClearSelection() {
    // The row may be gone by now; then only the reference is reset.
    if (ChessItem* item = curItem.Get()) item->SetSelected(false);
    curItem = nullptr;
}

void AnimalChessWindow::Block(bool block) {
    SetActive(hidePlayerCtrl.Get(), block);
}

bool AnimalChessWindow::IsBlocked() const {
    const engine::GameObject* blocker = hidePlayerCtrl.Get();
    // Without a blocker object the board counts as free.
    return blocker && blocker->activeSelf();
}

void AnimalChessWindow::OnComputerCtrl(const DouShouQiCtrl& ctrl) {
    // The decision arrives after a delay, and the game may have ended meanwhile.
    if (isOver || !ctrl.chess) return;
    if (ctrl.isOpen) {
        Flip(ctrl.chess);
        return;
    }
    const ChessDataPtr mover = ctrl.chess;
    const ChessDataPtr victim = ctrl.eatTager;
    PlaySe(victim ? "se/eat" : "se/step");
    std::weak_ptr<DouShouQiMgr> board = chessMgr;
    engine::Ref<AnimalChessWindow> self(this);
    // The same two endings as for a person's move: a capture passes the turn through OnEat, a step
    // calls NextTurn directly.
    MovePiece(mover, ctrl.nextPos, [board, self, mover, victim] {
        if (victim) {
            if (auto b = board.lock()) b->Eat(mover, victim);
        } else if (AnimalChessWindow* w = self.Get()) {
            w->NextTurn();
        }
    });
}

void AnimalChessWindow::OnDefeatAi() {
    // Kept until ShowResult hands it to the result window as the reason for the victory.
    txtOverTip = Txt("电脑认输");
    int person = -1;
    for (const auto& p : dataMgr.players)
        if (p && !p->isComputer) person = p->group();
    TurnGameMgr::inst().OnGameOver.Invoke(std::vector<int>{person});
}

// ---- Rule events ----

ChessItem* AnimalChessWindow::ItemOf(const ChessDataPtr& piece) const {
    // Rows are matched by the identity of the piece object, not by position, since a piece's cell
    // changes while its row index does not.
    if (ListView* pieces = list.Get())
        for (const auto& item : pieces->items)
            if (auto* row = dynamic_cast<ChessItem*>(item.Get()); row && row->dd == piece) return row;
    engine::LogError("AnimalChessWindow: a piece without a row");
    return nullptr;
}

ChessNoneItem* AnimalChessWindow::CellAt(const ChessPosition& cell) const {
    ListView* cells = listNull.Get();
    // The same numbering as in FillBoard; the cells were filled from numPos in that order.
    return cells ? cells->GetItem<ChessNoneItem>(cell.x + DouShouQiMgr::kSide * cell.y) : nullptr;
}

void AnimalChessWindow::OnMove(const ChessDataPtr& piece) {
    // Taken out and cleared before anything runs, because the end action can lead to a new move
    // that stores its own.
    std::function<void()> onEnd = std::move(pendingMoveEnd_);
    pendingMoveEnd_ = nullptr;
    ChessItem* row = ItemOf(piece);
    ChessNoneItem* cell = CellAt(piece->pos);
    // Nothing can glide without a row or a cell, but the end action still has to run, or the turn
    // would hang with the board blocked.
    if (!row || !cell) {
        if (onEnd) onEnd();
        return;
    }
    row->MoveTo(cell->transform()->position(), std::move(onEnd));
}

void AnimalChessWindow::OnOpenChess(const DouShouQiDataPtr& piece) {
    Block(true);
    if (ChessItem* row = ItemOf(piece)) {
        row->PlayOpen();
    } else {
        // No row means no OnOpen to pass the turn, so it passes here.
        NextTurn();
    }
}

void AnimalChessWindow::OnEat(const ChessDataPtr& eater, const ChessDataPtr& victim, bool isSame, bool over) {
    // Switched off and not removed, so the other rows keep their indexes.
    if (ChessItem* row = ItemOf(victim)) row->gameObject()->SetActive(false);
    // Here both pieces leave the board, so the eater's row goes as well.
    if (isSame)
        if (ChessItem* row = ItemOf(eater)) row->gameObject()->SetActive(false);
    // With over set no turn follows; the lost sides come through OnChessAllBeDead.
    if (!over) NextTurn();
}

void AnimalChessWindow::OnChessAllBeDead(const std::vector<int>& lost) {
    TurnGameMgr& turns = TurnGameMgr::inst();
    // Turns the lost sides into winners: {0} gives {1}, {1} gives {0}, while both sides lost, or
    // an empty list, gives no winner and so a draw.
    if (lost.size() >= 2 || lost.empty()) {
        turns.Over({});
    } else {
        turns.Over({1 - lost.front()});
    }
}

void AnimalChessWindow::OnGameOver(const std::vector<int>& winners) {
    // Winners are groups, but the result window wants a seat. If seat 0 plays group 1, winners {1}
    // gives pid 0. Only the first winner counts, and -1 remains for a draw.
    int pid = -1;
    if (!winners.empty()) {
        for (const auto& p : TurnGameMgr::inst().players) {
            if (p && p->group() == winners.front()) {
                pid = p->index;
                break;
            }
        }
    }
    ShowResult(pid);
}

void AnimalChessWindow::OnReplay(const std::any&) {
    RePlay();
}

// ---- The end ----

void AnimalChessWindow::ShowResult(int pid) {
    Block(true);
    // The picture is taken from the screen, so the highlight has to be gone before it.
    ClearSelection();
    // A turn tip still showing would lie over the board in its picture.
    if (engine::GameObject* layer = MessageBoxManager::inst().parent.Get())
        for (MessageTip* tip : layer->GetComponentsInChildren<MessageTip>(false)) tip->Hide();
    UIManager& ui = UIManager::inst();
    engine::Transform* from = startPos.Get();
    engine::Transform* to = endPos.Get();
    const engine::Vector3 a = from ? ui.GetUIPositionByUIWorldPos(from->position()) : engine::Vector3{};
    const engine::Vector3 b = to ? ui.GetUIPositionByUIWorldPos(to->position()) : engine::Vector3{};
    // The two markers are opposite corners of the picture, and abs makes the size independent of
    // their order. Corners (10.6, 20.2) and (110.9, 220.5) give 100 by 200, taken from the floored
    // point (10, 20).
    const int w = static_cast<int>(std::abs(b.x - a.x));
    const int h = static_cast<int>(std::abs(b.y - a.y));
    engine::Ref<AnimalChessWindow> self(this);
    // May run after this call has returned, so the window is looked up again and a vanished one
    // gets no result.
    auto done = [self, pid](std::shared_ptr<engine::Texture> tex) {
        AnimalChessWindow* win = self.Get();
        if (!win) return;
        const std::string reason = win->txtOverTip.value_or(std::string());
        // Cleared after use; otherwise a replay won by ordinary play would show the resignation
        // again.
        win->txtOverTip.reset();
        // From here on toHide closes without the quit question, which the leave callback below
        // depends on.
        win->isOver = true;
        AnimalChessOverWindow::inst()->SetDataAndShow(win->playerType, win->playerSet, pid, std::move(tex), reason,
                                                      [self] {
                                                          if (AnimalChessWindow* w = self.Get()) w->toHide();
                                                      });
        win->driver.ComplecteTask();
    };
    if (CapScreenMgr* cap = CapScreenMgr::inst()) {
        cap->CapScreen({std::floor(a.x), std::floor(a.y)}, w, h, done);
    } else {
        // The result still appears without a capture manager, only with no picture.
        done(nullptr);
    }
}

void AnimalChessWindow::ShowGuide() {
    // The callback captures nothing, so it does not depend on this window when the pages are
    // handed over.
    PlayRuleOgOgWindow::inst()->SetDataAndShow({kRulePage}, [](const std::vector<engine::Transform*>& pages) {
        const std::string text = Txt("guide1") + "\n" + Txt("guide2") + "\n" + Txt("guide3") + "\n" + Txt("guide5");
        for (engine::Transform* page : pages) {
            engine::Transform* t = page ? page->Find(kGuidePath) : nullptr;
            engine::Text* guideText = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
            // A page lacking the text is logged and the remaining pages are still filled.
            if (guideText) {
                guideText->SetText(text);
            } else {
                engine::LogError("AnimalChessWindow: the rules page has no guide text");
            }
        }
    });
}
