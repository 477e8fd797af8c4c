/*
 * Covers calls that run after a delay on a host shared by token, and the timed destruction of
 * objects. Pending calls are lost when their host is destroyed, when StopAllRoutines runs on it,
 * or when the owner given to WaitToDo is destroyed. AutoDestroyManager keeps entries of its own,
 * counts them down in fixed steps and holds them while its game is stopped.
 */
#include <string>
#include <vector>

#include "TimerFixture.h"
#include "core/timers/AutoDestroyManager.h"
#include "core/timers/CoroutinesManager.h"
#include "core/timers/CoroutinesManagerOG.h"

namespace {

class DelayedCallTest : public TimerFixture {
protected:
    DelayedCallTest() : TimerFixture(0.02f) {}
};

TEST_F(DelayedCallTest, HostsPerToken) {
    CoroutinesManagerOG* game = CoroutinesManagerOG::GetMgr("gameWindow");
    EXPECT_EQ(CoroutinesManagerOG::GetMgr("gameWindow"), game);
    EXPECT_EQ(game->gameObject()->name(), "corutinesMgr_gameWindow");
    EXPECT_EQ(CoroutinesManagerOG::GetMgr(""), CoroutinesManagerOG::inst());
    EXPECT_NE(CoroutinesManagerOG::inst(), game);
    EXPECT_EQ(CoroutinesManagerOG::inst()->gameObject()->name(), "CoroutinesManagerOG");
    // The two host classes keep separate maps.
    EXPECT_NE(static_cast<engine::Component*>(CoroutinesManager::GetMgr("gameWindow")),
              static_cast<engine::Component*>(game));

    harness.scene().LoadFresh();  // keyed hosts survive scene loads
    harness.Step(1);
    EXPECT_EQ(CoroutinesManagerOG::GetMgr("gameWindow"), game);

    engine::Destroy(game->gameObject());  // a dead host is replaced
    // The token is already known here, so the lookup has to notice that the stored host is gone.
    CoroutinesManagerOG* fresh = CoroutinesManagerOG::GetMgr("gameWindow");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
}

TEST_F(DelayedCallTest, WaitToDoRunsAtOnceOrAfterGameTime) {
    CoroutinesManager* host = CoroutinesManager::GetMgr("puzzle");
    std::vector<std::string> log;
    // With no delay the callback runs inside WaitToDo, before a frame is stepped.
    host->WaitToDo([&] { log.push_back("now"); }, 0);
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    // A null callback is accepted on both paths, at once and after a delay.
    host->WaitToDo(nullptr, 0);
    host->WaitToDo(nullptr, 0.5f);
    host->WaitToDo([&] { log.push_back("later"); }, 2);
    harness.StepSeconds(1.95);
    EXPECT_EQ(log.size(), 1u);
    harness.StepSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "later"}));
    harness.StepSeconds(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelayedCallTest, StoppingTheHostCancelsEveryCaller) {
    CoroutinesManagerOG* host = CoroutinesManagerOG::GetMgr("gameWindow");
    int calls = 0;
    host->WaitToDo([&] { ++calls; }, 1);
    // Same token, same host: the stop at 0.5 s also cancels this call, which came through a
    // separate lookup.
    CoroutinesManagerOG::GetMgr("gameWindow")->WaitToDo([&] { ++calls; }, 1.5f);
    harness.StepSeconds(0.5);
    host->StopAllRoutines();
    harness.StepSeconds(2);
    EXPECT_EQ(calls, 0);

    host->WaitToDo([&] { ++calls; }, 1);
    engine::Destroy(host->gameObject());  // a call whose host died does not run
    harness.StepSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, CallsOfDestroyedOwnersAreDropped) {
    CoroutinesManagerOG* host = CoroutinesManagerOG::GetMgr("gameWindow");
    engine::GameObject* hidden = engine::GameObject::Create("hiddenWindow");
    engine::GameObject* closed = engine::GameObject::Create("closedWindow");
    std::vector<std::string> log;
    host->WaitToDo(hidden, [&] { log.push_back("hidden"); }, 1);
    host->WaitToDo(closed, [&] { log.push_back("closed"); }, 1);
    // Only destruction drops a call; an owner that is merely inactive still gets its own.
    hidden->SetActive(false);
    engine::Destroy(closed);
    harness.StepSeconds(1.2);
    EXPECT_EQ(log, std::vector<std::string>{"hidden"});
}

TEST_F(DelayedCallTest, AutoDestroyKeepsOneEntryPerObject) {
    AutoDestroyManager* mgr = AutoDestroyManager::inst();
    auto make = [](const char* name) { return engine::GameObject::Create(name); };
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> a = make("a");
    engine::Ref<engine::GameObject> b = make("b");
    engine::Ref<engine::GameObject> c = make("c");
    engine::Ref<engine::GameObject> d = make("d");
    // Replaced by the next line: the last Add counts even when its delay is shorter, so a goes
    // after 0.1 s and not after 5.
    mgr->Add(5, a.Get());
    mgr->Add(0.1f, a.Get());  // the later time wins
    // Adding a component schedules its whole object, so b itself goes.
    mgr->Add(0.1f, b->transform());
    mgr->Add(1, c.Get());
    mgr->Add(1, static_cast<engine::GameObject*>(nullptr));
    mgr->Add(1, static_cast<engine::Component*>(nullptr));
    engine::GameObject* gone = make("gone");
    engine::Destroy(gone);
    mgr->Add(1, gone);
    mgr->Add(0.2f, d.Get());
    // Null and destroyed objects add nothing and a counts once, which leaves a, b, c and d.
    EXPECT_EQ(mgr->count(), 4u);

    StepFixed(4);
    EXPECT_TRUE(a);  // 0.1 s is five steps of 0.02
    StepFixed(1);
    // Removing one expired entry must not make the same pass miss the other.
    EXPECT_FALSE(a);  // two entries expire in the same step
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    EXPECT_TRUE(d);
    EXPECT_EQ(mgr->count(), 2u);
    StepFixed(5);
    EXPECT_FALSE(d);
    EXPECT_TRUE(c);
}

TEST_F(DelayedCallTest, AutoDestroyHoldsWhileTheGameIsStopped) {
    AutoDestroyManager* mgr = AutoDestroyManager::inst();
    auto* game = engine::GameObject::Create("game")->AddComponent<ZinGame>();
    mgr->gameEngine = game;
    game->StartGame();
    // Stop only acts on a running game, so StartGame has to come first.
    game->Stop();
    engine::Ref<engine::GameObject> a = engine::GameObject::Create("a");
    mgr->Add(0.04f, a.Get());
    StepFixed(5);
    EXPECT_TRUE(a);
    game->Continue();
    // 0.04 s is two steps, fewer than the five that were just held back.
    StepFixed(2);
    EXPECT_FALSE(a);
}

}  // namespace
