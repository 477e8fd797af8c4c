// The ludo rules on a board shaped like the shipped ones (a 52-cell ring, seat roads of 51 ring cells and a home
// stretch of 6), with pieces set where a case needs them; and whole computer games on the shipped boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"
#include "games/board/ludo/LudoChessAi.h"
#include "games/board/ludo/LudoChessMgr.h"
#include "games/board/ludo/LudoPityRule.h"
#include "tests/games/board/ModelGames.h"
#include "tests/games/board/RoadFiles.h"

namespace {

// Positions on a seat's road count from 1, and 0 is the base. Positions 1 to 51 lie on the ring,
// 52 to 57 form the home stretch, and 57 is the final cell.
constexpr int kRing = 52;
constexpr int kN = 57;

// Gives each position its shared ring cell, with every seat starting 13 cells after the one
// before. Seat 1 at position 47 gets (13 + 46) % 52 = 7, the same as seat 0 at position 8. The
// modulo carries later seats past the ring's end: seat 3 at position 14 gets 52 % 52 = 0. Home
// stretch positions get -1, since no other seat can share them.
ChessRoadData SeatRoad(int seat) {
    ChessRoadData road;
    road.cellCount = kN;
    for (int p = 1; p <= kN; ++p) road.ringIndex.push_back(p <= kRing - 1 ? (13 * seat + p - 1) % kRing : -1);
    return road;
}

// Holds a manager with four seats and a text log of its move, jump and stop events. The log names
// a piece by its number within the seat only, so it does not tell seats apart.
class LudoRules : public ::testing::Test {
protected:
    LudoChessMgr mgr;
    std::vector<std::string> told;

    explicit LudoRules(std::vector<ChessRoadData> roads = {SeatRoad(0), SeatRoad(1), SeatRoad(2), SeatRoad(3)}) {
        ChessRoadData ring;
        ring.cellCount = kRing;
        mgr.OnMove.Add([this](const ChessDataPtr& c, const std::vector<int>& cells) {
            // Logs the number of cells travelled, not the target, whereas a jump logs the cell
            // index, which is one less than the position.
            told.push_back("move " + std::to_string(c->groupInnerIdx) + " " + std::to_string(cells.size()));
        });
        mgr.OnJump.Add([this](const ChessDataPtr& c, int cell) {
            told.push_back("jump " + std::to_string(c->groupInnerIdx) + " " + std::to_string(cell));
        });
        mgr.OnStop.Add([this](const ChessDataPtr& c) { told.push_back("stop " + std::to_string(c->groupInnerIdx)); });
        mgr.Init(ring, std::move(roads), {1, 2, 2, 0}, {5});
        mgr.Restart();
    }
    // Writes positions directly, so no event is raised and no finished piece is counted, even at
    // 57. Pieces beyond the end of the list keep their old position.
    void Place(int seat, std::vector<int> positions) {
        for (int i = 0; i < static_cast<int>(positions.size()); ++i) mgr.GetChess(seat, i)->pos.y = positions[static_cast<std::size_t>(i)];
    }
    std::vector<int> Candidates(int seat, int face) const {
        std::vector<int> inner;
        for (const auto& c : mgr.GetCanMoveChess(seat, face)) inner.push_back(c->groupInnerIdx);
        return inner;
    }
};

TEST_F(LudoRules, CandidatesOfARoll) {
    struct Case {
        const char* what;
        std::vector<int> own, opponent;  // seat 0's and seat 1's positions
        int face;
        std::vector<int> inner;
    };
    // Some rows in numbers: with pieces at 3 and 8 and a five, the first would land on 8, held by
    // the second, so only the second may move. From 55 a three would reach 58, past 57, so nothing
    // moves, but a two lands exactly on 57, where own pieces do not block. A six with a piece on
    // position 1 keeps the others in the base, and only that piece can go on.
    const Case cases[] = {
        {"all in the base, no six", {0, 0, 0, 0}, {0, 0, 0, 0}, 5, {}},
        {"all in the base, a six", {0, 0, 0, 0}, {0, 0, 0, 0}, 6, {0, 1, 2, 3}},
        {"start cell held by an own piece", {1, 0, 0, 0}, {0, 0, 0, 0}, 6, {0}},
        {"an own piece on the target", {3, 8, 0, 0}, {0, 0, 0, 0}, 5, {1}},
        {"an opposing piece on the target does not block", {3, 0, 0, 0}, {47, 0, 0, 0}, 5, {0}},
        {"overshooting the final cell", {55, 0, 0, 0}, {0, 0, 0, 0}, 3, {}},
        {"exactly onto the final cell, own pieces already there", {55, 57, 57, 0}, {0, 0, 0, 0}, 2, {0}},
        {"finished pieces never move", {57, 57, 57, 57}, {0, 0, 0, 0}, 6, {}},
    };
    // The cases share one manager, so each sets all pieces of both seats again, leaving nothing
    // over from the case before.
    for (const Case& c : cases) {
        Place(0, c.own);
        Place(1, c.opponent);
        EXPECT_EQ(Candidates(0, c.face), c.inner) << c.what;
    }
    // Seat 1 starts 13 ring cells on: its position 47 is seat 0's position 8.
    EXPECT_EQ(mgr.GetCommonRoadPosIdx(1, 47), mgr.GetCommonRoadPosIdx(0, 8));
    // Position 52 is the first cell of the home stretch and 0 is the base, so neither has a ring
    // cell.
    EXPECT_EQ(mgr.GetCommonRoadPosIdx(0, 52), -1);
    EXPECT_EQ(mgr.GetCommonRoadPosIdx(0, 0), -1);
}

TEST_F(LudoRules, OnlyTheFourthFinishedPieceCompletesTheSeat) {
    Place(0, {56, 56, 55, 56});
    const std::vector<std::pair<int, int>> moves = {{0, 1}, {1, 1}, {2, 2}};
    // Each move lands exactly on 57: 56 + 1, 56 + 1 and 55 + 2. Real moves are used because Place
    // would not raise the count of finished pieces.
    for (auto [inner, step] : moves) mgr.Move(0, inner, step);
    EXPECT_EQ(mgr.GetWinChessCount(0), 3);
    EXPECT_TRUE(mgr.winPlayers.empty());
    mgr.Move(0, 3, 1);
    EXPECT_EQ(mgr.GetWinChessCount(0), 4);
    EXPECT_EQ(mgr.winPlayers, std::vector<int>{0});
    mgr.Restart();
    EXPECT_TRUE(mgr.winPlayers.empty());
    EXPECT_EQ(mgr.GetWinChessCount(0), 0);
    EXPECT_EQ(mgr.GetChess(0, 0)->pos.y, 0);
}

TEST_F(LudoRules, CapturesSendEveryOpposingPieceOnTheRingCellHome) {
    // Seat 0's position 20 is seat 1's 59 - 52 = 7 and seat 2's 46.
    Place(0, {20, 53, 0, 0});
    // Two pieces share the attacked cell and both must go home. The one at 8 stands one cell
    // further on and has to stay.
    Place(1, {7, 7, 8, 0});
    Place(2, {46, 0, 0, 0});
    const auto eaten = mgr.EatChesses(0, 0);
    ASSERT_EQ(eaten.size(), 3u);
    EXPECT_EQ(mgr.GetChess(1, 0)->pos.y, 0);
    EXPECT_EQ(mgr.GetChess(1, 1)->pos.y, 0);
    EXPECT_EQ(mgr.GetChess(1, 2)->pos.y, 8);
    EXPECT_EQ(mgr.GetChess(2, 0)->pos.y, 0);
    // Position 53 has ring index -1, as the pieces waiting in the base do, so equal values of -1
    // must not count as a meeting.
    EXPECT_TRUE(mgr.EatChesses(0, 1).empty()) << "the home stretch is no ring cell";
}

class LudoJumps : public LudoRules {
protected:
    // Only seat 0 has jumps: 4 to 9 and 9 to 12 form a chain, and 50 leads straight to the final
    // cell. The function is static because its result is passed to the base constructor, before
    // this object's own part exists.
    static std::vector<ChessRoadData> Roads() {
        ChessRoadData road = SeatRoad(0);
        road.jumpPaths = {{4, 9}, {9, 12}, {50, kN}};
        return {road, SeatRoad(1), SeatRoad(2), SeatRoad(3)};
    }
    LudoJumps() : LudoRules(Roads()) {}
};

TEST_F(LudoJumps, JumpsChainUnlessAnOwnPieceHoldsTheEnd) {
    Place(0, {4, 0, 0, 0});
    // Each call takes one step of the chain: 4 to 9, then 9 to 12, then a stop because no jump
    // starts at 12. The logged cells 8 and 11 are those positions less one.
    mgr.CheckJumpOrStop(0, 0);
    mgr.CheckJumpOrStop(0, 0);
    mgr.CheckJumpOrStop(0, 0);
    EXPECT_EQ(told, (std::vector<std::string>{"jump 0 8", "jump 0 11", "stop 0"}));
    EXPECT_EQ(mgr.GetChess(0, 0)->pos.y, 12);

    told.clear();
    // The second piece holds position 9, the end of the jump, so the first stops at 4 instead of
    // jumping.
    Place(0, {4, 9, 0, 0});
    mgr.CheckJumpOrStop(0, 0);
    EXPECT_EQ(told, std::vector<std::string>{"stop 0"});
    EXPECT_EQ(mgr.GetChess(0, 0)->pos.y, 4);
}

TEST_F(LudoJumps, AJumpOntoTheFinalCellFinishesThePiece) {
    Place(0, {50, kN, kN, kN});
    // Set by hand because Place does not count finished pieces. The jump then makes the fourth,
    // which completes the seat.
    mgr.winChesses[0] = 3;
    mgr.CheckJumpOrStop(0, 0);
    EXPECT_EQ(mgr.GetChess(0, 0)->pos.y, kN);
    EXPECT_EQ(mgr.winPlayers, std::vector<int>{0});
    told.clear();
    mgr.CheckJumpOrStop(0, 0);
    EXPECT_EQ(told, std::vector<std::string>{"stop 0"}) << "a finished piece stays";
}

TEST_F(LudoRules, TheComputersChoice) {
    struct Case {
        const char* what;
        std::vector<int> positions;
        int face;
        int chosen;  // inner index
    };
    // The order of preference shows in the numbers: 51 + 6 = 57 beats bringing in the piece at 0,
    // and that beats moving the piece at 30. With a five the base piece cannot enter, so 30 is
    // chosen. The piece at 57 is furthest on but is never a candidate.
    const Case cases[] = {
        {"a six brings a new piece in", {30, 10, 0, 57}, 6, 2},
        {"otherwise the piece furthest on", {30, 10, 0, 57}, 5, 0},
        {"landing exactly on the final cell first of all", {30, 51, 0, 10}, 6, 1},
        {"the furthest on when the base is empty", {12, 40, 5, 57}, 6, 1},
    };
    for (const Case& c : cases) {
        Place(0, c.positions);
        const ChessDataPtr chosen = LudoChessAi::ChooseChess(mgr, mgr.GetCanMoveChess(0, c.face), c.face);
        ASSERT_TRUE(chosen) << c.what;
        EXPECT_EQ(chosen->groupInnerIdx, c.chosen) << c.what;
    }
    // With no candidates the choice is null, so a caller has to check before using it.
    EXPECT_EQ(LudoChessAi::ChooseChess(mgr, {}, 6), nullptr);
}

// The pity rule on a seed whose first draws hold no six, so every roll of a seat with no piece out fails.
TEST(LudoPity, SecondToFourthFailingRollsAreRolledAgainAndTheFifthIsASix) {
    // Range(0, 6) gives 0 to 5, and 5 stands for a six. The search wants ten draws without one,
    // more than the rolls below compare. About one seed in six qualifies, since (5/6)^10 is
    // roughly 0.16.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        bool six = false;
        for (int i = 0; i < 10; ++i) six = six || engine::Random::Range(0, 6) == 5;
        if (!six) break;
    }
    engine::Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(engine::Random::Range(0, 6));

    // Seeding again makes the rule consume the very draws just recorded.
    engine::Random::InitState(seed);
    engine::testing::LogCapture log;
    LudoPityRule pity;
    pity.Reset(4);
    // Roll one draws once, rolls two to four twice (the second stands), roll five is the six.
    const std::vector<int> expected = {draws[0], draws[2], draws[4], draws[6], 5};
    for (int roll = 0; roll < 5; ++roll) EXPECT_EQ(pity.Roll(1, false, 6), expected[static_cast<std::size_t>(roll)]) << roll;
    // The forced six clears the count, so the next failing roll is a first one again.
    EXPECT_EQ(pity.noChessCtrlTimes[1], 0);
    EXPECT_TRUE(log.HasError("没有投到可执行色值，再次投掷,次数为:4"));
    EXPECT_TRUE(log.HasError("没有投到可执行色值次数为达到上限，直接设置5"));

    // A piece on the road starts the count again; other seats keep their own.
    engine::Random::InitState(seed);
    pity.Roll(2, false, 6);
    pity.Roll(2, false, 6);
    EXPECT_EQ(pity.noChessCtrlTimes[2], 2);
    pity.Roll(2, true, 6);
    EXPECT_EQ(pity.noChessCtrlTimes[2], 0);
    EXPECT_EQ(pity.noChessCtrlTimes[1], 0);
}

TEST(LudoPity, ASixStartsTheCountAgain) {
    LudoPityRule pity;
    pity.Reset(4);
    // Starts with three failures already counted, so the zero below can only come from the six.
    pity.noChessCtrlTimes[0] = 3;
    // Looks for a seed whose first draw is a six, then seeds again so that the rule receives that
    // same draw.
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 6) != 5) continue;
        engine::Random::InitState(seed);
        EXPECT_EQ(pity.Roll(0, false, 6), 5);
        EXPECT_EQ(pity.noChessCtrlTimes[0], 0);
        return;
    }
    // Reached only if no seed qualified, so the test cannot pass without having checked a roll.
    FAIL() << "no seed rolls a six first";
}

TEST(LudoSoak, ComputerGamesOnEveryShippedBoardEnd) {
    const std::vector<std::vector<int>> seatings = {{2, 2, 2, 2}, {2, 0, 2, 2}, {0, 2, 0, 2}};
    for (const std::string& name : road_files::Shipped("LudoRoad")) {
        auto board = road_files::Load(name);
        ASSERT_TRUE(board && board->ring);
        std::vector<ChessRoadData> roads;
        for (const auto& r : board->roads) roads.push_back(r.data);
        for (const auto& players : seatings) {
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                // Seeding before each game makes it repeatable on its own, whatever ran before it.
                engine::Random::InitState(seed);
                // The limit of 4000 rolls turns a game that would never end into a failure instead
                // of a hang.
                const auto result = model_games::PlayLudo(board->ring->data, roads, players, 4000);
                const auto seats = model_games::Playing(players);
                ASSERT_TRUE(result.ended) << name << " seed " << seed << " after " << result.rolls << " rolls";
                // A game ends when all seats but one have finished: four seats leave three
                // winners, and {0, 2, 0, 2} with two seats leaves one.
                EXPECT_EQ(result.winPlayers.size(), seats.size() - 1) << name << " seed " << seed;
            }
        }
    }
}

}  // namespace
