/*
 * Runs purchases through PurchaseBridge from request to reported result. Buy leaves a pending
 * request, an answer given by the test or set in advance settles it, and the outcome arrives
 * through the purchased, cancelled or failed signal once the harness has stepped some frames. The
 * handlers write to a log and a list of order ids that the tests compare as a whole. Later tests
 * look at what survives in the data folder: restorable products, unfinished orders and a purchases
 * file that is damaged or lacks order ids.
 */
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
    // The signals are static while the handlers capture this, so TearDown clears them; a handler
    // left behind would write into a destroyed fixture.
    void SetUp() override {
        PurchaseBridge::purchased().Add([this](std::string id, std::string order) {
            log.push_back("purchased " + id);
            orders.push_back(order);
        });
        PurchaseBridge::cancelled().Add([this](std::string id) { log.push_back("cancelled " + id); });
        PurchaseBridge::failed().Add([this](std::string id, std::string why) { log.push_back("failed " + id + ": " + why); });
        PurchaseBridge::SetProducts({{"diamonds_100", "$0.99", true}, {"no_ad", "$1.99", false}});
        PurchaseBridge::Initialize([this] { log.push_back("ready"); }, {});
        // Initialize reports back during these frames. Clearing the log afterwards drops "ready",
        // so each test starts from an empty log.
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
    std::vector<std::string> orders;
};

TEST_F(PurchaseBridgeTest, SuccessComesOnlyAfterBuyAndOnALaterFrame) {
    PurchaseBridge::Buy("no_ad");
    harness.Step(30);
    EXPECT_TRUE(log.empty());  // waiting for the user
    ASSERT_TRUE(PurchaseBridge::pending());
    EXPECT_EQ(PurchaseBridge::pending()->price, "$1.99");
    EXPECT_TRUE(PurchaseBridge::Answer(PurchaseAnswer::Buy));
    // Answer accepts the decision at once, but the signal must not fire inside the call; it comes
    // with the frames stepped next.
    EXPECT_TRUE(log.empty());
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"purchased no_ad"}));
    EXPECT_FALSE(PurchaseBridge::pending());
    // With nothing pending any more, a second answer is refused and cannot complete the purchase
    // twice.
    EXPECT_FALSE(PurchaseBridge::Answer(PurchaseAnswer::Buy));
}

TEST_F(PurchaseBridgeTest, CancelFailureAndBadRequestsAreReportedAsSuch) {
    PurchaseBridge::Buy("diamonds_100");
    // This request fails while the first stays pending, so the Cancel below settles diamonds_100
    // and not no_ad. The failure was raised first and is also reported first.
    PurchaseBridge::Buy("no_ad");  // one at a time
    PurchaseBridge::Answer(PurchaseAnswer::Cancel);
    harness.Step(10);
    PurchaseBridge::Buy("diamonds_100");
    PurchaseBridge::Answer(PurchaseAnswer::Fail);
    // No frame passes between the Fail answer and this request, yet both results arrive, in order,
    // and the unknown product is named as the reason.
    PurchaseBridge::Buy("gold_bar");
    harness.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"failed no_ad: Another purchase is in progress.", "cancelled diamonds_100",
                                             "failed diamonds_100: Test purchase failed (injected).",
                                             "failed gold_bar: Unknown product gold_bar."}));
}

TEST_F(PurchaseBridgeTest, RestoreAnswersTheNonConsumablesBoughtInThisDataFolder) {
    // With an automatic answer set, the loop needs no Answer call; stepping frames after each Buy
    // is enough to complete it.
    PurchaseBridge::SetAutoAnswer(PurchaseAnswer::Buy);
    for (const char* id : {"diamonds_100", "no_ad", "diamonds_100", "no_ad"}) {
        PurchaseBridge::Buy(id);
        harness.Step(20);
    }
    // The preset entry tells a callback that never ran from one that ran with an empty list.
    std::vector<std::string> restored = {"not answered"};
    PurchaseBridge::Restore([&](const std::vector<std::string>& ids) { restored = ids; });
    harness.Step(10);
    // Four purchases leave one restorable id: no_ad was bought twice but is listed once, and
    // diamonds_100 is consumable and left out.
    EXPECT_EQ(restored, (std::vector<std::string>{"no_ad"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "purchased diamonds_100"), 2);

    // A damaged purchases file is neither trusted nor written over.
    { std::ofstream(DataFolder::Get() / PurchaseBridge::kFileName) << "{ not json"; }
    PurchaseBridge::Buy("no_ad");
    harness.Step(20);
    EXPECT_EQ(log.back(), "failed no_ad: could not record the purchase");
}

// A purchase stays unfinished until Finish; every Initialize hands the unfinished ones over again, entries
// written without order ids count as finished.
TEST_F(PurchaseBridgeTest, UnfinishedPurchasesComeAgainAtTheNextInitialize) {
    PurchaseBridge::SetAutoAnswer(PurchaseAnswer::Buy);
    PurchaseBridge::Buy("diamonds_100");
    harness.Step(20);
    PurchaseBridge::Buy("no_ad");
    harness.Step(20);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_NE(orders[0], orders[1]);
    // Both orders stay listed, oldest first, until they are finished. Finishing an id that does
    // not exist must leave the list alone.
    EXPECT_EQ(PurchaseBridge::unfinished(), orders);
    PurchaseBridge::Finish(orders[1]);
    PurchaseBridge::Finish("no-such-order");
    EXPECT_EQ(PurchaseBridge::unfinished(), std::vector<std::string>{orders[0]});

    log.clear();
    // Empty callbacks are allowed here. The signal handlers from SetUp are still attached and
    // receive the order that is handed over again.
    PurchaseBridge::Initialize({}, {});
    harness.Step(10);
    EXPECT_EQ(log, std::vector<std::string>{"purchased diamonds_100"});
    // The repeated purchase carries its first order id, not a new one, so a receiver can recognise
    // an order it has already granted.
    EXPECT_EQ(orders.back(), orders[0]);
    PurchaseBridge::Finish(orders[0]);
    log.clear();
    PurchaseBridge::Initialize({}, {});
    harness.Step(10);
    EXPECT_TRUE(log.empty());

    { std::ofstream(DataFolder::Get() / PurchaseBridge::kFileName) << R"({"purchases": [{"id": "no_ad", "consumable": false}]})"; }
    PurchaseBridge::Initialize({}, {});
    harness.Step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(PurchaseBridge::unfinished().empty());
}

TEST(PurchaseBridgeInit, FailsWhenToldToAndThenRefusesToSell) {
    engine::testing::Harness harness;
    std::string failure;
    // The failure has to be set before Initialize, which then calls its second callback instead of
    // the first.
    PurchaseBridge::SetInitFailure("billing unavailable");
    PurchaseBridge::Initialize([] {}, [&](const std::string& why) { failure = why; });
    std::string bought;
    // Buying without an initialised store is reported through the failed signal like other
    // refusals. The handler captures a local, so it is cleared before the test returns.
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
