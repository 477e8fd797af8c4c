/*
 * Builds a ten-by-ten board as one tree: a road node with a tile for each position, then an art
 * node with the ladder and snake pictures. CentreOf turns a position into coordinates and serves
 * both, so tiles and pictures line up. Positions count from 1 throughout, and the numbers of the
 * special cells go into the road component unchanged, since they already are road positions.
 */
#include "SnakeBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kCell = 56;
constexpr double kTile = 54;

bool StartsAt(const std::vector<SnakeBoard::Jump>& jumps, int pos) {
    return std::any_of(jumps.begin(), jumps.end(), [pos](const SnakeBoard::Jump& j) { return j.from == pos; });
}

// Board units of the centre of position pos.
std::pair<double, double> CentreOf(int pos) {
    // Odd rows are mirrored so the road turns back at each edge: position 10 is at column 9 of row
    // 0, and 11 at column 9 of row 1, directly above it.
    const int row = (pos - 1) / SnakeBoard::kW;
    int col = (pos - 1) % SnakeBoard::kW;
    if (row % 2 == 1) col = SnakeBoard::kW - 1 - col;
    return {(col - 4.5) * kCell, (row - 4.5) * kCell};
}

// A picture whose top points from position `bottom` to position `top`, reaching a little into both cells.
Json Span(const std::string& name, int bottom, int top, const std::string& sprite, double width) {
    auto [x0, y0] = CentreOf(bottom);
    auto [x1, y1] = CentreOf(top);
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // Half a cell of extra length puts each end a quarter cell, 14 units, past its centre.
    const double length = std::hypot(dx, dy) + kCell * 0.5;
    // Measured anticlockwise from straight up. From 4 to 25, dx = 56 and dy = 112, which gives
    // about -26.6, a lean to the right.
    const double degrees = std::atan2(-dx, dy) * 180.0 / M_PI;
    return BoardJson::Picture(name, (x0 + x1) / 2, (y0 + y1) / 2, width, std::round(length), sprite, degrees);
}

bool Has(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

Json SnakeBoard::Build(const std::string& name, const Specials& specials) {
    Json root = BoardJson::Object(name, 0, 0, kW * kCell + 16, kW * kCell + 16);
    BoardJson::AddComponent(root, Json{{"type", "Image"}, {"color", "#F3C98B"}, {"raycastTarget", false}});

    Json road = BoardJson::Object("road", 0, 0, kW * kCell, kW * kCell);
    Json grids = Json::array();
    for (int pos = 1; pos <= kCells; ++pos) {
        const int row = (pos - 1) / kW;
        int col = (pos - 1) % kW;
        // Must fold like CentreOf, or 10 and 11, which touch, would get the same tint.
        if (row % 2 == 1) col = kW - 1 - col;
        const char* color = (row + col) % 2 == 0 ? "#FFF7E8" : "#FFFFFF";
        // Later matches overwrite earlier ones, so again beats stop, stop beats snake and snake
        // beats ladder.
        if (StartsAt(specials.ladders, pos)) color = "#7ED957";
        if (StartsAt(specials.snakes, pos)) color = "#FF6F6F";
        if (Has(specials.stops, pos)) color = "#6B4226";
        if (Has(specials.agains, pos)) color = "#FFD84D";
        const std::string cell = "c" + std::to_string(pos);
        auto [x, y] = CentreOf(pos);
        BoardJson::AddChild(road, BoardJson::Tile(cell, x, y, kTile, color));
        grids.push_back("road/" + cell);
    }
    Json jumps = Json::array();
    for (const auto* list : {&specials.ladders, &specials.snakes})
        for (const Jump& j : *list) jumps.push_back(Json{{"x", j.from}, {"y", j.to}});
    BoardJson::AddComponent(road, Json{{"type", "ChessRoad"},
                                       {"maxDice", 6},
                                       {"w", kW},
                                       {"grids", grids},
                                       {"jumpPaths", jumps},
                                       {"stopPaths", specials.stops},
                                       {"againPaths", specials.agains},
                                       {"parentOffset", {0, 0, 0}}});
    BoardJson::AddChild(root, std::move(road));

    // Ladders climb from their foot, snakes hang from their head; drawn over the cells, beneath the tokens.
    Json art = BoardJson::Object("art", 0, 0, kW * kCell, kW * kCell);
    int n = 0;
    for (const Jump& j : specials.ladders)
        BoardJson::AddChild(art, Span("ladder" + std::to_string(n++), j.from, j.to, "pic/race/ladder", 34));
    n = 0;
    // The ends are swapped because a snake starts at its head: {27, 5} gives bottom 5 and top 27.
    for (const Jump& j : specials.snakes)
        BoardJson::AddChild(art, Span("snake" + std::to_string(n++), j.to, j.from, "pic/race/snake", 40));
    BoardJson::AddChild(root, std::move(art));
    return root;
}
