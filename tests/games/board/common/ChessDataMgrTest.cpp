#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "games/board/common/ChessDataMgr.h"

namespace {

std::string Cells(const std::vector<ChessPosition>& cells) {
    std::string out;
    for (const auto& c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

ChessDataMgr Board4x4() {
    ChessDataMgr mgr;
    mgr.Init(4, 4, {});
    return mgr;
}

// The scan order decides every tie of the computer players.
TEST(ChessDataMgrTest, NeighbourScanOrder) {
    ChessDataMgr mgr = Board4x4();
    struct Case {
        ChessPosition cell;
        const char* oneStep;
    };
    const Case cases[] = {
        {{0, 0}, "(0,1)(1,0)"},            // corner: down, right
        {{3, 3}, "(3,2)(2,3)"},            // corner: up, left
        {{0, 2}, "(0,1)(0,3)(1,2)"},       // left edge
        {{2, 0}, "(2,1)(1,0)(3,0)"},       // top edge
        {{1, 1}, "(1,0)(1,2)(0,1)(2,1)"},  // centre: up, down, left, right
    };
    for (const Case& c : cases) EXPECT_EQ(Cells(mgr.GetNearbyOneStep(c.cell)), c.oneStep) << Cells({c.cell});

    // Range 1 is the eight cells around: upper left, upper right, up, lower left, lower right, down, left, right.
    EXPECT_EQ(Cells(mgr.GetNearby({1, 1}, 1)), "(0,0)(2,0)(1,0)(0,2)(2,2)(1,2)(0,1)(2,1)");
    EXPECT_EQ(Cells(mgr.GetNearby({0, 0}, 1)), "(1,1)(0,1)(1,0)");
    EXPECT_EQ(Cells(mgr.GetNearby({1, 1}, 2)),
              "(0,0)(2,0)(3,0)(1,0)(0,2)(2,2)(3,2)(1,2)(0,1)(2,1)"
              "(0,3)(2,3)(3,3)(1,3)(3,1)");
    EXPECT_TRUE(mgr.GetNearby({1, 1}, 0).empty());

    // One step is range 1 cut to the cells that share the row or the column, in the same order.
    for (int p = 0; p < 16; ++p) {
        ChessPosition cell{p % 4, p / 4};
        std::vector<ChessPosition> straight;
        for (const auto& n : mgr.GetNearby(cell, 1))
            if (n.x == cell.x || n.y == cell.y) straight.push_back(n);
        EXPECT_EQ(Cells(mgr.GetNearbyOneStep(cell)), Cells(straight)) << Cells({cell});
    }
}

TEST(ChessDataMgrTest, OneStepIsAStraightNeighbour) {
    ChessDataMgr mgr = Board4x4();
    struct Case {
        ChessPosition a, b;
        bool step;
    };
    const Case cases[] = {
        {{1, 1}, {1, 0}, true},  {{1, 1}, {2, 1}, true},  {{1, 1}, {2, 2}, false},
        {{1, 1}, {1, 1}, false}, {{1, 1}, {1, 3}, false}, {{0, 0}, {3, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mgr.IsCanWalkOneStep(c.a, c.b), c.step) << Cells({c.a, c.b});
        EXPECT_EQ(mgr.IsCanWalkOneStep(c.b, c.a), c.step) << Cells({c.b, c.a});
    }
}

class Token : public ChessData {};

TEST(ChessDataMgrTest, PiecesByCellTypeAndTheBaseCaptureRule) {
    ChessDataMgr mgr = Board4x4();
    auto low = std::make_shared<ChessData>();
    low->num = 2;
    auto high = std::make_shared<Token>();
    high->group = 1;
    high->num = 5;
    high->pos = {2, 3};
    auto sameSide = std::make_shared<ChessData>();
    sameSide->num = 1;
    sameSide->pos = {1, 0};
    mgr.chessAlive = {low, high, sameSide};

    EXPECT_EQ(mgr.GetChessByPos({0, 0}), low);
    EXPECT_EQ(mgr.GetChessByPos<Token>({2, 3}), high);
    EXPECT_EQ(mgr.GetChessByPos<Token>({0, 0}), nullptr);  // a piece of another type
    EXPECT_EQ(mgr.GetChessByPos({3, 3}), nullptr);

    EXPECT_TRUE(mgr.CanEat(high, low));
    EXPECT_FALSE(mgr.CanEat(low, high));
    EXPECT_FALSE(mgr.CanEat(low, sameSide));  // same side
    EXPECT_FALSE(mgr.CanEat(nullptr, low));
    EXPECT_TRUE(mgr.CanMoveTo(high, {0, 0}));
    EXPECT_FALSE(mgr.CanMoveTo(low, {2, 3}));
    EXPECT_TRUE(mgr.CanMoveToNoCareBeEat(low, {2, 3}));  // an opponent there, eatable or not
    EXPECT_FALSE(mgr.CanMoveToNoCareBeEat(low, {1, 0}));

    // A move checks nothing and takes nothing.
    std::vector<ChessDataPtr> moved;
    mgr.OnMove.Add([&](const ChessDataPtr& c) { moved.push_back(c); });
    mgr.MoveTo(low, {2, 3});
    EXPECT_EQ(moved, std::vector<ChessDataPtr>{low});
    EXPECT_TRUE(low->pos.IsSamePos({2, 3}));
    EXPECT_EQ(mgr.chessAlive.size(), 3u);

    engine::testing::LogCapture log;
    mgr.MoveTo(nullptr, {0, 0});
    mgr.Eat(nullptr, low);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(moved.size(), 1u);
}

}  // namespace
