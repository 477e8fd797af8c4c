// The snakes-and-ladders rules on a plain 100-cell road, and whole computer games on the shipped boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "games/board/snake/SnakeChessMgr.h"
#include "tests/games/board/ModelGames.h"
#include "tests/games/board/RoadFiles.h"

namespace {

// Drives the rules without a window. Move and CheckJumpOrStop are called by hand, as a view would
// do after each animation, and the three events are written to told in the order they arrive.
// Setting up tells nothing, so a test starts with an empty record.
class SnakeRules : public ::testing::Test {
protected:
    SnakeChessMgr mgr;
    std::vector<std::string> told;

    SnakeRules() {
        ChessRoadData road;
        road.cellCount = 100;
        // Pairs of start and end, in positions counted from 1. 3 to 10 and 10 to 21 form a chain,
        // 40 to 12 leads down, and 95 to 100 ends on the last position.
        road.jumpPaths = {{3, 10}, {10, 21}, {40, 12}, {95, 100}};
        mgr.OnMove.Add([this](const ChessDataPtr&, const std::vector<int>& cells) {
            told.push_back("move " + std::to_string(cells.size()));
        });
        mgr.OnJump.Add([this](const ChessDataPtr&, int cell) { told.push_back("jump " + std::to_string(cell)); });
        mgr.OnStop.Add([this](const ChessDataPtr& c) { told.push_back("stop " + std::to_string(c->pos.y)); });
        // A 0 in the seat list means that nobody plays there, so seat 1 gets no token.
        mgr.Init(road, {1, 0, 2, 2}, {5});
        mgr.Restart();
    }
    // Only for seats that play: GetChess gives null for the others.
    int Pos(int seat) const { return mgr.GetChess(seat)->pos.y; }
};

TEST_F(SnakeRules, AMoveMustEndExactlyOnTheLastPosition) {
    mgr.GetChess(0)->pos.y = 98;
    // 98 + 3 would be 101, past the end, so the token stays and only a stop is told. 98 + 2 is
    // exactly 100 and wins at once, within Move.
    mgr.Move(0, 3);
    EXPECT_EQ(told, std::vector<std::string>{"stop 98"});
    EXPECT_TRUE(mgr.winPlayers.empty());
    mgr.Move(0, 2);
    EXPECT_EQ(Pos(0), 100);
    EXPECT_EQ(mgr.winPlayers, std::vector<int>{0});
    told.clear();
    mgr.CheckJumpOrStop(0);
    EXPECT_EQ(told, std::vector<std::string>{"stop 100"});
}

TEST_F(SnakeRules, LaddersAndSnakesChainJumpAfterJump) {
    mgr.Move(2, 2);  // 1 -> 3, the foot of a ladder to 10, itself the foot of one to 21
    // Each call makes at most one jump: 3 to 10, 10 to 21, then a stop because nothing starts at
    // 21. The jump event counts cells from 0, hence 9 and 20, while the stop gives the position
    // 21.
    for (int i = 0; i < 3; ++i) mgr.CheckJumpOrStop(2);
    EXPECT_EQ(told, (std::vector<std::string>{"move 2", "jump 9", "jump 20", "stop 21"}));
    mgr.GetChess(3)->pos.y = 40;
    mgr.CheckJumpOrStop(3);
    EXPECT_EQ(Pos(3), 12);
}

TEST_F(SnakeRules, AJumpOntoTheLastPositionFinishes) {
    mgr.GetChess(2)->pos.y = 95;
    // The win is recorded by the jump itself; no Move is involved here.
    mgr.CheckJumpOrStop(2);
    EXPECT_EQ(Pos(2), 100);
    EXPECT_EQ(mgr.winPlayers, std::vector<int>{2});
}

TEST_F(SnakeRules, ASeatThatDoesNotPlayHasNoToken) {
    EXPECT_EQ(mgr.GetChess(1), nullptr);
    EXPECT_FALSE(mgr.GetStepPaths(1, 3));
    EXPECT_EQ(mgr.GetPath(1), -1);
    for (int seat : {0, 2, 3}) EXPECT_EQ(Pos(seat), 1);
}

TEST(SnakeSoak, ComputerGamesOnEveryShippedBoardEnd) {
    // Full, with a gap, with empty seats at both ends, and a single player.
    const std::vector<std::vector<int>> seatings = {{2, 2, 2, 2}, {2, 0, 2}, {0, 2, 2, 0}, {2}};
    for (const std::string& name : road_files::Shipped("SnakeRoad")) {
        auto board = road_files::Load(name);
        ASSERT_TRUE(board && board->roads.size() == 1);
        for (const auto& players : seatings) {
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                engine::Random::InitState(seed);
                // The limit of 3000 rolls turns a game that would not end into a failure instead
                // of a hang.
                const auto result = model_games::PlaySnakes(board->roads[0].data, players, 3000);
                const std::size_t seats = model_games::Playing(players).size();
                ASSERT_TRUE(result.ended) << name << " seed " << seed << " after " << result.rolls << " rolls";
                // The last player left is not listed: four seats give three winners and two give
                // one. A lone player must finish, which gives one as well.
                EXPECT_EQ(result.winPlayers.size(), seats == 1 ? 1 : seats - 1) << name << " seed " << seed;
            }
        }
    }
}

}  // namespace
