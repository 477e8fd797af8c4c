/*
 * Turns the rules' events into piece animations, and the ends of those animations back into calls
 * on the rules. A finished die roll calls Move; OnMove and OnJump start the piece, whose end
 * events call CheckJumpOrStop until OnStop arrives. OnStop puts the piece into its shared cell,
 * and PhaseCheck then closes the move through EndOfMove. The seat number ties it together: it is
 * the piece's index, the token's group and the key for ParticipantOf.
 */
#include "games/board/snake/SnakeChessWindow.h"

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/board/path/ChessComponent.h"
#include "games/board/path/ChessPosLayout.h"
#include "games/board/path/ChessRoad.h"
#include "games/board/path/DiceComponent.h"
#include "hub/windows/ChildBinder.h"

namespace {
const bool kRegistered = engine::RegisterComponent<SnakeChessWindow, RaceBoardWindow>();
}  // namespace

void SnakeChessWindow::DoInit() {
    SnakeChessWindowBase::DoInit();
    chesses = ChildBinder::Get<ChessPosLayout>(this, "center/chess/mask/Content/content/chesses");
    playerChesses.clear();
    if (ChessPosLayout* layout = chesses.Get()) {
        for (int i = 0; i < layout->transform()->childCount(); ++i) {
            auto* token = layout->transform()->GetChild(i)->gameObject()->GetComponent<ChessComponent>();
            if (!token) continue;
            // The child's place in the layout becomes its seat. TokenOf looks pieces up by their
            // place in playerChesses, so the two agree as long as every child carries a
            // ChessComponent.
            token->index = i;
            // A walk and a jump end in the same check, so a jump that lands on another jump
            // carries on by itself.
            token->OnMoveEnd.Add(this, [this](ChessComponent* c) { chessMgr.CheckJumpOrStop(c->index); });
            token->OnJumpEnd.Add(this, [this](ChessComponent* c) { chessMgr.CheckJumpOrStop(c->index); });
            token->OnFixedPos.Add(this, [this](ChessComponent* c) { PhaseCheck(c->index); });
            playerChesses.emplace_back(token);
        }
        layout->OnPosNeedChange.Add(
            this, [this](const ChessPosLayout::Pieces& cell, ChessComponent* arriving) { OnPosNeedChange(cell, arriving); });
    }
    chessMgr.OnMove.Add(this, [this](const ChessDataPtr& t, const std::vector<int>& cells) { OnMove(t, cells); });
    chessMgr.OnJump.Add(this, [this](const ChessDataPtr& t, int cell) { OnJump(t, cell); });
    chessMgr.OnStop.Add(this, [this](const ChessDataPtr& t) { OnStop(t); });
}

void SnakeChessWindow::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>("snakechesswindow");
}

// Null for a seat out of range or a piece that is gone; callers have to check.
ChessComponent* SnakeChessWindow::TokenOf(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= playerChesses.size()) return nullptr;
    return playerChesses[static_cast<std::size_t>(seat)].Get();
}

void SnakeChessWindow::SetDataAndShow(const ChessPlayerSets& seats, int _roadId) {
    engine::GameObject* loaded = LoadBoard(seats, _roadId, kBoardPath);
    chessRoad = loaded ? loaded->GetComponentInChildren<ChessRoad>(true) : nullptr;
    const ChessRoad* road = chessRoad.Get();
    if (!road) engine::LogError("SnakeChessWindow: the board has no road");
    // Without a road the window carries on with no offset and empty road data, so later methods
    // test chessRoad again before using it.
    PlaceBoard(road ? road->parentOffset : engine::Vector3{});
    FreshSkin();
    // The rules need their road and tokens before the opening starts, because play reads both.
    chessMgr.Init(road ? road->ToData() : ChessRoadData{}, SeatCodes(seats), continueDiceIdx);
    StartOpening(seats);
}

void SnakeChessWindow::ApplySkin(const ChessSkinGroupData& group) {
    for (const auto& token : playerChesses)
        if (ChessComponent* t = token.Get()) t->SetSkin(group);
}

void SnakeChessWindow::OnGameStart() {
    StartCommon();
    ChessPosLayout* layout = chesses.Get();
    const ChessRoad* road = chessRoad.Get();
    engine::Transform* first = road ? road->GetGrid(0) : nullptr;
    ChessPosLayout::Pieces playing;
    for (std::size_t seat = 0; seat < playerChesses.size(); ++seat) {
        ChessComponent* token = playerChesses[seat].Get();
        if (!token) continue;
        // Ends any movement left from the previous game, which could otherwise pull the piece away
        // from its starting place.
        token->Stop();
        const bool plays = ParticipantOf(static_cast<int>(seat)) != nullptr;
        token->gameObject()->SetActive(plays);
        if (plays) playing.emplace_back(token);
    }
    if (layout) {
        // The layout is keyed by position, counted from 1 as in pos.y, while GetGrid counts cells
        // from 0; position 1 and GetGrid(0) are the same spot.
        layout->ResetAllComponent(1, playing);
        const auto offsets = layout->GetChessLocalPos(playing.size());
        for (std::size_t i = 0; i < playing.size(); ++i) {
            ChessComponent* token = playing[i].Get();
            // Set directly rather than through FixedPos, so the pieces stand at the start at once.
            // The offsets depend on how many play, which keeps them side by side.
            if (token && first) token->transform()->SetLocalPosition(token->TargetOf(first) + offsets[i]);
        }
    }
    LinkBadges();
}

void SnakeChessWindow::RollFor(const TurnGamePlayerPtr& p) {
    const ChessRoad* road = chessRoad.Get();
    const int result = engine::Random::Range(0, road ? road->maxDice : 6);
    // Kept because PhaseCheck needs the roll again once the piece has come to rest. It is the face
    // minus 1: a 5 here is a rolled six, and OnDiceEnd adds the 1 back for the step.
    diceIdx = result;
    if (DiceComponent* die = p->index >= 0 && p->index < kSeats ? dices[static_cast<std::size_t>(p->index)].Get()
                                                                : nullptr)
        die->Roll(result);
}

void SnakeChessWindow::OnDiceEnd(int result) {
    Window::SetActive(diceLayout.Get(), false);
    if (const TurnGamePlayerPtr p = dataMgr.curPlayer) chessMgr.Move(p->index, result + 1);
}

void SnakeChessWindow::OnMove(const ChessDataPtr& token, const std::vector<int>& cells) {
    if (const TurnGamePlayerPtr p = ParticipantOf(token->group))
        p->state = SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Move);
    ChessComponent* piece = TokenOf(token->group);
    const ChessRoad* road = chessRoad.Get();
    if (!piece || !road) return;
    // Brings the piece in front of its siblings while it walks. The new child order does not
    // disturb the seats, since DoInit has already stored them in index.
    piece->transform()->SetAsLastSibling();
    ChessCells path;
    for (int c : cells) path.emplace_back(road->GetGrid(c));
    piece->Move(path);
    // The piece leaves its old cell's group here and joins another only in OnStop, so cells it
    // merely passes are not rearranged.
    if (ChessPosLayout* layout = chesses.Get()) layout->RemoveChessComponent(piece);
}

void SnakeChessWindow::OnJump(const ChessDataPtr& token, int cell) {
    if (const TurnGamePlayerPtr p = ParticipantOf(token->group))
        p->state = SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Move);
    const ChessRoad* road = chessRoad.Get();
    if (ChessComponent* piece = TokenOf(token->group)) piece->Jump(road ? road->GetGrid(cell) : nullptr);
}

void SnakeChessWindow::OnStop(const ChessDataPtr& token) {
    const int seat = token->group;
    const TurnGamePlayerPtr p = ParticipantOf(seat);
    // Waiting comes first, and a stop cell then replaces it with the stopping state. Both are set
    // before the piece is placed, because PhaseCheck may run from the last line and hands this
    // participant to EndOfMove.
    if (p) p->state = SnakeChessMgr::StateOf(SnakeChessMgr::PlayerState::Waiting);
    const ChessRoad* road = chessRoad.Get();
    if (road && road->IsNeedStop(token->pos.y)) {
        ShowStop(seat);
        if (p) p->state = StopingState();
    }
    ChessPosLayout* layout = chesses.Get();
    ChessComponent* piece = TokenOf(seat);
    // PhaseCheck normally waits for the piece's OnFixedPos. If there is no layout or piece, or the
    // layout returns false, it is called directly so that the turn still ends.
    if (!layout || !piece || !layout->AddChessComponet(token->pos.y, piece)) PhaseCheck(seat);
}

void SnakeChessWindow::OnPosNeedChange(const std::vector<engine::Ref<ChessComponent>>& cell, ChessComponent* arriving) {
    // All pieces in the group share one cell, so any of them can give its place; without an
    // arriving piece the first one does.
    ChessComponent* anchor = arriving ? arriving : (cell.empty() ? nullptr : cell.front().Get());
    const ChessRoad* road = chessRoad.Get();
    const ChessPosLayout* layout = chesses.Get();
    if (!anchor || !road || !layout) return;
    // GetPath turns the position into a cell, so position 5 gives cell 4. A seat without a token
    // gives -1.
    engine::Transform* at = road->GetGrid(chessMgr.GetPath(anchor->index));
    if (!at) return;
    const auto offsets = layout->GetChessLocalPos(cell.size());
    // The flag singles out the arriving piece from those that only make room for it.
    for (std::size_t i = 0; i < cell.size() && i < offsets.size(); ++i)
        if (ChessComponent* token = cell[i].Get()) token->FixedPos(token->TargetOf(at) + offsets[i], token == arriving);
}

void SnakeChessWindow::PhaseCheck(int seat) {
    const TurnGamePlayerPtr p = ParticipantOf(seat);
    if (!p) return;
    const ChessDataPtr token = chessMgr.GetChess(seat);
    const ChessRoad* road = chessRoad.Get();
    // Either reason is enough for another roll: a die index of 5 counts if it is listed in
    // ContinueRollDiceIdx, whatever the cell, and an again cell counts whatever the roll.
    const bool again = chessMgr.IsContinueDice(diceIdx) || (token && road && road->IsAgainPath(token->pos.y));
    // Whether the token has finished is passed along with the extra roll, as both can be true when
    // a listed roll lands on the last cell.
    EndOfMove(p, chessMgr.IsFinish(seat), again);
}
