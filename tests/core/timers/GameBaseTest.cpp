/*
 * Tests the game's status changes and what depends on them. An accepted change runs the virtual
 * hook first and then the event, and the status decides which fixed-step hook an element gets: the
 * playing one while Gaming, the waiting one otherwise. An element without a game counts as
 * playing. The last part covers a one-second ticker that is created on first use and needs an
 * active scene.
 */
#include <string>
#include <vector>

#include "TimerFixture.h"
#include "core/timers/GameElement.h"
#include "core/timers/GlobeTimer.h"
#include "core/timers/ZinGame.h"
#include "engine/scene/Scene.h"
#include "engine/testing/LogCapture.h"

namespace {

using Status = ZinGame::GameStatus;

// The hooks here and the listeners added in MakeGame write to one log, so the order between them
// can be checked.
class RecordingGame : public ZinGame {
    ENGINE_COMPONENT(RecordingGame)

public:
    std::vector<std::string> log;

protected:
    void DoOver() override { log.push_back("DoOver"); }
    void DoResetGame() override { log.push_back("DoResetGame"); }
    void DoStartGame() override { log.push_back("DoStartGame"); }
    void DoConinue() override { log.push_back("DoConinue"); }
    void DoStop() override { log.push_back("DoStop"); }
    void DoFixedUpdate() override { log.push_back("DoFixedUpdate"); }
};

class RecordingElement : public GameElement {
    ENGINE_COMPONENT(RecordingElement)

public:
    int playing = 0;
    int waiting = 0;

protected:
    void DoFixedUpdate() override { ++playing; }
    void DoFixedUpdateWhenStop() override { ++waiting; }
};

class GameBaseTest : public TimerFixture {
protected:
    RecordingGame* MakeGame() {
        auto* game = engine::GameObject::Create("game")->AddComponent<RecordingGame>();
        game->OnStart.Add(game, [game] { game->log.push_back("OnStart"); });
        game->OnStop.Add(game, [game] { game->log.push_back("OnStop"); });
        game->OnContinue.Add(game, [game] { game->log.push_back("OnContinue"); });
        game->OnOver.Add(game, [game] { game->log.push_back("OnOver"); });
        game->OnReset.Add(game, [game] { game->log.push_back("OnReset"); });
        return game;
    }
};

TEST_F(GameBaseTest, StatusTransitions) {
    struct Case {
        Status from;
        void (ZinGame::*op)();
        Status to;
        std::vector<std::string> log;
    };
    // StartGame is taken from UnStart and Over but refused from Gaming and Stop, and a refused
    // call leaves both status and log untouched. Over is announced again even when the game is
    // already over. RestartGame gets from Stop to Gaming, where StartGame alone is refused, by
    // resetting first.
    const Case cases[] = {
        {Status::UnStart, &ZinGame::Stop, Status::UnStart, {}},
        {Status::UnStart, &ZinGame::Continue, Status::UnStart, {}},
        {Status::UnStart, &ZinGame::StartGame, Status::Gaming, {"DoStartGame", "OnStart"}},
        {Status::Over, &ZinGame::StartGame, Status::Gaming, {"DoStartGame", "OnStart"}},
        {Status::Gaming, &ZinGame::StartGame, Status::Gaming, {}},
        {Status::Stop, &ZinGame::StartGame, Status::Stop, {}},
        {Status::Gaming, &ZinGame::Stop, Status::Stop, {"DoStop", "OnStop"}},
        {Status::Gaming, &ZinGame::Continue, Status::Gaming, {}},
        {Status::Stop, &ZinGame::Continue, Status::Gaming, {"DoConinue", "OnContinue"}},
        {Status::UnStart, &ZinGame::Over, Status::Over, {"DoOver", "OnOver"}},
        {Status::Stop, &ZinGame::Over, Status::Over, {"DoOver", "OnOver"}},
        {Status::Over, &ZinGame::Over, Status::Over, {"DoOver", "OnOver"}},
        {Status::Stop, &ZinGame::RestartGame, Status::Gaming, {"DoResetGame", "OnReset", "DoStartGame", "OnStart"}},
    };
    for (const Case& c : cases) {
        RecordingGame* game = MakeGame();
        // Written directly, so that reaching the first status runs no hook or event that would
        // show up in the log.
        game->status = c.from;
        // A value other than 0 lets the check below see that a start clears the score.
        game->score = 9;
        (game->*c.op)();
        EXPECT_EQ(game->status, c.to) << static_cast<int>(c.from);
        EXPECT_EQ(game->log, c.log) << static_cast<int>(c.from);
        if (!c.log.empty() && c.log.back() == "OnStart") {
            EXPECT_EQ(game->score, 0);
            EXPECT_GT(game->gameStartTime, 0);
        }
    }
}

TEST_F(GameBaseTest, ScoreEventsCarryTheAmountAdded) {
    RecordingGame* game = MakeGame();
    std::vector<int> scores;
    std::vector<int> moneys;
    game->OnScoreChange.Add(game, [&](int n) { scores.push_back(n); });
    game->OnMoneyChange.Add(game, [&](int n) { moneys.push_back(n); });
    // The game has not been started: adding score or money does not depend on that.
    game->AddScore(5);
    game->AddScore(-2);
    game->AddMoney(10);
    EXPECT_EQ(game->score, 3);
    EXPECT_EQ(game->money, 10);
    EXPECT_EQ(scores, (std::vector<int>{5, -2}));
    EXPECT_EQ(moneys, std::vector<int>{10});
}

TEST_F(GameBaseTest, HooksFollowTheGameStatus) {
    RecordingGame* game = MakeGame();
    auto* free = engine::GameObject::Create("free")->AddComponent<RecordingElement>();
    auto* bound = engine::GameObject::Create("bound")->AddComponent<RecordingElement>();
    bound->game = game;
    StepFixed(1);
    game->StartGame();
    StepFixed(2);
    game->Stop();
    StepFixed(1);
    game->Over();
    StepFixed(1);
    // Five steps ran: one in UnStart, two in Gaming, one in Stop and one in Over. Without a game
    // all five count as playing; the bound element plays in two and waits in three.
    EXPECT_EQ(free->playing, 5);
    EXPECT_EQ(free->waiting, 0);
    EXPECT_EQ(bound->playing, 2);
    EXPECT_EQ(bound->waiting, 3);
    EXPECT_EQ(std::count(game->log.begin(), game->log.end(), "DoFixedUpdate"), 2);
    // Over is neither stopped nor gaming, so a false isStop() does not mean that the game runs.
    EXPECT_FALSE(bound->isStop());
    EXPECT_FALSE(bound->isGaming());
    EXPECT_TRUE(free->isGaming());
}

class GlobeTimerTest : public TimerFixture {
protected:
    GlobeTimerTest() : TimerFixture(0.02f) {}
};

TEST_F(GlobeTimerTest, TicksOncePerSecondOnItsOwnObject) {
    GlobeTimer* timer = GlobeTimer::inst();
    EXPECT_EQ(GlobeTimer::inst(), timer);
    EXPECT_EQ(timer->gameObject()->name(), "GlobeTimer");
    int ticks = 0;
    auto listener = [&] { ++ticks; };
    int token = timer->OnOneSecondEvent().Add(listener);
    // 149 steps of 0.02 s are 2.98 s, so the third tick is due on the very next step.
    StepFixed(149);
    EXPECT_EQ(ticks, 2);
    StepFixed(1);
    EXPECT_EQ(ticks, 3);
    timer->OnOneSecondEvent().Remove(token);
    StepFixed(50);
    EXPECT_EQ(ticks, 3);

    engine::Destroy(timer->gameObject());
    // inst() must notice the destroyed timer and build another; the old pointer is only compared.
    GlobeTimer* again = GlobeTimer::inst();
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, timer);
}

TEST(GlobeTimerWithoutScene, IsNullAndLogged) {
    // The fixture is left out because its harness brings a scene. With a scene still active the
    // checks below would prove nothing, so this is asserted first.
    ASSERT_EQ(engine::Scene::Active(), nullptr);
    engine::testing::LogCapture log;
    EXPECT_EQ(GlobeTimer::inst(), nullptr);
    EXPECT_TRUE(log.HasError("GlobeTimer: no active scene"));
}

}  // namespace
