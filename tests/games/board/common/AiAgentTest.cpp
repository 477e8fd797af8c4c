#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/timers/CoroutinesManagerOG.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "games/board/common/AiAgent.h"

namespace {

class CountingAgent : public AiAgent {
public:
    void Excute() override { ++calls; }
    int calls = 0;
};

// A later that only records: the test decides when the actions run.
struct RecordingLater {
    AiAgent::Later Bind() {
        return [this](float seconds, std::function<void()> action) {
            waits.push_back(seconds);
            actions.push_back(std::move(action));
        };
    }
    void RunAll() {
        auto pending = std::move(actions);
        actions.clear();
        for (auto& a : pending) a();
    }
    std::vector<float> waits;
    std::vector<std::function<void()>> actions;
};

TEST(AiAgentTest, WaitsGoThroughTheInjectedLater) {
    RecordingLater later;
    auto agent = std::make_shared<CountingAgent>();
    agent->later = later.Bind();
    agent->ExcuteLater(1);
    EXPECT_EQ(later.waits, std::vector<float>{1});
    EXPECT_EQ(agent->calls, 0);
    later.RunAll();
    EXPECT_EQ(agent->calls, 1);

    // An agent rebuilt for the next opening leaves its pending turn behind.
    agent->ExcuteLater(1);
    std::weak_ptr<CountingAgent> gone = agent;
    agent.reset();
    EXPECT_TRUE(gone.expired());
    later.RunAll();  // no use after free (the sanitizers watch)
}

TEST(AiAgentTest, WithoutALaterItActsAtOnceAndSaysSo) {
    engine::testing::LogCapture log;
    auto agent = std::make_shared<CountingAgent>();
    agent->ExcuteLater(1);
    EXPECT_EQ(agent->calls, 1);
    EXPECT_TRUE(log.HasError("no later"));

    CountingAgent onStack;
    RecordingLater later;
    onStack.later = later.Bind();
    onStack.ExcuteLater(1);  // cannot be guarded, so it does not wait
    EXPECT_EQ(onStack.calls, 1);
    EXPECT_TRUE(later.actions.empty());
}

// Bound as the window binds it: on the "gameWindow" host, in game time, cancelled with the host's routines.
TEST(AiAgentTest, OnTheGameWindowHost) {
    engine::testing::Harness harness;
    CoroutinesManagerOG* host = CoroutinesManagerOG::GetMgr("gameWindow");
    auto agent = std::make_shared<CountingAgent>();
    agent->later = [host](float seconds, std::function<void()> action) { host->WaitToDo(std::move(action), seconds); };
    agent->ExcuteLater(1);
    harness.StepSeconds(0.9);
    EXPECT_EQ(agent->calls, 0);
    harness.StepSeconds(0.2);
    EXPECT_EQ(agent->calls, 1);

    agent->ExcuteLater(1);
    host->StopAllRoutines();  // a new game cancels the turn that was pending
    harness.StepSeconds(2);
    EXPECT_EQ(agent->calls, 1);
}

}  // namespace
