/*
 * Turns a set of special ring cells into the layout tree of a four-seat board. Build adds the
 * bases, the ring, the home stretches, the centre tile and the roads to one root, and the parts
 * refer to each other by path strings, so a node name and the paths that spell it must change
 * together. RingCell and At give each ring cell its place, while SeatPos translates a ring index
 * into a position on one seat's road.
 */
#include "LudoBoard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double kCell = 38;
constexpr double kTile = 36;
constexpr std::array<const char*, 4> kSeatColor{"#FF6F6F", "#7ED957", "#FFD84D", "#5BB8FF"};
constexpr const char* kRingColor = "#FFFFFF";
constexpr const char* kJumpColor = "#B38CFF";
constexpr const char* kStopColor = "#6B4226";
constexpr const char* kAgainColor = "#F3C98B";

// Board units of grid cell (col, row), row 0 at the top.
std::pair<double, double> At(double col, double row) {
    // Cell (7, 7) is the origin and y grows upwards, so cell (1, 7) lands at (-228, 0). The
    // arguments are doubles because a base centre such as 2.5 falls between two cells.
    return {(col - 7) * kCell, (7 - row) * kCell};
}

bool Has(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string Path(const std::string& a, const std::string& b) {
    return a + "/" + b;
}

}  // namespace

std::pair<int, int> LudoBoard::RingCell(int i) {
    // The ring clockwise from the left arm's top row: each arm contributes 6 + 6 cells and its end cell.
    if (i < 6) return {i, 6};
    // Up the left side of the top arm: 6 gives (6, 5) and 11 gives (6, 0). The step from 5 to 6 is
    // diagonal, (5, 6) to (6, 5), so the ring never uses cell (6, 6).
    if (i < 12) return {6, 11 - i};
    if (i == 12) return {7, 0};
    if (i < 19) return {8, i - 13};
    if (i < 25) return {i - 10, 6};
    if (i == 25) return {14, 7};
    if (i < 32) return {40 - i, 8};
    if (i < 38) return {8, i - 23};
    if (i == 38) return {7, 14};
    if (i < 45) return {6, 53 - i};
    if (i < 51) return {50 - i, 8};
    return {0, 7};
}

int LudoBoard::SeatPos(int seat, int ring) {
    const int start = 13 * seat + 1;
    // Adding kRing keeps the dividend from going negative: for seat 3, which starts on 40, ring
    // cell 0 gives (0 - 40 + 52) % 52 + 1 = 13. The cell just before the start comes out as 52 and
    // is returned as 0, because the road turns into the home stretch one cell earlier.
    const int pos = (ring - start + kRing) % kRing + 1;
    return pos <= kRing - 1 ? pos : 0;
}

Json LudoBoard::Build(const std::string& name, const Specials& specials) {
    Json root = BoardJson::Object(name, 0, 0, 15 * kCell, 15 * kCell);
    BoardJson::AddComponent(root, Json{{"type", "Image"}, {"color", "#FFF7E8"}, {"raycastTarget", false}});

    // Home stretch cells of each seat, from the ring inwards; the last one is the final cell.
    constexpr std::array<std::pair<int, int>, 4> kHomeStep{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    constexpr std::array<std::pair<int, int>, 4> kHomeFirst{{{1, 7}, {7, 1}, {13, 7}, {7, 13}}};
    constexpr std::array<std::pair<double, double>, 4> kBaseCentre{{{2.5, 2.5}, {11.5, 2.5}, {11.5, 11.5}, {2.5, 11.5}}};

    Json bases = BoardJson::Object("bases", 0, 0, 15 * kCell, 15 * kCell);
    for (int s = 0; s < kSeats; ++s) {
        const std::string baseName = "base" + std::to_string(s);
        auto [bx, by] = At(kBaseCentre[s].first, kBaseCentre[s].second);
        Json base = BoardJson::Tile(baseName, bx, by, 6 * kCell - 4, kSeatColor[s]);
        Json poses = Json::array();
        for (int k = 0; k < 4; ++k) {
            const std::string slot = "s" + std::to_string(k);
            // Slots run top left, top right, bottom left, bottom right, as offsets from the base's
            // own centre.
            BoardJson::AddChild(base, BoardJson::Tile(slot, (k % 2 ? 1 : -1) * kCell, (k < 2 ? 1 : -1) * kCell,
                                                      kCell + 4, "#FFFFFF"));
            poses.push_back(Path(Path("bases", baseName), slot));
        }
        BoardJson::AddComponent(base, Json{{"type", "LudoCoreBulider"}, {"poses", poses}});
        BoardJson::AddChild(bases, std::move(base));
    }
    BoardJson::AddChild(root, std::move(bases));

    std::vector<int> jumpStarts;
    for (const auto& j : specials.jumps) jumpStarts.push_back(j.from);
    Json ring = BoardJson::Object("ring", 0, 0, 15 * kCell, 15 * kCell);
    Json ringGrids = Json::array();
    for (int i = 0; i < kRing; ++i) {
        const char* color = kRingColor;
        // 1, 14, 27 and 40 are the start cells, and i / 13 is then the seat.
        if (i % 13 == 1) color = kSeatColor[static_cast<std::size_t>(i / 13)];
        // Later tests win: a cell that is both a jump start and an again cell gets the again
        // colour. Only the start of a jump is tinted, not its target.
        if (Has(jumpStarts, i)) color = kJumpColor;
        if (Has(specials.stops, i)) color = kStopColor;
        if (Has(specials.agains, i)) color = kAgainColor;
        auto [col, row] = RingCell(i);
        auto [x, y] = At(col, row);
        const std::string cell = "c" + std::to_string(i);
        BoardJson::AddChild(ring, BoardJson::Tile(cell, x, y, kTile, color));
        ringGrids.push_back(Path("ring", cell));
    }
    Json roadPaths = Json::array();
    for (int s = 0; s < kSeats; ++s) roadPaths.push_back(Path("roads", "road" + std::to_string(s)));
    BoardJson::AddComponent(ring, Json{{"type", "LudoCommonRoad"},
                                       {"grids", ringGrids},
                                       {"parentOffset", {0, 0, 0}},
                                       {"maxDice", 6},
                                       {"roads", roadPaths}});
    BoardJson::AddChild(root, std::move(ring));

    Json homes = BoardJson::Object("homes", 0, 0, 15 * kCell, 15 * kCell);
    for (int s = 0; s < kSeats; ++s) {
        const std::string homeName = "home" + std::to_string(s);
        Json home = BoardJson::Object(homeName, 0, 0, 15 * kCell, 15 * kCell);
        for (int k = 0; k < kHome; ++k) {
            // Seat 0 runs from (1, 7) to (6, 7), one cell short of the centre tile at (7, 7).
            auto [x, y] = At(kHomeFirst[s].first + k * kHomeStep[s].first, kHomeFirst[s].second + k * kHomeStep[s].second);
            Json cell = BoardJson::Tile("h" + std::to_string(k), x, y, kTile, kSeatColor[s]);
            if (k == kHome - 1) {
                const std::string txt = Path(Path(Path("homes", homeName), "h" + std::to_string(k)), "txt");
                BoardJson::AddComponent(cell, Json{{"type", "LudoFinalPoint"}, {"txt", txt}, {"num", 0}});
                Json label = BoardJson::Object("txt", 0, 0, kTile, kTile);
                BoardJson::AddComponent(label, Json{{"type", "Text"},
                                                    {"fontSize", 26},
                                                    {"color", "#6B4226"},
                                                    {"alignment", "MiddleCenter"},
                                                    {"raycastTarget", false}});
                BoardJson::AddChild(cell, std::move(label));
            }
            BoardJson::AddChild(home, std::move(cell));
        }
        BoardJson::AddChild(homes, std::move(home));
    }
    BoardJson::AddChild(root, std::move(homes));
    BoardJson::AddChild(root, BoardJson::Tile("centre", 0, 0, kTile, "#F3C98B"));

    Json roads = BoardJson::Object("roads", 0, 0, 0, 0);
    for (int s = 0; s < kSeats; ++s) {
        Json grids = Json::array();
        // Entry p - 1 holds road position p, the inverse of SeatPos. The modulo carries seat 3
        // past the end of the ring: p = 13 gives 52 % 52, cell c0. The six home cells follow,
        // making 57 entries.
        for (int p = 1; p < kRing; ++p) grids.push_back(Path("ring", "c" + std::to_string((13 * s + p) % kRing)));
        const std::string homeName = Path("homes", "home" + std::to_string(s));
        for (int k = 0; k < kHome; ++k) grids.push_back(Path(homeName, "h" + std::to_string(k)));

        Json jumps = Json::array();
        for (const auto& j : specials.jumps) {
            // A jump is dropped for a seat when either end is off its road or it would run
            // backwards. A jump from 50 to 2 is kept for seat 1 as 37 to 41, but dropped for seat
            // 0, where it would be 50 to 2.
            const int from = SeatPos(s, j.from), to = SeatPos(s, j.to);
            if (from > 0 && to > from) jumps.push_back(Json{{"x", from}, {"y", to}});
        }
        // Ring cell 24 becomes 24 for seat 0 and 11 for seat 1; cells off the seat's road are left
        // out.
        auto positions = [s](const std::vector<int>& ringCells) {
            Json out = Json::array();
            for (int i : ringCells)
                if (int p = SeatPos(s, i); p > 0) out.push_back(p);
            return out;
        };
        Json road = BoardJson::Object("road" + std::to_string(s), 0, 0, 0, 0);
        BoardJson::AddComponent(road, Json{{"type", "LudoChessRoad"},
                                           {"maxDice", 6},
                                           {"grids", grids},
                                           {"jumpPaths", jumps},
                                           {"stopPaths", positions(specials.stops)},
                                           {"againPaths", positions(specials.agains)},
                                           {"coreBuilder", Path("bases", "base" + std::to_string(s))},
                                           {"finalPoint", Path(homeName, "h" + std::to_string(kHome - 1))}});
        BoardJson::AddChild(roads, std::move(road));
    }
    BoardJson::AddChild(root, std::move(roads));
    return root;
}
