/*
 * Judges moves by reading the shared board. CheckIsWin needs the mark already written, since three
 * empty cells also count as equal.
 */
#include "games/board/sharp/SharpChessRule.h"

bool SharpChessRule::CheckCanDo(const CubeChessControl& move) const {
    // The range test comes first because GetTypeFromPos answers 0 outside the board too.
    return zone && zone->IsInZone(move.x, move.y) && zone->GetTypeFromPos(move.x, move.y) == 0;
}

bool SharpChessRule::CheckIsWin(const CubeChessControl& move) const {
    return CheckHengLine(move.x, move.y) || CheckShuLine(move.x, move.y) || CheXieHeng(move.x, move.y);
}

bool SharpChessRule::CheckHengLine(int x, int y) const {
    // From x = 1 the other two are 2 and 0.
    const int x1 = GetNextOffset(x);
    const int x2 = GetNextOffset(x1);
    return Same(At(x, y), At(x1, y), At(x2, y));
}

bool SharpChessRule::CheckShuLine(int x, int y) const {
    const int y1 = GetNextOffset(y);
    const int y2 = GetNextOffset(y1);
    return Same(At(x, y), At(x, y1), At(x, y2));
}

bool SharpChessRule::CheXieHeng(int x, int y) const {
    if (x == y && Same(At(0, 0), At(1, 1), At(2, 2))) return true;
    return x + y == 2 && Same(At(0, 2), At(1, 1), At(2, 0));
}
