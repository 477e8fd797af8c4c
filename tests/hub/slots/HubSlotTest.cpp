// A slot answers the type's default and says once that it was skipped until someone fills it; a filled slot
// runs its function, also when the function empties the slot while it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "hub/slots/HubSlot.h"

namespace {

class HubSlotTest : public ::testing::Test {
protected:
    HubSlotTest() {
        hook_ = engine::AddLogHook(
            [this](std::string_view message, std::string_view, engine::LogType) { logged.emplace_back(message); });
    }
    ~HubSlotTest() override { engine::RemoveLogHook(hook_); }

    std::vector<std::string> logged;

private:
    int hook_ = 0;
};

HubSlot<int(int)> twice{"Test::Twice"};
HubSlot<void()> ping{"Test::Ping"};

TEST_F(HubSlotTest, AnUnfilledSlotAnswersTheDefaultAndLogsOnceUntilFilled) {
    EXPECT_FALSE(twice.IsFilled());
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(twice(5), 0);
    ping();
    EXPECT_EQ(logged, (std::vector<std::string>{"HubSlots: Test::Twice skipped", "HubSlots: Test::Ping skipped"}));

    twice.Fill([](int v) { return 2 * v; });
    EXPECT_TRUE(twice.IsFilled());
    EXPECT_EQ(twice(4), 8);
    twice.Fill({});
    logged.clear();
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(logged, (std::vector<std::string>{"HubSlots: Test::Twice skipped"}));
}

TEST_F(HubSlotTest, ASlotEmptiedByItsOwnFunctionFinishesTheCall) {
    int calls = 0;
    ping.Fill([&calls] {
        ++calls;
        ping.Fill({});
    });
    ping();
    ping();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ping.IsFilled());
}

}  // namespace
