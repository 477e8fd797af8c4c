#include "engine/platform/PurchaseBridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class PurchaseBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PurchaseBridge::purchased().Add([this](std::string id) { log.push_back("purchased " + id); });
        PurchaseBridge::cancelled().Add([this](std::string id) { log.push_back("cancelled " + id); });
        PurchaseBridge::failed().Add([this](std::string id, std::string why) { log.push_back("failed " + id + ": " + why); });
        PurchaseBridge::SetProducts({{"diamonds_100", "$0.99", true}, {"no_ad", "$1.99", false}});
        PurchaseBridge::Initialize([this] { log.push_back("ready"); }, {});
        harness.Step(10);
        log.clear();
    }
    void TearDown() override {
        PurchaseBridge::purchased().Clear();
        PurchaseBridge::cancelled().Clear();
        PurchaseBridge::failed().Clear();
    }

    engine::testing::Harness harness;
    std::vector<std::string> log;
};

TEST_F(PurchaseBridgeTest, SuccessComesOnlyAfterBuyAndOnALaterFrame) {
    PurchaseBridge::Buy("no_ad");
    harness.Step(30);
    EXPECT_TRUE(log.empty());  // waiting for the user
    ASSERT_TRUE(PurchaseBridge::pending());
    EXPECT_EQ(PurchaseBridge::pending()->price, "$1.99");
    EXPECT_TRUE(PurchaseBridge::Answer(PurchaseAnswer::Buy));
    EXPECT_TRUE(log.empty());
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"purchased no_ad"}));
    EXPECT_FALSE(PurchaseBridge::pending());
    EXPECT_FALSE(PurchaseBridge::Answer(PurchaseAnswer::Buy));
}

TEST_F(PurchaseBridgeTest, CancelFailureAndBadRequestsAreReportedAsSuch) {
    PurchaseBridge::Buy("diamonds_100");
    PurchaseBridge::Buy("no_ad");  // one at a time
    PurchaseBridge::Answer(PurchaseAnswer::Cancel);
    harness.Step(10);
    PurchaseBridge::Buy("diamonds_100");
    PurchaseBridge::Answer(PurchaseAnswer::Fail);
    PurchaseBridge::Buy("gold_bar");
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"failed no_ad: Another purchase is in progress.", "cancelled diamonds_100",
                                             "failed diamonds_100: Test purchase failed (injected).",
                                             "failed gold_bar: Unknown product gold_bar."}));
}

TEST_F(PurchaseBridgeTest, RestoreAnswersTheNonConsumablesBoughtInThisDataFolder) {
    PurchaseBridge::SetAutoAnswer(PurchaseAnswer::Buy);
    for (const char* id : {"diamonds_100", "no_ad", "diamonds_100", "no_ad"}) {
        PurchaseBridge::Buy(id);
        harness.Step(20);
    }
    std::vector<std::string> restored = {"not answered"};
    PurchaseBridge::Restore([&](const std::vector<std::string>& ids) { restored = ids; });
    harness.Step(10);
    EXPECT_EQ(restored, (std::vector<std::string>{"no_ad"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "purchased diamonds_100"), 2);

    // A damaged purchases file is neither trusted nor written over.
    { std::ofstream(DataFolder::Get() / PurchaseBridge::kFileName) << "{ not json"; }
    PurchaseBridge::Buy("no_ad");
    harness.Step(20);
    EXPECT_EQ(log.back(), "failed no_ad: could not record the purchase");
}

TEST(PurchaseBridgeInit, FailsWhenToldToAndThenRefusesToSell) {
    engine::testing::Harness harness;
    std::string failure;
    PurchaseBridge::SetInitFailure("billing unavailable");
    PurchaseBridge::Initialize([] {}, [&](const std::string& why) { failure = why; });
    std::string bought;
    PurchaseBridge::failed().Add([&](std::string id, std::string why) { bought = why; });
    PurchaseBridge::SetProducts({{"no_ad", "$1.99", false}});
    PurchaseBridge::Buy("no_ad");
    harness.Step(10);
    EXPECT_EQ(failure, "billing unavailable");
    EXPECT_FALSE(PurchaseBridge::isInitialized());
    EXPECT_EQ(bought, "The store is not initialised.");
    PurchaseBridge::failed().Clear();
}

}  // namespace
