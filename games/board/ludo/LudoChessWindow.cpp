/*
 * Drives a ludo game on screen. chessMgr holds the positions and rules as data, and the pieces
 * here show them; seat and inner index tie a piece to its data. A roll ends in OnDiceEnd, then a
 * tap or the computer's choice reaches MoveChosen, which hands the step to chessMgr. Its move,
 * jump and stop events come back here, and a piece that lands calls CheckJumpOrStop, until OnStop
 * settles the landing and PhaseCheck ends the move. The current player's state tells which of
 * these phases the turn is in.
 */
#include "games/board/ludo/LudoChessWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessComponent.h"
#include "games/board/ludo/LudoChessRoad.h"
#include "games/board/ludo/LudoCommonRoad.h"
#include "games/board/ludo/LudoCoreBulider.h"
#include "games/board/ludo/LudoFinalPoint.h"
#include "games/board/path/DiceComponent.h"
#include "hub/windows/ChildBinder.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LudoChessWindow, RaceBoardWindow>();

using State = LudoChessMgr::PlayerState;
int StateOf(State s) {
    return LudoChessMgr::StateOf(s);
}
}  // namespace

void LudoChessWindow::DoInit() {
    LudoChessWindowBase::DoInit();
    chessesPar = ChildBinder::Get<engine::Transform>(this, "center/chess/mask/Content/content/chessesPar");
    if (engine::Transform* par = chessesPar.Get(); par && par->childCount() > 0) {
        // The first child becomes the template. It is moved out of chessesPar and never listed in
        // allChesses, so BuildPieces can destroy the old copies and still have something to copy
        // for the next game.
        engine::GameObject* tpl = par->GetChild(0)->gameObject();
        tpl->transform()->SetParent(par->parent(), false);
        tpl->SetActive(false);
        chessTemplate = tpl;
    } else {
        engine::LogError("LudoChessWindow: no piece template under chessesPar");
    }
    chessMgr.OnMove.Add(this, [this](const ChessDataPtr& c, const std::vector<int>& cells) { OnMove(c, cells); });
    chessMgr.OnJump.Add(this, [this](const ChessDataPtr& c, int cell) { OnJump(c, cell); });
    chessMgr.OnStop.Add(this, [this](const ChessDataPtr& c) { OnStop(c); });
    dataMgr.OnExcuteSelectChess.Add(
        this, [this](const TurnGamePlayerPtr& p, const std::vector<ChessDataPtr>& c) { OnComputerChoice(p, c); });
}

void LudoChessWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>("ludochesswindow");
}

// Looks the seat up with find, because operator[] would add an empty entry for an unknown seat. An
// inner index out of range also gives null.
LudoChessComponent* LudoChessWindow::PieceOf(int seat, int inner) const {
    auto it = playerChesses.find(seat);
    if (it == playerChesses.end() || inner < 0 || static_cast<std::size_t>(inner) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(inner)].Get();
}

LudoChessRoad* LudoChessWindow::RoadOf(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= chessRoads.size()) return nullptr;
    return chessRoads[static_cast<std::size_t>(seat)].Get();
}

// The face counts from 1 and is written by OnDiceEnd. The pointer form of any_cast gives null for
// an empty value or another type, so 0 means that no face is recorded.
int LudoChessWindow::FaceOf(const TurnGamePlayerPtr& p) const {
    const int* face = p ? std::any_cast<int>(&p->extObj2) : nullptr;
    return face ? *face : 0;
}

// ---- Set-up ----

void LudoChessWindow::SetDataAndShow(const ChessPlayerSets& seats, int _roadId) {
    // The ring has to be found first, since the roads, the board's offset and the data for
    // chessMgr come from it. Without one the set-up goes on with empty values, and RoadOf then
    // gives null for each seat.
    engine::GameObject* loaded = LoadBoard(seats, _roadId, kBoardPath);
    commonRoad = loaded ? loaded->GetComponentInChildren<LudoCommonRoad>(true) : nullptr;
    const LudoCommonRoad* ring = commonRoad.Get();
    if (!ring) engine::LogError("LudoChessWindow: the board has no ring");
    chessRoads = ring ? ring->roads : std::vector<engine::Ref<LudoChessRoad>>{};
    PlaceBoard(ring ? ring->parentOffset : engine::Vector3{});
    BuildPieces();
    FreshSkin();
    std::vector<ChessRoadData> seatRoads;
    // The place in the list is the seat number, so a seat without data still adds an empty entry
    // to keep the later seats in position.
    for (int seat = 0; seat < kSeats; ++seat) seatRoads.push_back(ring ? ring->SeatData(seat) : ChessRoadData{});
    chessMgr.Init(ring ? ring->RingData() : ChessRoadData{}, std::move(seatRoads), SeatCodes(seats), continueDiceIdx);
    StartOpening(seats);
}

// Both lists are emptied before the template is checked, so a failed build leaves PieceOf
// returning null, not pieces of the previous game.
void LudoChessWindow::BuildPieces() {
    for (const auto& piece : allChesses)
        if (LudoChessComponent* c = piece.Get()) engine::Destroy(c->gameObject());
    allChesses.clear();
    playerChesses.clear();
    engine::GameObject* tpl = chessTemplate.Get();
    engine::Transform* par = chessesPar.Get();
    if (!tpl || !par) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int inner = 0; inner < LudoChessMgr::kChessesPerSeat; ++inner) {
            engine::GameObject* copy = engine::Instantiate(tpl, par, false);
            // Named by seat and inner index, so each piece has a path of its own.
            copy->SetName("chess" + std::to_string(seat) + std::to_string(inner));
            // The template was switched off in DoInit, so its copy is switched on here.
            copy->SetActive(true);
            copy->transform()->SetLocalScale({1, 1, 1});
            auto* piece = copy->GetComponent<LudoChessComponent>();
            if (!piece) {
                engine::LogError("LudoChessWindow: the piece template has no LudoChessComponent");
                engine::Destroy(copy);
                // Further copies of the same template would lack the component too, so the build
                // stops at the first.
                return;
            }
            piece->index = seat;
            piece->groudInnerIdx = inner;
            piece->OnClick.Add(this, [this](LudoChessComponent* c) { ClickChess(c); });
            // Only a tweened return to the base sorts again here. The untweened fills in
            // OnGameStart are followed by a single sort once the pieces are placed.
            piece->OnReFillCoreBuilder.Add(this, [this](LudoChessComponent*, int, bool tweened) {
                if (tweened) FreshDrawOrder();
            });
            // Walks and jumps end in the same handler. It reads the indices from the piece when it
            // lands, so they have to match the piece's data in chessMgr.
            auto landed = [this](ChessComponent* c) {
                if (auto* p = dynamic_cast<LudoChessComponent*>(c)) chessMgr.CheckJumpOrStop(p->index, p->groudInnerIdx);
            };
            piece->OnMoveEnd.Add(this, landed);
            piece->OnJumpEnd.Add(this, landed);
            piece->OnMoveStep.Add(this, [this](ChessComponent*) { FreshDrawOrder(); });
            playerChesses[seat].emplace_back(piece);
            allChesses.emplace_back(piece);
        }
    }
}

void LudoChessWindow::ApplySkin(const ChessSkinGroupData& group) {
    for (const auto& piece : allChesses)
        if (LudoChessComponent* c = piece.Get()) c->SetSkin(group);
}

void LudoChessWindow::OnGameStart() {
    StartCommon();
    pity.maxNoChessSet = 5;
    // The pity rule gets the same indices that chessMgr was given in Init, so both agree on which
    // results bring a piece out.
    pity.continueDiceIdx = continueDiceIdx;
    pity.Reset(kSeats);
    LinkBadges();
    if (LudoCommonRoad* ring = commonRoad.Get()) ring->ResetState();
    for (int seat = 0; seat < kSeats; ++seat) {
        LudoChessRoad* road = RoadOf(seat);
        LudoCoreBulider* base = road ? road->coreBuilder.Get() : nullptr;
        // FillChess skips occupied slots, so the entries of the last game must go before the
        // pieces come back.
        if (base) base->CleanChess();
        const bool plays = ParticipantOf(seat) != nullptr;
        for (int inner = 0; inner < LudoChessMgr::kChessesPerSeat; ++inner) {
            LudoChessComponent* piece = PieceOf(seat, inner);
            if (!piece) continue;
            piece->groudInnerIdx = inner;
            // Stopped before it is placed, or a walk still under way could carry the piece out of
            // its slot again.
            piece->Stop();
            if (plays) piece->FillCoreBuilder(base, false);
            piece->gameObject()->SetActive(plays);
        }
    }
    FreshDrawOrder();
}

// ---- Rolls and choices ----

void LudoChessWindow::RollFor(const TurnGamePlayerPtr& p) {
    const int seat = p->index;
    const LudoCommonRoad* ring = commonRoad.Get();
    const int result = pity.Roll(seat, chessMgr.HasChessOnRoad(seat), ring ? ring->maxDice : 6);
    // The result is an index from 0. It is kept in diceIdx because PhaseCheck needs it after the
    // move to decide on another roll.
    diceIdx = result;
    if (seat >= 0 && seat < kSeats)
        if (DiceComponent* die = dices[static_cast<std::size_t>(seat)].Get()) die->Roll(result);
}

void LudoChessWindow::OnDiceEnd(int result) {
    const TurnGamePlayerPtr p = dataMgr.curPlayer;
    if (!p) return;
    // Steps count from 1 while result counts from 0: an index of 3 asks for the pieces that can
    // move 4.
    const std::vector<ChessDataPtr> candidates = chessMgr.GetCanMoveChess(p->index, result + 1);
    if (candidates.empty()) {
        p->state = StateOf(State::None);
        // A six without a piece to move still gives the roll again.
        EndOfMove(p, false, chessMgr.IsContinueDice(result));
        return;
    }
    // Face and state are set before the agent runs, because OnComputerChoice reads the face from
    // the player.
    p->extObj2 = result + 1;
    p->state = StateOf(State::SelectChess);
    for (const auto& c : candidates)
        if (LudoChessComponent* piece = PieceOf(c->group, c->groupInnerIdx)) piece->ShowFlash();
    if (p->isComputer)
        if (auto agent = std::dynamic_pointer_cast<LudoChessAi>(p->aiagent)) {
            agent->chessDatas = candidates;
            agent->Excute();
        }
}

void LudoChessWindow::OnComputerChoice(const TurnGamePlayerPtr& p, const std::vector<ChessDataPtr>& candidates) {
    // Drops a choice from a player who no longer holds the turn.
    if (!p || p != dataMgr.curPlayer) return;
    const ChessDataPtr chosen = LudoChessAi::ChooseChess(chessMgr, candidates, FaceOf(p));
    if (!chosen) {
        p->state = StateOf(State::None);
        turnMgr.ToNextPlayer();
        return;
    }
    MoveChosen(PieceOf(chosen->group, chosen->groupInnerIdx));
}

// A tap counts only while a human player is choosing, and only on a piece of that player's seat.
// MoveChosen changes the state, so a second tap during the move is ignored.
void LudoChessWindow::ClickChess(LudoChessComponent* piece) {
    const TurnGamePlayerPtr p = dataMgr.curPlayer;
    if (isEnding || !piece || !p || p->isComputer || p->state != StateOf(State::SelectChess) ||
        piece->index != p->index)
        return;
    MoveChosen(piece);
}

// Tests the move before changing anything: a piece that cannot go returns with the state still
// SelectChess, and another can be tapped. A piece in the base needs a continue index and then
// takes 1 step whatever the face; with index 5 as such, a face of 6 brings it out by 1. On the
// road a face of 4 moves it 4.
void LudoChessWindow::MoveChosen(LudoChessComponent* piece) {
    const TurnGamePlayerPtr p = dataMgr.curPlayer;
    if (!piece || !p) return;
    const int seat = piece->index;
    const int inner = piece->groudInnerIdx;
    const int face = FaceOf(p);
    int step = face;
    if (piece->IsInCoreBase()) {
        if (!chessMgr.IsContinueDice(face - 1) || !chessMgr.GetStepPaths(seat, inner, 1)) return;
        if (LudoChessRoad* road = RoadOf(seat))
            if (LudoCoreBulider* base = road->coreBuilder.Get()) base->SetOut(piece->coreBaseIdx);
        piece->SetOutCoreBuilder();
        step = 1;
    } else if (face == 0 || !chessMgr.GetStepPaths(seat, inner, face)) {
        return;
    }
    for (const auto& own : playerChesses[seat])
        if (LudoChessComponent* c = own.Get()) c->StopFlash();
    // Set before chessMgr.Move, as the move's events write the state too and a later assignment
    // could overwrite theirs.
    p->state = StateOf(State::Move);
    chessMgr.Move(seat, inner, step);
}

// ---- Moves ----

void LudoChessWindow::OnMove(const ChessDataPtr& piece, const std::vector<int>& cells) {
    if (const TurnGamePlayerPtr p = ParticipantOf(piece->group)) p->state = StateOf(State::Move);
    LudoChessRoad* road = RoadOf(piece->group);
    LudoChessComponent* c = PieceOf(piece->group, piece->groupInnerIdx);
    if (!road || !c) return;
    ChessCells path;
    // The numbers are cells of this seat's own road, not ring indices.
    for (int cell : cells) path.emplace_back(road->GetGrid(cell));
    c->Move(path);
}

void LudoChessWindow::OnJump(const ChessDataPtr& piece, int cell) {
    if (const TurnGamePlayerPtr p = ParticipantOf(piece->group)) p->state = StateOf(State::Move);
    LudoChessRoad* road = RoadOf(piece->group);
    // ChessComponent::Jump finishes at once on a null cell, so a missing road does not hold up the
    // turn.
    if (LudoChessComponent* c = PieceOf(piece->group, piece->groupInnerIdx))
        c->Jump(road ? road->GetGrid(cell) : nullptr);
}

// Settles a landing in a fixed order. The state falls back to None and becomes StopingState if the
// cell costs a turn. A final cell raises the counter; on other cells the caught pieces go home.
// PhaseCheck comes last, because it ends the move.
void LudoChessWindow::OnStop(const ChessDataPtr& piece) {
    const int seat = piece->group;
    const TurnGamePlayerPtr p = ParticipantOf(seat);
    if (p) p->state = StateOf(State::None);
    LudoChessRoad* road = RoadOf(seat);
    const ChessRoadData* data = chessMgr.GetRoad(seat);
    if (data && data->IsNeedStop(piece->pos.y)) {
        ShowStop(seat);
        if (p) p->state = StopingState();
    }
    if (chessMgr.IsFinishPoint(seat, piece->pos.y)) {
        if (road)
            if (LudoFinalPoint* point = road->finalPoint.Get()) point->Add();
        if (LudoChessComponent* c = PieceOf(seat, piece->groupInnerIdx)) c->ToFinalPoint();
    } else {
        // Each caught piece returns to the base of its own seat, not the mover's.
        for (const auto& eaten : chessMgr.EatChesses(seat, piece->groupInnerIdx)) {
            LudoChessRoad* home = RoadOf(eaten->group);
            if (LudoChessComponent* c = PieceOf(eaten->group, eaten->groupInnerIdx))
                c->FillCoreBuilder(home ? home->coreBuilder.Get() : nullptr, true);
        }
    }
    PhaseCheck(p, seat, piece->groupInnerIdx);
}

void LudoChessWindow::PhaseCheck(const TurnGamePlayerPtr& p, int seat, int inner) {
    if (!p) return;
    // The win is tested before the right to roll again, so a six that brings the last piece home
    // ends the seat's play. The count is only asked for when the piece just moved is home.
    if (chessMgr.IsFinish(seat, inner) && chessMgr.GetWinChessCount(seat) >= LudoChessMgr::kChessesPerSeat) {
        engine::LogError("播放动画");
        EndOfMove(p, true, false);
        return;
    }
    const ChessDataPtr piece = chessMgr.GetChess(seat, inner);
    const ChessRoadData* road = chessMgr.GetRoad(seat);
    // Either reason is enough: the index rolled, or the cell where the piece now rests.
    const bool again = chessMgr.IsContinueDice(diceIdx) || (piece && road && road->IsAgainPath(piece->pos.y));
    EndOfMove(p, false, again);
}

void LudoChessWindow::OnGameOver(const std::vector<int>& winners) {
    engine::LogError("显示胜利窗口");
    RaceBoardWindow::OnGameOver(winners);
}

// Sorts by rising height, then makes each piece the first sibling in turn, which reverses the
// order: heights 10, 20, 30 end as siblings 30, 20, 10. Sorting from allChesses with a stable sort
// keeps pieces of equal height in the same order on each call, so they do not swap places.
void LudoChessWindow::FreshDrawOrder() {
    std::vector<LudoChessComponent*> pieces;
    for (const auto& piece : allChesses)
        if (LudoChessComponent* c = piece.Get()) pieces.push_back(c);
    std::stable_sort(pieces.begin(), pieces.end(), [](const LudoChessComponent* a, const LudoChessComponent* b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
    for (LudoChessComponent* c : pieces) c->transform()->SetAsFirstSibling();
}
