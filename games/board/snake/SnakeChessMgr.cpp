/*
 * Holds each token's position and reports changes through events. Move and CheckJumpOrStop write
 * the new position before raising OnMove or OnJump, so listeners already see where the token will
 * end. After each of those events the listener has to call CheckJumpOrStop, until OnStop closes
 * the chain. Positions count from 1 and road cells from 0, hence the - 1 in the path lookups.
 */
#include "games/board/snake/SnakeChessMgr.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

void SnakeChessMgr::Init(ChessRoadData seatRoad, std::vector<int> seatPlayers, std::vector<int> continueRollDiceIdx) {
    ContinueRollDiceIdx = std::move(continueRollDiceIdx);
    Replay(std::move(seatRoad), std::move(seatPlayers));
}

void SnakeChessMgr::Replay(ChessRoadData seatRoad, std::vector<int> seatPlayers) {
    road = std::move(seatRoad);
    players = std::move(seatPlayers);
    csDatas.assign(players.size(), nullptr);
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        // A seat that does not play keeps its null entry, so the index in csDatas is still the
        // seat.
        if (players[seat] == 0) continue;
        auto token = std::make_shared<ChessData>();
        token->group = static_cast<int>(seat);
        token->pos = {1, 1};
        csDatas[seat] = std::move(token);
    }
}

void SnakeChessMgr::DoRestart() {
    winPlayers.clear();
    jumpsInARow_ = 0;
    // Replay takes both by value, so they move out into the parameters and back in again.
    Replay(std::move(road), std::move(players));
}

void SnakeChessMgr::Move(int idx, int step) {
    ChessDataPtr token = GetChess(idx);
    if (!token) {
        engine::LogError(engine::Concat("SnakeChessMgr: Move of seat ", idx, ", which has no token"));
        return;
    }
    jumpsInARow_ = 0;
    // The path is taken before the position changes. On 100 cells, a token at 97 that rolls 5 gets
    // no path and stays at 97, while a 3 brings it to 100 and finishes it.
    std::optional<std::vector<int>> cells = GetStepPaths(idx, step);
    if (!cells) {
        OnStop.Invoke(token);
        return;
    }
    token->pos.y += step;
    // Counted before the event, so listeners find winPlayers up to date.
    if (IsFinish(idx)) CountFinish(idx);
    OnMove.Invoke(token, *cells);
}

std::optional<std::vector<int>> SnakeChessMgr::GetStepPaths(int idx, int step) const {
    ChessDataPtr token = GetChess(idx);
    if (!token) return std::nullopt;
    return road.GetRoadPath(token->pos.y - 1, step, true);
}

void SnakeChessMgr::CheckJumpOrStop(int idx) {
    ChessDataPtr token = GetChess(idx);
    if (!token) {
        engine::LogError(engine::Concat("SnakeChessMgr: CheckJumpOrStop of seat ", idx, ", which has no token"));
        return;
    }
    const int cell = IsFinish(idx) ? -1 : road.GetCurCanJump(token->pos.y);
    if (cell < 0) {
        OnStop.Invoke(token);
        return;
    }
    // Counts the jumps since the last Move. Without this stop, jumps that lead to one another
    // would go on forever.
    if (road.IsJumpCycle(++jumpsInARow_)) {
        engine::LogError(engine::Concat("SnakeChessMgr: the board's jumps run in a cycle at ", token->pos.y,
                                        "; the token stops there"));
        OnStop.Invoke(token);
        return;
    }
    token->pos.y = road.GetCurJumpPos(token->pos.y);
    if (IsFinish(idx)) CountFinish(idx);
    OnJump.Invoke(token, cell);
}

// Goes by the token's position; the overload for a participant goes by its state, and the two need
// not change at the same moment.
bool SnakeChessMgr::IsFinish(int idx) const {
    ChessDataPtr token = GetChess(idx);
    return token && token->pos.y == road.cellCount;
}

bool SnakeChessMgr::IsContinueDice(int diceIdx) const {
    return std::find(ContinueRollDiceIdx.begin(), ContinueRollDiceIdx.end(), diceIdx) != ContinueRollDiceIdx.end();
}

int SnakeChessMgr::GetPath(int idx) const {
    ChessDataPtr token = GetChess(idx);
    if (!token || !road.HasCell(token->pos.y - 1)) return -1;
    return token->pos.y - 1;
}

ChessDataPtr SnakeChessMgr::GetChess(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(csDatas.size())) return nullptr;
    return csDatas[static_cast<std::size_t>(idx)];
}

void SnakeChessMgr::CountFinish(int idx) {
    // A seat is listed once, at its first arrival, which keeps the finishing order.
    if (std::find(winPlayers.begin(), winPlayers.end(), idx) == winPlayers.end()) winPlayers.push_back(idx);
}
