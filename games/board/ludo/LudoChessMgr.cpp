/*
 * Keeps the piece positions of each seat and turns moves into events. GetCanMoveChess offers the
 * candidates, then Move changes the position and raises OnMove with the cells to walk. After the
 * walk CheckJumpOrStop raises OnJump, and must be called again after that landing, or OnStop,
 * which ends the chain. Positions change before OnMove and OnJump are raised, so handlers see
 * where the piece ends, not where it began. Captures happen only when EatChesses is called.
 */
#include "games/board/ludo/LudoChessMgr.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

void LudoChessMgr::Init(ChessRoadData ring, std::vector<ChessRoadData> seatRoads, std::vector<int> seatPlayers,
                        std::vector<int> continueRollDiceIdx) {
    commonRoad = std::move(ring);
    ContinueRollDiceIdx = std::move(continueRollDiceIdx);
    Replay(std::move(seatRoads), std::move(seatPlayers));
}

// Creates new piece records instead of resetting the old ones, so pointers kept from an earlier
// game no longer refer to pieces in play. The finishing counts are left alone; DoRestart clears
// them first.
void LudoChessMgr::Replay(std::vector<ChessRoadData> seatRoads, std::vector<int> seatPlayers) {
    roads = std::move(seatRoads);
    players = std::move(seatPlayers);
    csDatas.clear();
    for (int seat = 0; seat < static_cast<int>(players.size()); ++seat) {
        if (players[static_cast<std::size_t>(seat)] == 0) continue;
        // Such a seat still gets its pieces, but they find no path because GetRoad returns null.
        if (!GetRoad(seat)) engine::LogError(engine::Concat("LudoChessMgr: seat ", seat, " plays without a road"));
        auto& pieces = csDatas[seat];
        for (int inner = 0; inner < kChessesPerSeat; ++inner) {
            auto piece = std::make_shared<ChessData>();
            piece->group = seat;
            piece->groupInnerIdx = inner;
            piece->pos = {1, 0};
            pieces.push_back(std::move(piece));
        }
    }
}

void LudoChessMgr::DoRestart() {
    winPlayers.clear();
    winChesses.clear();
    for (int seat = 0; seat < kSeats; ++seat) winChesses[seat] = 0;
    jumpsInARow_ = 0;
    // Replay takes its arguments by value, so both lists are moved out completely before they are
    // moved back into the same members.
    Replay(std::move(roads), std::move(players));
}

int LudoChessMgr::GetWinChessCount(int seat) const {
    auto it = winChesses.find(seat);
    return it == winChesses.end() ? 0 : it->second;
}

int LudoChessMgr::GetCommonRoadPosIdx(int seat, int pos) const {
    const ChessRoadData* road = GetRoad(seat);
    return road ? road->GetRingIndex(pos) : -1;
}

std::optional<std::vector<int>> LudoChessMgr::GetStepPaths(int seat, int inner, int step) const {
    ChessDataPtr piece = GetChess(seat, inner);
    const ChessRoadData* road = GetRoad(seat);
    if (!piece || !road) return std::nullopt;
    // On a road of 50 cells, a piece at 46 with step 4 reaches 50 over cells 46 to 49. Step 5
    // gives none, as GetRoadPath refuses to pass the end.
    const int target = piece->pos.y + step;
    if (target != road->cellCount && OwnChessOn(seat, target, piece)) return std::nullopt;
    return road->GetRoadPath(piece->pos.y - 1, step, true);
}

std::vector<ChessDataPtr> LudoChessMgr::GetCanMoveChess(int seat, int face) const {
    std::vector<ChessDataPtr> out;
    auto it = csDatas.find(seat);
    if (it == csDatas.end()) return out;
    for (const auto& piece : it->second) {
        const int step = GetStep(piece, face);
        if (step > 0 && GetStepPaths(seat, piece->groupInnerIdx, step)) out.push_back(piece);
    }
    return out;
}

int LudoChessMgr::GetStep(const ChessDataPtr& piece, int face) const {
    if (!piece || face < 1) return 0;
    // The list holds face - 1: with 5 in it, a six takes a base piece to position 1 and any other
    // face gives 0.
    if (IsInCoreBuilder(piece->pos.y)) return IsContinueDice(face - 1) ? 1 : 0;
    return face;
}

void LudoChessMgr::Move(int seat, int inner, int step) {
    ChessDataPtr piece = GetChess(seat, inner);
    if (!piece) {
        engine::LogError(engine::Concat("LudoChessMgr: Move of a missing piece ", seat, "/", inner));
        return;
    }
    // The jump count covers one move and its chain, so it starts again here.
    jumpsInARow_ = 0;
    // The path must be taken before the position changes, because GetStepPaths starts from the
    // current one.
    std::optional<std::vector<int>> path = GetStepPaths(seat, inner, step);
    if (!path) {
        OnStop.Invoke(piece);
        return;
    }
    piece->pos.y += step;
    // A finished piece has no path for a further step, so another Move cannot count it twice.
    if (IsFinishPoint(seat, piece->pos.y)) CountFinish(seat);
    OnMove.Invoke(piece, *path);
}

void LudoChessMgr::CheckJumpOrStop(int seat, int inner) {
    ChessDataPtr piece = GetChess(seat, inner);
    if (!piece) {
        engine::LogError(engine::Concat("LudoChessMgr: CheckJumpOrStop of a missing piece ", seat, "/", inner));
        return;
    }
    const ChessRoadData* road = GetRoad(seat);
    // A finished piece stays where it is.
    const int cell = road && !IsFinishPoint(seat, piece->pos.y) ? road->GetCurCanJump(piece->pos.y) : -1;
    if (cell < 0) {
        OnStop.Invoke(piece);
        return;
    }
    // The end is a position and the value sent with OnJump is a cell: for a jump from 9 to 13, 13
    // is stored and 12 is raised.
    const int end = road->GetCurJumpPos(piece->pos.y);
    if (!IsFinishPoint(seat, end) && OwnChessOn(seat, end, piece)) {
        OnStop.Invoke(piece);
        return;
    }
    // With two jumps, 5 to 9 and 9 to 5, a piece landing on 5 jumps twice; the third attempt
    // exceeds the list size and it rests on 5. Without this the window would be sent round
    // forever.
    if (road->IsJumpCycle(++jumpsInARow_)) {
        engine::LogError(engine::Concat("LudoChessMgr: the jumps of seat ", seat, "'s road run in a cycle at ",
                                        piece->pos.y, "; the piece stops there"));
        OnStop.Invoke(piece);
        return;
    }
    piece->pos.y = end;
    if (IsFinishPoint(seat, end)) CountFinish(seat);
    OnJump.Invoke(piece, cell);
}

std::vector<ChessDataPtr> LudoChessMgr::EatChesses(int seat, int inner) {
    std::vector<ChessDataPtr> eaten;
    ChessDataPtr piece = GetChess(seat, inner);
    if (!piece) return eaten;
    const int ring = GetCommonRoadPosIdx(seat, piece->pos.y);
    // A negative index must end the search here, since pieces in their bases also have -1 and
    // would match.
    if (ring < 0) return eaten;
    for (auto& [other, pieces] : csDatas) {
        if (other == seat) continue;
        for (const auto& p : pieces) {
            // Positions of different seats cannot be compared directly, so the shared ring index
            // decides.
            if (GetCommonRoadPosIdx(other, p->pos.y) != ring) continue;
            // No event is raised for a captured piece; the caller learns of it only from the
            // returned list.
            p->pos.y = 0;
            eaten.push_back(p);
        }
    }
    return eaten;
}

bool LudoChessMgr::IsFinishPoint(int seat, int pos) const {
    const ChessRoadData* road = GetRoad(seat);
    // Without a road no position counts as final.
    return road && pos == road->cellCount;
}

bool LudoChessMgr::IsFinish(int seat, int inner) const {
    ChessDataPtr piece = GetChess(seat, inner);
    return piece && IsFinishPoint(seat, piece->pos.y);
}

bool LudoChessMgr::HasChessOnRoad(int seat) const {
    auto it = csDatas.find(seat);
    if (it == csDatas.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const ChessDataPtr& p) {
        return !IsInCoreBuilder(p->pos.y) && !IsFinishPoint(seat, p->pos.y);
    });
}

bool LudoChessMgr::IsContinueDice(int diceIdx) const {
    return std::find(ContinueRollDiceIdx.begin(), ContinueRollDiceIdx.end(), diceIdx) != ContinueRollDiceIdx.end();
}

void LudoChessMgr::ReFillCoreBuilder(int seat, int inner) {
    // Changes the position only: no event is raised and winChesses stays as it is.
    if (ChessDataPtr piece = GetChess(seat, inner)) piece->pos.y = 0;
}

int LudoChessMgr::GetPath(int seat, int inner) const {
    ChessDataPtr piece = GetChess(seat, inner);
    const ChessRoadData* road = GetRoad(seat);
    // Position 0 becomes cell -1, which HasCell rejects; a finished piece still gives the last
    // cell.
    if (!piece || !road || !road->HasCell(piece->pos.y - 1)) return -1;
    return piece->pos.y - 1;
}

ChessDataPtr LudoChessMgr::GetChess(int seat, int inner) const {
    // Uses find rather than indexing, so asking about a seat that does not play adds no entry for
    // it.
    auto it = csDatas.find(seat);
    if (it == csDatas.end() || inner < 0 || inner >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(inner)];
}

const ChessRoadData* LudoChessMgr::GetRoad(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(roads.size())) return nullptr;
    // The pointer leads into roads and must not be kept once Replay replaces that list.
    return &roads[static_cast<std::size_t>(seat)];
}

bool LudoChessMgr::OwnChessOn(int seat, int pos, const ChessDataPtr& except) const {
    auto it = csDatas.find(seat);
    if (it == csDatas.end()) return false;
    // The moving piece is left out by pointer, so it never blocks itself.
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const ChessDataPtr& p) { return p != except && p->pos.y == pos; });
}

void LudoChessMgr::CountFinish(int seat) {
    // The count passes 3 with the fourth piece, and the search keeps a seat from entering the
    // finishing order twice.
    if (++winChesses[seat] > kChessesPerSeat - 1 &&
        std::find(winPlayers.begin(), winPlayers.end(), seat) == winPlayers.end())
        winPlayers.push_back(seat);
}
