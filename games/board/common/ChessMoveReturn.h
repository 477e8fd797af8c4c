#pragma once
// The answer of the movement queries: whether the chosen cell is safe, dangerous, or there is no way at all.

#include <optional>

#include "games/board/common/ChessPosition.h"

struct ChessMoveReturn {
    static constexpr int SAFE = 0;
    static constexpr int DANGER = 1;
    static constexpr int NO_WAY = 2;

    int retType = NO_WAY;
    // None with NO_WAY.
    std::optional<ChessPosition> movePos;

    bool IsSafe() const { return retType == SAFE; }
    bool IsDanger() const { return retType == DANGER; }
    bool IsNoWay() const { return retType == NO_WAY; }
};
