#pragma once
// The animal-chess rules on a 4 x 4 board: sixteen pieces, eight animals a side, dealt face down; a turn flips
// a piece or moves a face-up one a step. The food chain decides captures, and the rat takes the elephant.
// The window inits it with CreateChesses and calls Restart before every game.

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "games/board/animalchess/DouShouQiData.h"
#include "games/board/common/ChessDataMgr.h"

class DouShouQiMgr : public ChessDataMgr {
public:
    // Normal deals face down and the first flip gives the sides; ShowCard deals face up.
    enum class GameType { Normal = 0, ShowCard = 1 };

    static constexpr int kSide = 4;
    static constexpr int kRat = 1;
    static constexpr int kElephant = 8;
    // The localisation keys of the animals' names, by num.
    static constexpr std::array<std::string_view, 9> animals{"", "鼠", "猫", "狗", "狼", "豹", "虎", "狮", "象"};
    // What the launcher passes.
    static inline GameType gameType_world = GameType::Normal;

    GameType gameType = GameType::Normal;
    std::vector<DouShouQiDataPtr> unOpens;
    // After a piece was turned face up.
    engine::Event<const DouShouQiDataPtr&> OnOpenChess;

    // The sixteen pieces in the order the window lays them out: for each animal, side 0 then side 1.
    static std::vector<ChessDataPtr> CreateChesses();

    void SetType(GameType type) { gameType = type; }
    // The alive face-down pieces of both sides in chessAlive order (the reusable unOpens).
    const std::vector<DouShouQiDataPtr>& GetUnOpenChesses();
    // The side's alive face-up pieces in chessAlive order (the side's list in cs, shared with
    // GetGroupChessesAlive).
    const std::vector<ChessDataPtr>& GetGroupChessesAliveNoHide(int group);
    // Turns a face-down piece face up; nothing for a missing or face-up piece.
    void OpenChess(const ChessDataPtr& piece);
    // Cell p of the board in row-major order.
    ChessPosition getPosByPosInt(int p) const { return {p % kSide, p / kSide}; }

    // Alive and face up.
    bool IsCanUse(const ChessDataPtr& piece) const override;
    // Neither face down, different sides; the rat takes the elephant and the rat only; the elephant never
    // takes the rat; otherwise a rank at least the other's (equal animals take each other).
    bool CanEat(const ChessDataPtr& a, const ChessDataPtr& b) const override;

    static bool IsHide(const ChessDataPtr& piece);

protected:
    // Every piece alive on a cell of its own drawn by the shared shuffle, face down in Normal.
    void DoRestart() override;
};
