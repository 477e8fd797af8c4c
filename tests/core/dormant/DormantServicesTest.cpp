/*
 * Exercises services that run without a live backend: analytics events wait in queues, A/B test
 * objects follow the default value, and sign-in results only change a flag. The upgrade check does
 * work, comparing a version from JSON text with the app's own. The services are reached through
 * inst(), so state set by one step is still there for the next within a test.
 */
#include <gtest/gtest.h>

#include "core/dormant/ABTestComponent.h"
#include "core/dormant/ABTestMgr.h"
#include "core/dormant/AnalyticsMgr.h"
#include "core/dormant/SocialManager.h"
#include "core/dormant/UpgradeSetter.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "tests/core/CoreFixture.h"

namespace {

class DormantServicesTest : public CoreFixture {};

TEST_F(DormantServicesTest, AnalyticsEventsStayQueuedInOrder) {
    auto& analytics = AnalyticsMgr::inst();
    analytics.Init();
    harness->Step(2);
    EXPECT_FALSE(analytics.isInited);
    analytics.SendEvent("open");
    analytics.SendEvent("level", "lvl", 3);
    analytics.SendEvent("unit", "unit", std::string("apple"));
    analytics.SendEvent("level", "lvl", 4);
    // Events are queued by the type of their value, so order holds within a queue: the two "level"
    // events sit together as 3 then 4, with "unit" in another queue.
    ASSERT_EQ(analytics.waittingSend.size(), 1u);
    ASSERT_EQ(analytics.waittingSendInt.size(), 2u);
    EXPECT_EQ(analytics.waittingSendInt[1].val, 4);
    EXPECT_TRUE(analytics.waittingSendFloat.empty());
    ASSERT_EQ(analytics.waittingSendString.size(), 1u);
    EXPECT_EQ(analytics.waittingSendString[0].val, "apple");

    analytics.checkAndSendWaitting();  // no sender: nothing moves
    EXPECT_EQ(analytics.waittingSendInt.size(), 2u);
    analytics.isInited = true;  // a connected sender drains the queues, and the drain ends
    analytics.checkAndSendWaitting();
    EXPECT_TRUE(analytics.waittingSend.empty());
    EXPECT_TRUE(analytics.waittingSendInt.empty());
    EXPECT_TRUE(analytics.waittingSendString.empty());
}

TEST_F(DormantServicesTest, VersionWeightsAndUpgradeChecks) {
    // Empty text weighs 0, and five parts of 99 stop at 2147483647, the largest 32-bit int,
    // instead of wrapping.
    const std::pair<const char*, int> weights[] = {
        {"", 0}, {"1.2.3", 123000}, {"1.10.0", 2000000}, {"2.0.0", 200000}, {"x.1", 100}, {"99.99.99.99.99", 2147483647},
    };
    for (const auto& [ver, weight] : weights) EXPECT_EQ(UpgradeSetter::parseVer(ver), weight) << ver;

    // The app is version 1.0.0.
    struct Case {
        const char* text;
        bool need;
        bool called;
    };
    // An upgrade is needed when the app's version is equal to or below the given one, so 1.0.0
    // already counts. Missing parts are zero, which makes "1" the same version.
    const Case cases[] = {
        {R"({"verNeedUp": "1.0.0"})", true, true},
        {R"({"verNeedUp": "1.10.0"})", true, true},
        {R"({"verNeedUp": "0.9.12"})", false, true},
        {R"({"verNeedUp": "1"})", true, true},
        {"", false, false},
        {"not json", false, false},
    };
    engine::testing::LogCapture log;
    for (const auto& c : cases) {
        auto& upgrade = UpgradeSetter::inst();
        // The instance is shared by all the cases, so a true left by an earlier one has to be
        // cleared first.
        upgrade.NeedUpgrade = false;
        bool called = false;
        upgrade.OnNeedUpgrade = [&] { called = true; };
        upgrade.SetData(c.text);
        EXPECT_EQ(upgrade.NeedUpgrade, c.need) << c.text;
        EXPECT_EQ(called, c.called) << c.text;
    }
    EXPECT_LT(UpgradeSetter::CompareVersions("1.10.0", "2.0.0"), 0);
    // Parts compare as numbers from the left: 10 beats 9, where comparing as text would put
    // "1.10.0" first.
    EXPECT_GT(UpgradeSetter::CompareVersions("1.10.0", "1.9.9"), 0);
    EXPECT_EQ(UpgradeSetter::CompareVersions("1.0", "1.0.0"), 0);
}

TEST_F(DormantServicesTest, ABTestObjectsShowOnlyForTheDefaultValue) {
    for (int canShow : {0, 1, 2}) {
        auto* target = engine::GameObject::Create("target");
        auto* go = engine::GameObject::Create("ab");
        // Held inactive until the fields are set, because the component reads them when it wakes.
        go->SetActive(false);
        auto* ab = go->AddComponent<ABTestComponent>();
        ab->Key = "new_home";
        ab->CanShowValue = canShow;
        // The null entry checks that an empty slot in the list is skipped.
        ab->ctrlGo = {target, nullptr};
        go->SetActive(true);
        EXPECT_EQ(target->activeSelf(), canShow == 0) << canShow;
        // Switched back on so that the event has something to undo: with 1 or 2 the target must go
        // off again.
        target->SetActive(true);
        ABTestMgr::inst().OnGetABTestRemote.Invoke();
        EXPECT_EQ(target->activeSelf(), canShow == 0) << canShow;
    }
}

TEST_F(DormantServicesTest, SocialResultsAreOnlyLogged) {
    auto& social = SocialManager::inst();
    social.HandleAuthenticated(true);
    EXPECT_TRUE(social.GameCenterState);
    social.HandleAuthenticated(false);
    EXPECT_FALSE(social.GameCenterState);
    social.ReportLeaderboard("best", 12);
}

}  // namespace
