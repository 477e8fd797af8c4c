#pragma once
// An animal-chess window's board drawn as text (BoardText.h) and put on the window's own rules before its
// first turn, seat 1 on side side0, and the paths of its rows: the piece row of a cell as dealt or arranged
// ("chess7"), the cell rows ("cell12").

#include <sstream>
#include <string>

#include "games/board/animalchess/AnimalChessWindow.h"
#include "tests/games/board/BoardText.h"

namespace window_board {

constexpr const char* kWin = "animalchesswindow";

inline std::string Piece(int cell) { return std::string(kWin) + "/center/chess/list/chess" + std::to_string(cell); }
inline std::string Cell(int cell) { return std::string(kWin) + "/center/chess/listNull/cell" + std::to_string(cell); }

inline void Arrange(AnimalChessWindow* w, const board_text::Rows& rows, int side0 = 0) {
    DouShouQiMgr& mgr = *w->chessMgr;
    std::vector<bool> placed(16, false);
    for (int y = 0; y < 4; ++y) {
        std::istringstream cells{std::string(rows[static_cast<std::size_t>(y)])};
        std::string cell;
        for (int x = 0; x < 4; ++x) {
            cells >> cell;
            if (cell == "..") continue;
            const int side = (cell[0] == 'B' || cell[0] == 'b') ? 1 : 0;
            const int num = cell[1] - '0';
            DouShouQiDataPtr p = board_text::Piece(mgr, side, num);
            placed[static_cast<std::size_t>((num - 1) * 2 + side)] = true;
            p->pos = {x, y};
            p->isHide = cell[0] == 'a' || cell[0] == 'b';
        }
    }
    mgr.chessAlive.clear();
    mgr.chessDead.clear();
    for (std::size_t i = 0; i < 16; ++i) {
        const ChessDataPtr& p = mgr.chessesOrigin[i];
        p->isDead = !placed[i];
        (placed[i] ? mgr.chessAlive : mgr.chessDead).push_back(p);
    }
    w->dataMgr.SetGroupByShowCard(side0);
    w->FillBoard();
}

}  // namespace window_board
