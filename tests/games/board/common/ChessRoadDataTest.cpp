#include "games/board/common/ChessRoadData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

ChessRoadData Road(int cells) {
    ChessRoadData road;
    road.cellCount = cells;
    road.jumpPaths = {{3, 8}, {8, 2}, {3, 5}, {9, 12}};
    road.stopPaths = {4};
    road.againPaths = {6};
    return road;
}

TEST(ChessRoadDataTest, RoadPathsRunFromTheCellAfterTheCurrentOne) {
    const ChessRoadData road = Road(10);
    using Path = std::optional<std::vector<int>>;
    struct Case {
        int cur, step;
        bool canMoveNoRoad;
        Path path;
    };
    const Case cases[] = {
        {-1, 1, true, std::vector<int>{0}},  // onto the road
        {8, 1, true, std::vector<int>{9}},   // onto the last cell
        {8, 2, true, std::nullopt},          // past the end
        {8, 2, false, std::vector<int>{9}},  // cut short at the end
        {2, 3, true, std::vector<int>{3, 4, 5}},
        {2, 0, true, std::nullopt},
        {2, -1, false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(road.GetRoadPath(c.cur, c.step, c.canMoveNoRoad), c.path) << c.cur << "+" << c.step;
}

TEST(ChessRoadDataTest, JumpsStopsAndAgainCellsByPosition) {
    const ChessRoadData road = Road(10);
    // The first pair starting at a position wins; its end position names cell end - 1.
    EXPECT_EQ(road.GetCurCanJump(3), 7);
    EXPECT_EQ(road.GetCurJumpPos(3), 8);
    EXPECT_EQ(road.GetCurCanJump(8), 1);
    // No pair, a position off the road, or an end off the road: no cell.
    for (int pos : {1, -1, 11}) EXPECT_EQ(road.GetCurCanJump(pos), -1) << pos;
    EXPECT_EQ(road.GetCurJumpPos(1), 1);
    EXPECT_EQ(road.GetCurCanJump(9), -1);
    EXPECT_TRUE(road.IsNeedStop(4));
    EXPECT_FALSE(road.IsNeedStop(6));
    EXPECT_TRUE(road.IsAgainPath(6));
    EXPECT_FALSE(road.IsAgainPath(4));
}

TEST(ChessRoadDataTest, RingIndexOfAPosition) {
    ChessRoadData road = Road(5);
    road.ringIndex = {4, 5, 6, -1, -1};
    EXPECT_EQ(road.GetRingIndex(1), 4);
    EXPECT_EQ(road.GetRingIndex(3), 6);
    for (int pos : {0, 4, 5, 6}) EXPECT_EQ(road.GetRingIndex(pos), -1) << pos;
}

TEST(ChessRoadDataTest, SerpentineOrderReversesEveryOddFullRow) {
    EXPECT_EQ(ChessRoadData::SnakeOrder(7, 3), (std::vector<int>{0, 1, 2, 5, 4, 3, 6}));
    EXPECT_EQ(ChessRoadData::SnakeOrder(8, 2), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6}));
    EXPECT_EQ(ChessRoadData::SnakeOrder(4, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(ChessRoadData::SnakeOrder(0, 3).empty());
}

}  // namespace
