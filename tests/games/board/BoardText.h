#pragma once
// Animal-chess boards drawn as text: four rows of four cells, ".." an empty cell, else a side and an animal:
// "A" side 0, "B" side 1, upper case face up, lower case face down ("B8" a face-up elephant of side 1, "a1" a
// face-down rat of side 0). Pieces not drawn are taken.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/animalchess/DouShouQiMgr.h"

namespace board_text {

using Rows = std::array<std::string_view, 4>;

// The piece of a side and animal, alive or not.
inline DouShouQiDataPtr Piece(const DouShouQiMgr& mgr, int side, int num) {
    return std::static_pointer_cast<DouShouQiData>(
        mgr.chessesOrigin.at(static_cast<std::size_t>((num - 1) * 2 + side)));
}

inline std::shared_ptr<DouShouQiMgr> FromText(const Rows& rows) {
    auto mgr = std::make_shared<DouShouQiMgr>();
    mgr->Init(4, 4, DouShouQiMgr::CreateChesses());
    std::vector<bool> placed(16, false);
    for (int y = 0; y < 4; ++y) {
        std::istringstream cells{std::string(rows[static_cast<std::size_t>(y)])};
        std::string cell;
        for (int x = 0; x < 4; ++x) {
            cells >> cell;
            EXPECT_EQ(cell.size(), 2u) << "row " << y << ": " << rows[static_cast<std::size_t>(y)];
            if (cell.size() != 2 || cell == "..") continue;
            const bool up = cell[0] == 'A' || cell[0] == 'B';
            const int side = (cell[0] == 'B' || cell[0] == 'b') ? 1 : 0;
            const int num = cell[1] - '0';
            const int index = (num - 1) * 2 + side;
            EXPECT_FALSE(placed[static_cast<std::size_t>(index)]) << cell << " drawn twice";
            placed[static_cast<std::size_t>(index)] = true;
            DouShouQiDataPtr p = Piece(*mgr, side, num);
            p->pos = {x, y};
            p->isHide = !up;
        }
    }
    for (std::size_t i = 0; i < 16; ++i) {
        const ChessDataPtr& p = mgr->chessesOrigin[i];
        p->isDead = !placed[i];
        (placed[i] ? mgr->chessAlive : mgr->chessDead).push_back(p);
    }
    return mgr;
}

inline std::string ToText(const DouShouQiMgr& mgr) {
    std::string out;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            auto p = mgr.GetChessByPos<DouShouQiData>({x, y});
            std::string cell = "..";
            if (p) {
                cell[0] = static_cast<char>(p->group == 0 ? (p->isHide ? 'a' : 'A') : (p->isHide ? 'b' : 'B'));
                cell[1] = static_cast<char>('0' + p->num);
            }
            out += cell + (x < 3 ? " " : "\n");
        }
    }
    return out;
}

}  // namespace board_text
