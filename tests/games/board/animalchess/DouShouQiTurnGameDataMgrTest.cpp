/*
 * Follows the two participants of a game through their life: SetPlayType builds them, the first
 * flip gives both their sides, and ReSet takes the sides away for a replay. The computer's agent
 * has to keep its own group in step with its participant. Handlers have to be set on the manager
 * before SetPlayType, since the agent receives them while it is being built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/board/animalchess/DouShouQiAI.h"
#include "games/board/animalchess/DouShouQiTurnGameDataMgr.h"
#include "tests/games/board/BoardText.h"

namespace {

using PlayType = DouShouQiTurnGameDataMgr::PlayType;

// Lists the sides in participant order; -1 stands for a side not given yet.
std::vector<int> Sides(const DouShouQiTurnGameDataMgr& data) {
    std::vector<int> out;
    for (const auto& p : data.players) out.push_back(p->group());
    return out;
}

TEST(DouShouQiTurnGameDataMgrTest, TheFirstFlipGivesTheSides) {
    auto board = std::make_shared<DouShouQiMgr>();
    DouShouQiTurnGameDataMgr data;
    std::vector<std::string> told;
    // Records each notice as index:side pairs, so "1:0 0:1" says participant 1 got side 0 and
    // participant 0 got side 1.
    data.OnSetPlayerGroup.Add([&](const TurnGamePlayerPtr& p1, int g1, const TurnGamePlayerPtr& p2, int g2) {
        told.push_back(std::to_string(p1->index) + ":" + std::to_string(g1) + " " + std::to_string(p2->index) + ":" +
                       std::to_string(g2));
    });
    data.SetPlayType(PlayType::PeopleComputer, board);
    ASSERT_EQ(data.players.size(), 2u);
    EXPECT_EQ(data.players[0]->index, 0);
    EXPECT_EQ(data.players[1]->index, 1);
    EXPECT_FALSE(data.players[0]->isComputer);
    EXPECT_EQ(data.players[0]->aiagent, nullptr);
    ASSERT_TRUE(data.players[1]->isComputer);
    auto ai = std::dynamic_pointer_cast<DouShouQiAI>(data.players[1]->aiagent);
    ASSERT_NE(ai, nullptr);
    // The agent reaches its board and its participant through weak links, so it keeps neither
    // alive.
    EXPECT_EQ(ai->mgr.lock(), board);
    EXPECT_EQ(ai->player.lock(), data.players[1]);
    EXPECT_EQ(Sides(data), (std::vector<int>{-1, -1}));
    EXPECT_EQ(ai->group, -1);

    EXPECT_FALSE(data.CheckIsHasGroupAndSet(0));  // nobody's turn yet
    data.SetCurPlayer(data.players[1]);
    EXPECT_TRUE(data.CheckIsHasGroupAndSet(0));  // the participant at index 1 flips a piece of side 0
    EXPECT_EQ(Sides(data), (std::vector<int>{1, 0}));
    EXPECT_EQ(ai->group, 0);
    EXPECT_EQ(ai->otherGroup, 1);
    data.SetCurPlayer(data.players[0]);
    EXPECT_FALSE(data.CheckIsHasGroupAndSet(0));  // a later flip changes no side
    EXPECT_EQ(Sides(data), (std::vector<int>{1, 0}));
    // One notice for three calls: the call without a current player and the later flip stay
    // silent. The participant who flipped is named first.
    EXPECT_EQ(told, std::vector<std::string>{"1:0 0:1"});

    data.ReSet();  // before every replay; the computer follows
    EXPECT_EQ(Sides(data), (std::vector<int>{-1, -1}));
    EXPECT_EQ(ai->group, -1);
    // otherGroup still reads 1 while group is -1, so only group tells whether the sides are known.
    EXPECT_EQ(ai->otherGroup, 1);

    // Gives the sides without a flip: participant 0 gets side 1, the other side 0, and listeners
    // are told as usual.
    data.SetGroupByShowCard(1);
    EXPECT_EQ(Sides(data), (std::vector<int>{1, 0}));
    EXPECT_EQ(ai->group, 0);
    EXPECT_EQ(told.back(), "0:1 1:0");
}

TEST(DouShouQiTurnGameDataMgrTest, TheComputerTakesTheHandlersSetBeforeIt) {
    auto board = board_text::FromText({".. b3 .. ..", "A2 .. .. ..", ".. .. .. ..", ".. .. .. .."});
    DouShouQiTurnGameDataMgr data;
    std::vector<std::string> log;
    data.OnDefeatAi = [&] { log.push_back("defeat 1"); };
    data.OnGetNextCtrlAi = [&](const DouShouQiCtrl&) { log.push_back("move"); };
    // Runs the action at once instead of waiting, so the log shows the wait and then the move in a
    // fixed order.
    data.laterAi = [&](float seconds, std::function<void()> action) {
        log.push_back("wait " + std::to_string(static_cast<int>(seconds)));
        action();
    };
    data.SetPlayType(PlayType::PeopleComputer, board);
    data.OnDefeatAi = [&] { log.push_back("defeat 2"); };  // reaches only the next computer

    auto ai = data.players[1]->aiagent;
    // Logs "defeat 1" although the manager's handler has been replaced: the agent keeps the one it
    // was built with.
    ai->OnDefeat.Invoke();
    ai->ExcuteLater(1);  // no side yet: it flips
    EXPECT_EQ(log, (std::vector<std::string>{"defeat 1", "wait 1", "move"}));

    data.SetPlayType(PlayType::Peoples, board);  // every opening builds new participants
    EXPECT_FALSE(data.players[0]->isComputer);
    EXPECT_FALSE(data.players[1]->isComputer);
    EXPECT_EQ(data.players[1]->aiagent, nullptr);
    EXPECT_EQ(data.curPlayer, nullptr);

    // Both participants exist, without sides, even before the first SetPlayType, so ReSet has
    // something to work on.
    DouShouQiTurnGameDataMgr fresh;
    fresh.ReSet();  // before any SetPlayType
    EXPECT_EQ(Sides(fresh), (std::vector<int>{-1, -1}));
}

}  // namespace
