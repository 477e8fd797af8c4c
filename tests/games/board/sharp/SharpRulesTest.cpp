// Tic-tac-toe's judge, turn rotation and computer player, on the model alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "games/board/sharp/SharpAIMgr.h"
#include "games/board/sharp/SharpChessGame.h"
#include "games/board/sharp/SharpChessGameController.h"
#include "games/board/sharp/SharpChessRule.h"

namespace {

using Cell = std::pair<int, int>;

// Controller and judge act on one shared game, without any window. Do places a mark, has it judged
// and passes the turn; OnOver then reports the result, which overs collects. The constructor has
// already called Replay once, so each test begins with player 1 to move.
class SharpRules : public ::testing::Test {
protected:
    std::shared_ptr<SharpChessGame> game = std::make_shared<SharpChessGame>();
    std::shared_ptr<SharpChessGameController> ctrl = std::make_shared<SharpChessGameController>();
    // The winner's player number for each finished game, or -1 for a draw.
    std::vector<int> overs;

    SharpRules() {
        ctrl->Init(game);
        game->OnOver.Add([this](int player) { overs.push_back(player); });
        game->Replay();
    }
    // The current player's mark on each cell in turn.
    void Play(const std::vector<Cell>& cells) {
        // The mark is read anew for each cell, because every accepted Do hands the turn to the
        // other player.
        for (auto [x, y] : cells) ctrl->Do(x, y, game->GetCurrentGroup());
    }
};

TEST_F(SharpRules, EveryLineWinsOnItsThirdMark) {
    struct Case {
        std::vector<Cell> line, answers;  // the beginner's three marks, the other player's two
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {0, 2}}}, {{{0, 2}, {1, 2}, {2, 2}}, {{1, 1}, {0, 0}}},
        {{{0, 0}, {0, 1}, {0, 2}}, {{1, 1}, {2, 0}}}, {{{2, 0}, {2, 1}, {2, 2}}, {{1, 1}, {0, 0}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{1, 0}, {0, 2}}}, {{{0, 2}, {1, 1}, {2, 0}}, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        // Replay clears the board and also changes the beginner, so the beginner must be read
        // after it. The constructor's game was player 1's, which makes the first round here player
        // 2's.
        game->Replay();
        overs.clear();
        const int beginner = game->GetCurPlayer();
        // Two marks each, taken in turn, so no line can be full yet; the fifth mark completes it.
        Play({c.line[0], c.answers[0], c.line[1], c.answers[1]});
        EXPECT_TRUE(overs.empty());
        Play({c.line[2]});
        EXPECT_EQ(overs, std::vector<int>{beginner}) << c.line[2].first << "," << c.line[2].second;
    }
}

TEST_F(SharpRules, TheCentreLiesOnBothDiagonalsAnEdgeOnNeither) {
    auto zone = game->zone;
    for (const auto& diagonal : {std::vector<Cell>{{0, 0}, {1, 1}, {2, 2}}, std::vector<Cell>{{0, 2}, {1, 1}, {2, 0}}}) {
        zone->Reset();
        // Marks go straight onto the board, past the controller, so neither turns nor the end of a
        // game play a part.
        for (auto [x, y] : diagonal) zone->SetTypeByPos(1, x, y, false);
        EXPECT_TRUE(ctrl->rule->CheXieHeng(1, 1));
        // The check concerns the cell that is asked about: a full diagonal is on the board, but
        // (0, 1) does not lie on it.
        EXPECT_FALSE(ctrl->rule->CheXieHeng(0, 1));
    }
    zone->Reset();
    for (auto [x, y] : std::vector<Cell>{{0, 1}, {1, 1}, {2, 1}}) zone->SetTypeByPos(1, x, y, false);
    EXPECT_FALSE(ctrl->rule->CheXieHeng(0, 1)) << "a column is no diagonal";
}

TEST_F(SharpRules, TheNinthMarkWinsOnALineOtherwiseTheGameIsADraw) {
    // The beginner has the odd moves: (0,0), (0,2), (1,1), (2,1) and (2,2). Only the last
    // completes a diagonal, and it also fills the board, so the judge must look for a line before
    // it calls a draw.
    Play({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {2, 2}});
    EXPECT_EQ(overs, std::vector<int>{1});
    overs.clear();
    game->Replay();  // player 2 begins
    // The beginner gets (0,0), (0,2), (1,0), (2,1), (2,2) and the other player (0,1), (1,1),
    // (1,2), (2,0). Neither set holds a line, so the full board gives -1.
    Play({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}});
    EXPECT_EQ(overs, std::vector<int>{-1});
}

TEST_F(SharpRules, AMarkOnAnOccupiedCellChangesNothing) {
    Play({{1, 1}});
    const int player = game->GetCurPlayer();
    // It is the other player's turn with the other mark. The refused move must neither replace the
    // first mark nor use up the turn.
    ctrl->Do(1, 1, game->GetCurrentGroup());
    EXPECT_EQ(game->GetCurPlayer(), player);
    EXPECT_EQ(game->zone->GetTypeFromPos(1, 1), 1);
}

TEST(SharpTurns, BeginnersAlternateAndTheBeginnerPlacesMarkOne) {
    SharpChessGame game;
    struct Case {
        int beginner;
        int group1, group2;  // marks of players 1 and 2
    };
    const Case games[] = {{1, 1, 2}, {2, 2, 1}, {1, 1, 2}, {2, 2, 1}};
    for (const Case& c : games) {
        game.Replay();
        EXPECT_EQ(game.GetCurPlayer(), c.beginner);
        // In the second game player 2 begins and has mark 1; after NextTurn player 1 follows with
        // mark 2. Marks thus follow the order of play, not the player number.
        EXPECT_EQ(game.GetCurrentGroup(), c.beginner == 1 ? c.group1 : c.group2);
        game.NextTurn();
        EXPECT_EQ(game.GetCurrentGroup(), c.beginner == 1 ? c.group2 : c.group1);
    }
}

TEST_F(SharpRules, TheComputerPicksAnyEmptyCellAndNothingElse) {
    std::vector<std::function<void()>> pending;
    SharpAIMgr ais;
    // The manager gets its timer from outside. The test keeps the action instead of waiting,
    // checks the delay of one second and runs the move itself.
    ais.Init([&](float seconds, std::function<void()> action) {
        EXPECT_FLOAT_EQ(seconds, 1);
        pending.push_back(std::move(action));
    },
             game, ctrl);
    const std::set<Cell> taken = {{0, 0}, {1, 1}, {2, 1}};
    std::set<Cell> picked;
    // Fixed seeds make the run repeatable, and 300 of them give every one of the six empty cells
    // ample chance to be picked.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        game->zone->Reset();
        for (auto [x, y] : taken) game->zone->SetTypeByPos(2, x, y, false);
        // -1 stands for a side without a computer, so only ai2 is set up here.
        ais.SetPlayers(-1, 3, SharpAI::HardType::Easy);
        ais.ai2->Excute();
        ASSERT_EQ(pending.size(), 1u);
        pending.front()();
        pending.clear();
        // The cells taken beforehand are left out because their mark 2 can be the computer's own;
        // what remains is the move just made.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (game->zone->GetTypeFromPos(x, y) == ais.ai2->group && !taken.contains({x, y})) picked.insert({x, y});
    }
    EXPECT_EQ(picked.size(), 6u);
    for (const Cell& c : taken) EXPECT_FALSE(picked.contains(c));
}

TEST_F(SharpRules, APendingComputerMoveDiesWithItsPlayer) {
    std::function<void()> pending;
    SharpAIMgr ais;
    ais.Init([&](float, std::function<void()> action) { pending = std::move(action); }, game, ctrl);
    ais.SetPlayers(0, 0, SharpAI::HardType::Easy);
    // This must hold before pending is called below, since calling an empty std::function throws.
    ASSERT_TRUE(ais.Excute());
    ais.SetPlayers(-1, -1, SharpAI::HardType::Easy);
    EXPECT_FALSE(ais.Excute());
    // The timer still fires after the players were replaced. The old action must notice that and
    // leave the board empty.
    pending();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(game->zone->GetTypeFromPos(x, y), 0);
}

}  // namespace
