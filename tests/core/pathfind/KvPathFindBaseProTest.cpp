/*
 * Draws small grids as text, runs path searches on them and compares the cells and log messages
 * that come out. The fixture turns a picture into a MapData and swaps the log sink for a list of
 * strings, so a refused search is recognised by its message as well as by its missing answer. Each
 * search test builds a finder, gives it a map with SetMapController and only then asks for paths,
 * rings or neighbours. Coordinates are (x,y) with y growing upward, and paths are listed from the
 * end back to the start. The later tests check MapData cells, node text and hill heights without a
 * search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/pathfind/KvPathFindBasePro.h"
#include "core/pathfind/KvPathLog.h"
#include "core/pathfind/MapData.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Collects what the finder reports instead of sending it to the engine log.
class PathFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so it must not stay installed after the fixture is gone;
        // TearDown replaces it with an empty one. The view is copied into a string because its
        // text need not last beyond the call.
        KvPathLog::SetSink([this](KvPathLog::Level, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override { KvPathLog::SetSink({}); }

    // Matches any part of a message among everything collected since the list was last emptied.
    bool Logged(std::string_view text) const {
        for (const auto& m : logged)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    // Rows of the picture from the top line down, so the grid reads as drawn: '#' walls, '.' floor.
    static std::shared_ptr<MapData> Map(std::vector<std::string> picture) {
        std::vector<std::vector<int>> data(picture.size());
        for (std::size_t i = 0; i < picture.size(); ++i) {
            auto& line = data[picture.size() - 1 - i];
            for (char c : picture[i]) line.push_back(c == '#' ? MapData::TYPE_NO_WALK : MapData::TYPE_WALK);
        }
        auto map = std::make_shared<MapData>();
        map->SetData(std::move(data));
        return map;
    }

    // Reduces nodes to coordinates, so the tests compare positions and their order rather than
    // pointers.
    static Cells CellsOf(const std::vector<KvPathBase*>& nodes) {
        Cells out;
        for (auto* n : nodes) out.emplace_back(n->x, n->y);
        return out;
    }

    std::vector<std::string> logged;
};

// No walls at all, so only the costs and the order of the directions shape a path here.
const std::vector<std::string> kOpen5 = {".....", ".....", ".....", ".....", "....."};

TEST_F(PathFindTest, StraightPathIsAnsweredEndFirst) {
    KvPathFindBasePro finder(false);
    finder.SetMapController(Map(kOpen5), 0, 0);
    KvPathBase start(0, 0), end(2, 0);
    auto path = finder.FindPaths(&start, &end);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(CellsOf(*path), (Cells{{2, 0}, {1, 0}, {0, 0}}));
}

// Read from the back, the expected path goes up to (0,1), then right to (1,1). There one step up
// and one step right remain, a tie again, so it goes up to (1,2) before the last step right.
TEST_F(PathFindTest, EqualCostsGoToTheLaterDirectionsFirst) {
    // From (0,0) up and right cost the same; the neighbour list is opened from its end, so "up" wins.
    KvPathFindBasePro finder(false);
    finder.SetMapController(Map(kOpen5), 0, 0);
    KvPathBase start(0, 0), end(2, 2);
    auto path = finder.FindPaths(&start, &end);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(CellsOf(*path), (Cells{{2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}));
}

TEST_F(PathFindTest, TrivialAndRefusedSearches) {
    KvPathFindBasePro finder(false);
    finder.SetMapController(Map({"#...."}), 0, 0);
    KvPathBase a(2, 0), wall(0, 0), b(4, 0);

    // Start and end in one cell is a successful search with nothing to walk: the optional holds an
    // empty list. A null end point or a walled start gives no list at all, so callers must tell
    // the two apart.
    auto same = finder.FindPaths(&a, &a);
    ASSERT_TRUE(same.has_value());
    EXPECT_TRUE(same->empty());
    EXPECT_FALSE(finder.FindPaths(nullptr, &a).has_value());
    EXPECT_FALSE(finder.FindPaths(&a, nullptr).has_value());

    EXPECT_FALSE(finder.FindPaths(&wall, &b).has_value());
    EXPECT_TRUE(Logged("start_pos can not walk!!!"));
}

// The end (4,0) is a wall in both pictures. In the second one (3,0) is a wall too, so the
// replacement moves on to (2,0). The path then ends at the replacement, and the message shows that
// the end was changed.
TEST_F(PathFindTest, UnwalkableEndIsReplacedByTheFirstWalkableCellTowardStart) {
    struct Case {
        std::vector<std::string> picture;
        Cells expected;
    };
    const Case cases[] = {
        {{".....", "....#"}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {{".....", "...##"}, {{2, 0}, {1, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        KvPathFindBasePro finder(false);
        finder.SetMapController(Map(c.picture), 0, 0);
        KvPathBase start(0, 0), end(4, 0);
        // Emptied for each case, otherwise a message from the case before could satisfy the check
        // below.
        logged.clear();
        auto path = finder.FindPaths(&start, &end);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(CellsOf(*path), c.expected);
        EXPECT_TRUE(Logged("end_pos can not walk,find the other pos~~"));
    }
}

// In the first picture both neighbours of (0,0), (1,0) and (0,1), are walls, so the search ends
// without a single step. In the two long rows the wall stands at x = 18 or x = 58, one cell before
// the end, and the search walks up to it and has to come back. The message tells running out of
// cells from running out of budget.
TEST_F(PathFindTest, EnclosedStartAndStepBackBudget) {
    struct Case {
        std::vector<std::string> picture;
        int endX, endY;
        const char* message;
    };
    // A run of 57 cells into a dead end needs more than 50 steps back; one of 17 does not.
    const std::string longRun = std::string(58, '.') + "#.";
    const std::string shortRun = std::string(18, '.') + "#.";
    const Case cases[] = {
        {{"...", "##.", ".#."}, 2, 0, "can not find the path"},
        {{shortRun}, 19, 0, "can not find the path"},
        {{longRun}, 59, 0, "super max step"},
    };
    for (const auto& c : cases) {
        KvPathFindBasePro finder(false);
        finder.SetMapController(Map(c.picture), 0, 0);
        KvPathBase start(0, 0), end(c.endX, c.endY);
        logged.clear();
        EXPECT_FALSE(finder.FindPaths(&start, &end).has_value()) << c.message;
        EXPECT_TRUE(Logged(c.message)) << c.message;
        EXPECT_TRUE(Logged("return prev point=(x=")) << c.message;
    }
}

TEST_F(PathFindTest, DiagonalNeedsAnOpenCellBesideIt) {
    struct Case {
        std::vector<std::string> picture;
        bool diagonal;
    };
    // A step from (0,0) to (1,1) passes the corner between (1,0) and (0,1). One open cell of the
    // two is enough; with both walled the step is refused.
    const Case cases[] = {
        {{"#..", ".#."}, false},  // (1,0) and (0,1) both walls
        {{"#..", "..."}, true},   // (1,0) open
        {{"...", ".#."}, true},   // (0,1) open
    };
    for (const auto& c : cases) {
        KvPathFindBasePro finder(true);
        finder.SetMapController(Map(c.picture), 0, 0);
        // Cells as the picture shows them: line y = 0 is the bottom one.
        KvPathBase a(0, 0), b(1, 1);
        EXPECT_EQ(finder.HasPathToRound(&a, &b), c.diagonal);
        auto path = finder.FindPaths(&a, &b);
        if (c.diagonal) {
            ASSERT_TRUE(path.has_value());
            // Two cells only: the diagonal is taken as one step and not replaced by a detour
            // through the open neighbour.
            EXPECT_EQ(CellsOf(*path), (Cells{{1, 1}, {0, 0}}));
        }
    }
    KvPathFindBasePro finder(true);
    finder.SetMapController(Map({"#..", ".#."}), 0, 0);
    KvPathBase a(0, 0), b(1, 1);
    EXPECT_FALSE(finder.FindPaths(&a, &b).has_value());
}

TEST_F(PathFindTest, RingsAndSafePoints) {
    KvPathFindBasePro finder(false);
    finder.SetMapController(Map(kOpen5), 0, 0);
    struct Ring {
        int x, y, dis;
        Cells expected;
    };
    // The order is part of the result: left column, right column, then the bottom and top cells
    // between them, each from low to high. Cells off the grid drop out, so a corner has three
    // neighbours at distance 1. A negative distance counts as its absolute value, and a centre off
    // the grid gives nothing.
    const Ring rings[] = {
        {2, 2, 0, {{2, 2}}},
        {0, 0, 1, {{1, 0}, {1, 1}, {0, 1}}},
        {2, 2, 1, {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 3}}},
        {2, 2, -1, {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 3}}},
        {4, 4, 1, {{3, 3}, {3, 4}, {4, 3}}},  // no top line past the last grid line
        {2, 2, 3, {}},
        {5, 0, 1, {}},
    };
    for (const auto& r : rings) {
        KvPathBase pos(r.x, r.y);
        EXPECT_EQ(CellsOf(finder.GetRoundPos(&pos, r.dis)), r.expected) << r.x << "," << r.y << " d" << r.dis;
    }
    KvPathBase center(2, 2);
    // The outline of a 5 by 5 square: 25 cells minus the inner 9.
    EXPECT_EQ(finder.GetRoundPos(&center, 2).size(), 16u);
    EXPECT_TRUE(finder.GetRoundPos(nullptr, 1).empty());

    // Safe points: the walls are around (1,1); (3,0) is the only floor within two rings of it.
    KvPathFindBasePro safe(false);
    safe.SetMapController(Map({"#####", "#####", "###..", "#####", "###.#"}), 0, 0);
    struct Safe {
        int x, y, gap;
        bool found;
        int ex, ey;
    };
    // The gap is an exclusive limit on the rings: gap 2 looks at ring 1 only, gap 3 at rings 1 and
    // 2.
    const Safe points[] = {
        {3, 2, 1, true, 3, 2},   // a floor cell answers itself
        {1, 1, 2, false, 0, 0},  // nothing within one ring
        {1, 1, 3, true, 3, 0},   // the ring at 2 holds (3,0) and (3,2): the left, right, bottom, top order gives (3,0)
        {1, 1, 0, false, 0, 0},
    };
    for (const auto& s : points) {
        KvPathBase pos(s.x, s.y);
        KvPathBase* got = safe.GetSafePoint(&pos, s.gap);
        ASSERT_EQ(got != nullptr, s.found) << s.x << "," << s.y << " gap " << s.gap;
        if (got) {
            EXPECT_EQ((std::pair{got->x, got->y}), (std::pair{s.ex, s.ey}));
        }
    }
    // After a search the ring's best cell toward where it ended is chosen instead.
    KvPathBase from(3, 2), to(4, 2);
    // GetSafePoint depends on what the last search left in the finder. With the search ended at
    // (4,2), the cell (3,2) is one step from it and (3,0) is three, so the same question now gets
    // another answer.
    ASSERT_TRUE(safe.FindPaths(&from, &to).has_value());
    KvPathBase pos(1, 1);
    KvPathBase* got = safe.GetSafePoint(&pos, 3);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ((std::pair{got->x, got->y}), (std::pair{3, 2}));
}

TEST_F(PathFindTest, DirectionSteps) {
    KvPathFindBasePro finder(true);
    finder.SetMapController(Map({"...", "...", "..."}), 0, 0);
    KvPathBase mid(1, 1), corner(0, 0);
    // Direction 0 is up and the numbers run clockwise, so odd numbers are the diagonals.
    const Cells expected = {{1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};
    for (int dir = 0; dir < 8; ++dir) {
        KvPathBase* n = finder.GetRoundPosInPathFindFromDir(&mid, dir);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ((std::pair{n->x, n->y}), expected[dir]) << dir;
    }
    EXPECT_EQ(finder.GetRoundPosInPathFindFromDir(&mid, 8), nullptr);
    // A step length of 0 gives no node, rather than the centre itself.
    EXPECT_EQ(finder.GetRoundPosInPathFindFromDir(&mid, 2, 0), nullptr);
    EXPECT_EQ(finder.GetRoundPosInPathFindFromDir(&corner, 5), nullptr);  // off the grid
}

TEST_F(PathFindTest, MapCellsOutsideTheDataAreUnwalkable) {
    MapData map;
    EXPECT_EQ(map.ToString(), "Null");
    EXPECT_EQ(map.GetPathTypeFrom(0, 0), MapData::TYPE_NO_WALK);
    map.SetData({});
    EXPECT_TRUE(Logged("data is wrong!!"));
    EXPECT_EQ(map.Col, 0);

    // A second line shorter than the first.
    map.SetData({{0, 2, 3}, {0}});
    // Col counts the lines and Row is the length of the first line, so x runs below Row and y
    // below Col.
    EXPECT_EQ(map.Col, 2);
    EXPECT_EQ(map.Row, 3);
    EXPECT_EQ(map.GetPathTypeFrom(1, 0), MapData::TYPE_CAN_JUMP);
    EXPECT_EQ(map.GetPathTypeFrom(1, 1), MapData::TYPE_NO_WALK);
    EXPECT_EQ(map.GetPathTypeFrom(-1, 0), MapData::TYPE_NO_WALK);
    EXPECT_EQ(map.GetPathTypeFrom(0, 2), MapData::TYPE_NO_WALK);
    EXPECT_TRUE(map.CanJump(1, 0));
    // Plain floor can be jumped as well, but a jump cell cannot be walked, as the next check
    // shows.
    EXPECT_TRUE(map.CanJump(0, 0));
    EXPECT_FALSE(map.CanWalk(1, 0, {}));

    map.SetPathType(2, 1, MapData::TYPE_WALK);  // past the short line: ignored
    map.SetPathType(5, 0, MapData::TYPE_WALK);
    map.SetPathType(2, 0, MapData::TYPE_WALK);
    EXPECT_EQ(map.ToString(), "020\n0\n");
    EXPECT_EQ(MapData::AjustPath(-3), 0);
    EXPECT_EQ(MapData::AjustPath(9), 7);
    EXPECT_FALSE(map.HasHill());

    KvPathBase node(1, 2);
    node.hight = 1.5f;
    EXPECT_EQ(node.ToString(), "(x=1,y=2),hight=1.5");
    EXPECT_TRUE(node.Contrast(&node));
    EXPECT_FALSE(node.Contrast(nullptr));
    KvPathBase sum = node + KvPathBase(2, 3);
    EXPECT_EQ((std::pair{sum.x, sum.y}), (std::pair{3, 5}));
}

TEST_F(PathFindTest, HillHeightsReachTheNodes) {
    auto map = Map({"..", ".."});
    // The key packs both indices as first * 1000 + second, so 1000 is the node Paths()[1][0]. The
    // heights are filled in before the map goes to the finder; a node without an entry gets 0.
    map->HillHights.emplace();
    (*map->HillHights)[1 * 1000 + 0] = 2.5f;
    KvPathFindBasePro finder(false);
    finder.SetMapController(map, 0, 0);
    EXPECT_FLOAT_EQ(finder.Paths()[1][0].hight, 2.5f);
    EXPECT_FLOAT_EQ(finder.Paths()[0][1].hight, 0.0f);
}

}  // namespace
