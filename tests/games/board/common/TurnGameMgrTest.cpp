/*
 * Drives a turn manager with short seat lists and compares its state, its player order and a text
 * log of its events with literal values. The recorder hooks the callbacks before the first start,
 * so the log also shows the order in which events are raised. A start leaves the cursor at -1,
 * before the first seat, and each step then moves it on, with a wrap counted as a new cycle.
 * Restarts act on the list that the previous start or restart left behind, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"
#include "games/board/common/TurnGameMgr.h"

namespace {

using RestartType = TurnGameMgr::RestartType;

// Each seat's index is its place in the original list, so a later readout of the indexes shows how
// the manager has reordered them.
std::vector<TurnGamePlayerPtr> Seats(int n) {
    std::vector<TurnGamePlayerPtr> out;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<TurnGamePlayer>();
        p->index = i;
        out.push_back(p);
    }
    return out;
}

std::vector<int> Order(const TurnGameMgr& mgr) {
    std::vector<int> out;
    for (const auto& p : mgr.players) out.push_back(p ? p->index : -1);
    return out;
}

// Records every event as text.
struct Recorder {
    // The callbacks capture this, so the recorder has to stay where it is, alive and uncopied,
    // while the manager raises events.
    explicit Recorder(TurnGameMgr& mgr) {
        mgr.OnGameStart = [this] { log.push_back("start"); };
        mgr.OnPlayerTurn = [this](const TurnGamePlayerPtr& p) {
            log.push_back("turn " + std::to_string(p ? p->index : -1));
        };
        mgr.OnTurnChange = [this](int turn) { log.push_back("cycle " + std::to_string(turn)); };
        // Logs how many winners were passed, not who they are: Over({1}) gives "over 1" because
        // the list has one entry.
        mgr.OnGameOver = [this](const std::vector<int>& win) { log.push_back("over " + std::to_string(win.size())); };
    }
    std::vector<std::string> log;
};

TEST(TurnGameMgrTest, TurnsAlternateAndCountCycles) {
    TurnGameMgr mgr;
    Recorder rec(mgr);
    EXPECT_EQ(mgr.state, TurnGameMgr::State::None);
    mgr.StarGame(Seats(2), false, RestartType::Order);
    EXPECT_EQ(mgr.state, TurnGameMgr::State::Gaming);
    EXPECT_EQ(mgr.curIndex, -1);
    EXPECT_EQ(mgr.turn, 1);
    // Five steps over two seats wrap at the third and the fifth. Each wrap raises the cycle event
    // before the turn event, and the count goes from 1 to 3.
    for (int i = 0; i < 5; ++i) mgr.ToNextPlayer();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start", "turn 0", "turn 1", "cycle 2", "turn 0", "turn 1", "cycle 3",
                                                 "turn 0"}));
    EXPECT_EQ(mgr.turn, 3);

    rec.log.clear();
    mgr.ContinueCurrentPlayer();  // an extra turn for the same participant
    mgr.Over({1});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"turn 0", "over 1"}));
    EXPECT_EQ(mgr.state, TurnGameMgr::State::Over);

    rec.log.clear();
    // Replaying resets the cursor, the cycle count and the state without raising the start event,
    // unlike Restart.
    mgr.replay();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(mgr.curIndex, -1);
    EXPECT_EQ(mgr.turn, 1);
    EXPECT_EQ(mgr.state, TurnGameMgr::State::Gaming);

    // Starting with the first turn at once.
    mgr.StarGame(Seats(3), true, RestartType::None);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start", "turn 0"}));
}

TEST(TurnGameMgrTest, RestartsHandTheFirstMoveOnOrShuffle) {
    TurnGameMgr mgr;
    Recorder rec(mgr);
    mgr.StarGame(Seats(2), false, RestartType::Order);
    EXPECT_EQ(Order(mgr), (std::vector<int>{0, 1}));  // the start itself keeps the order
    mgr.ToNextPlayer();
    // An ordered restart moves the first seat to the end: {0, 1} becomes {1, 0}, and a second one
    // brings {0, 1} back.
    mgr.Restart(RestartType::Order);
    EXPECT_EQ(Order(mgr), (std::vector<int>{1, 0}));
    EXPECT_EQ(mgr.curIndex, -1);
    mgr.Restart(RestartType::Order);
    EXPECT_EQ(Order(mgr), (std::vector<int>{0, 1}));
    mgr.Restart(RestartType::None);
    EXPECT_EQ(Order(mgr), (std::vector<int>{0, 1}));
    // One StarGame and three Restart calls, each raising its own start event.
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "start"), 4);

    // Restart() repeats the last type given to Restart, never the one StarGame had.
    mgr.Restart(RestartType::Order);
    // Three seats tell a rotation from a reversal: {0, 1, 2} has to become {1, 2, 0}, not {2, 1,
    // 0}.
    mgr.StarGame(Seats(3), false, RestartType::None);
    mgr.Restart();
    EXPECT_EQ(Order(mgr), (std::vector<int>{1, 2, 0}));

    // Random shuffles with the shared generator: the same seed, the same order.
    std::vector<std::vector<int>> orders;
    for (int run = 0; run < 2; ++run) {
        // Seeding inside the loop gives both runs the same draws. Each run adds two orders, so
        // entries 0 and 2 are the starts and 1 and 3 the restarts.
        engine::Random::InitState(7);
        mgr.StarGame(Seats(6), false, RestartType::Random);
        orders.push_back(Order(mgr));
        mgr.Restart(RestartType::Random);
        orders.push_back(Order(mgr));
    }
    EXPECT_EQ(orders[0], orders[2]);
    EXPECT_EQ(orders[1], orders[3]);
    // Sorting a copy shows that shuffling neither loses nor repeats a seat.
    std::vector<int> sorted = orders[1];
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NE(orders[0], orders[1]);
}

TEST(TurnGameMgrTest, EmptyListsAndEmptySeats) {
    TurnGameMgr mgr;
    Recorder rec(mgr);
    mgr.StarGame({}, true, RestartType::Order);
    mgr.ToNextPlayer();
    mgr.Restart(RestartType::Order);
    // Only the two starts are logged: with no seats, neither the immediate first turn nor
    // ToNextPlayer raises a turn event.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start", "start"}));

    engine::testing::LogCapture log;
    mgr.ContinueCurrentPlayer();  // before any turn: there is no current participant
    EXPECT_EQ(log.errors().size(), 1u);

    // A place kept for nobody is handed out as it is.
    auto seats = Seats(2);
    mgr.StarGame({seats[0], nullptr, seats[1]}, false, RestartType::None);
    rec.log.clear();
    for (int i = 0; i < 3; ++i) mgr.ToNextPlayer();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"turn 0", "turn -1", "turn 1"}));
}

TEST(TurnGameMgrTest, OneProcessWideInstanceBesideOwnOnes) {
    // The shared instance outlives a single test, so the registry is reset before, to begin with
    // no players, and again at the end for the tests that follow.
    SingletonRegistry::ResetForTests();
    TurnGameMgr& shared = TurnGameMgr::inst();
    EXPECT_EQ(&TurnGameMgr::inst(), &shared);
    TurnGameMgr own;
    own.StarGame(Seats(2), false, RestartType::None);
    EXPECT_TRUE(shared.players.empty());
    SingletonRegistry::ResetForTests();
}

}  // namespace
