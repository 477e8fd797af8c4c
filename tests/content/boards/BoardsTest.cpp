// The shipped race boards are well formed: every cell resolves, the ludo seat roads run over the very ring cells
// and then up a home stretch of their own, and the jump, stop and again positions lie inside their road with no
// jump onto or off the last cell and no cycle of jumps.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/games/board/RoadFiles.h"

namespace {

using road_files::BoardFile;
using road_files::RoadFile;

void ExpectCellsResolve(const BoardFile& board, const RoadFile& road, const std::string& what) {
    std::set<std::string> seen;
    for (const std::string& cell : road.grids) {
        EXPECT_TRUE(board.HasObject(cell)) << what << ": " << cell << " is not an object of the board";
        EXPECT_TRUE(seen.insert(cell).second) << what << ": " << cell << " listed twice";
    }
}

// Positions count from 1 and the last equals cellCount, so on a road of 57 cells a jump may start
// and end on 1 to 56. The three steps build on each other: the jump starts are collected first,
// then the marks are held against them, then each chain is followed.
void ExpectListsInside(const RoadFile& road, const std::string& what) {
    const ChessRoadData& d = road.data;
    const int last = d.cellCount;
    std::set<int> starts;
    for (const ChessJumpPath& j : d.jumpPaths) {
        EXPECT_TRUE(j.x >= 1 && j.x < last && j.y >= 1 && j.y < last && j.x != j.y)
            << what << ": jump " << j.x << " -> " << j.y << " (the last position is " << last << ")";
        // A jump is looked up by its position alone, so a second one from the same cell could not
        // be told apart from the first.
        EXPECT_TRUE(starts.insert(j.x).second) << what << ": two jumps start on " << j.x;
    }
    // Runs after the loop above because it needs the complete set of jump starts.
    for (const auto* list : {&d.stopPaths, &d.againPaths}) {
        for (int p : *list) {
            EXPECT_TRUE(p >= 1 && p < last) << what << ": special position " << p;
            EXPECT_FALSE(starts.contains(p)) << what << ": " << p << " starts a jump, so its mark never applies";
        }
    }
    for (const ChessJumpPath& j : d.jumpPaths) {
        int pos = j.x;
        int jumps = 0;
        // Follows the chain until no jump starts on the position or the jump count is judged a
        // cycle. With jumps 3 -> 10 and 10 -> 20 it visits 10 and 20 and stops after two. The
        // count is what ends the loop when jumps lead back to each other, and the check below
        // tells the two endings apart.
        while (d.GetCurCanJump(pos) >= 0 && !d.IsJumpCycle(jumps)) {
            pos = d.GetCurJumpPos(pos);
            ++jumps;
        }
        EXPECT_FALSE(d.IsJumpCycle(jumps)) << what << ": the jumps from " << j.x << " run in a cycle";
    }
}

TEST(ContentBoards, LudoRoadsRunTheRingThenAHomeStretchOfTheirOwn) {
    const std::vector<std::string> boards = road_files::Shipped("LudoRoad");
    // Compares the whole list in order, so a board added to the folder fails here until it is
    // named too.
    ASSERT_EQ(boards, (std::vector<std::string>{"LudoRoad/road0", "LudoRoad/road1"}));
    for (const std::string& name : boards) {
        SCOPED_TRACE(name);
        auto board = road_files::Load(name);
        ASSERT_TRUE(board && board->ring);
        const RoadFile& ring = *board->ring;
        ASSERT_EQ(ring.grids.size(), 52u);
        EXPECT_EQ(ring.data.maxDice, 6);
        ExpectCellsResolve(*board, ring, "ring");
        ASSERT_EQ(board->roads.size(), 4u);

        // Declared outside the seat loop so that it spans all four roads: a cell used by two
        // seats' home stretches is caught, not just a repeat within one.
        std::set<std::string> homeCells;
        std::vector<int> roadsOnRingCell(52, 0);
        for (int s = 0; s < 4; ++s) {
            const RoadFile& road = board->roads[static_cast<std::size_t>(s)];
            const std::string what = "seat " + std::to_string(s);
            // 51 positions on the ring and 6 on the home stretch make 57.
            ASSERT_EQ(road.grids.size(), 57u) << what;
            EXPECT_EQ(road.data.maxDice, 6) << what;
            ExpectCellsResolve(*board, road, what);
            // The seat's first ring cell anchors the expected order of all the others, so no start
            // cell is fixed by the test.
            const int start = road.data.ringIndex[0];
            for (int p = 1; p <= 57; ++p) {
                const int ringIdx = road.data.ringIndex[static_cast<std::size_t>(p - 1)];
                if (p <= 51) {
                    // Position p is stored at index p - 1 and the ring wraps after cell 51. From
                    // start 13, position 1 is cell 13, position 40 is cell 0 and position 51 is
                    // cell 11, so cell 12 is left out.
                    EXPECT_EQ(ringIdx, (start + p - 1) % 52) << what << " position " << p << " leaves the ring order";
                    // The expectation above does not stop the test, and -1 cast to an unsigned
                    // index would land far outside the counters.
                    if (ringIdx >= 0) ++roadsOnRingCell[static_cast<std::size_t>(ringIdx)];
                } else {
                    // -1 is the mark for a position off the ring.
                    EXPECT_EQ(ringIdx, -1) << what << " position " << p << " is on the ring";
                    EXPECT_TRUE(homeCells.insert(road.grids[static_cast<std::size_t>(p - 1)]).second)
                        << what << " shares a home-stretch cell";
                }
            }
            EXPECT_EQ(road.finalPoint, road.grids.back()) << what;
            EXPECT_TRUE(board->Has(road.finalPoint, "LudoFinalPoint")) << what;
            // Asserted rather than expected because at() on the next line throws for a missing
            // key.
            ASSERT_TRUE(board->basePoses.contains(road.coreBuilder)) << what << ": no base at " << road.coreBuilder;
            const auto& poses = board->basePoses.at(road.coreBuilder);
            EXPECT_EQ(poses.size(), 4u) << what;
            for (const std::string& slot : poses) EXPECT_TRUE(board->HasObject(slot)) << what << ": slot " << slot;
            ExpectListsInside(road, what);
            // The conditions are joined with "or", so a single empty list among the three is
            // enough to fail.
            EXPECT_FALSE(road.data.jumpPaths.empty() || road.data.stopPaths.empty() || road.data.againPaths.empty())
                << what << " has no jump, stop or again cell";
        }
        // Each seat leaves out the ring cell before its start, so every ring cell lies on three or four roads.
        for (int i = 0; i < 52; ++i) EXPECT_GE(roadsOnRingCell[static_cast<std::size_t>(i)], 3) << "ring cell " << i;
    }
}

TEST(ContentBoards, SnakeRoadsAreTenByTenWithLaddersAndSnakes) {
    const std::vector<std::string> boards = road_files::Shipped("SnakeRoad");
    ASSERT_EQ(boards, (std::vector<std::string>{"SnakeRoad/road0", "SnakeRoad/road1", "SnakeRoad/road2"}));
    for (const std::string& name : boards) {
        SCOPED_TRACE(name);
        auto board = road_files::Load(name);
        ASSERT_TRUE(board);
        ASSERT_EQ(board->roads.size(), 1u);
        const RoadFile& road = board->roads[0];
        EXPECT_EQ(road.grids.size(), 100u);
        EXPECT_EQ(road.w, 10);
        EXPECT_EQ(road.data.maxDice, 6);
        ExpectCellsResolve(*board, road, "road");
        ExpectListsInside(road, "road");
        int ladders = 0, snakes = 0;
        // The conditional picks the counter itself and the increment acts on it: a jump to a
        // higher position is a ladder, one to a lower position a snake.
        for (const ChessJumpPath& j : road.data.jumpPaths) ++(j.y > j.x ? ladders : snakes);
        EXPECT_GE(ladders, 6);
        EXPECT_GE(snakes, 6);
        EXPECT_EQ(road.data.stopPaths.size(), 2u);
        EXPECT_EQ(road.data.againPaths.size(), 2u);
    }
}

}  // namespace
