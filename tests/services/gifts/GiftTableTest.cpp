// The gifts' rules on the network clock read from a loopback time page: the daily chain over hours, midnight
// and days, the player's own activity period, nothing before the network time, and the share gift once.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/economy/ItemManager.h"
#include "core/economy/MoneyManager.h"
#include "core/web/NetSettings.h"
#include "engine/storage/Prefs.h"
#include "services/gate/ParentCenterEnterWindow.h"
#include "services/gifts/GiftMgr.h"
#include "tests/services/gifts/DateServer.h"
#include "tests/services/shop/ShopFixture.h"

namespace {

// A chain of three with waits of 0, 30 and 60 minutes, the share gift and the rate gift.
constexpr const char* kRows = R"({"list": [
  {"id": 1, "rewardId": 20001, "rewardCount": 20, "avilable": 1, "type": 1, "param": "{\"desc\": \"分享给朋友，获得{0}\"}"},
  {"id": 11, "rewardId": 20001, "rewardCount": 1, "avilable": 1, "type": 3, "param": "{\"cd\": 0}"},
  {"id": 12, "rewardId": 20001, "rewardCount": 2, "avilable": 1, "type": 3, "param": "{\"cd\": 30}"},
  {"id": 13, "rewardId": 20001, "rewardCount": 3, "avilable": 1, "type": 3, "param": "{\"cd\": 60}"},
  {"id": 14, "rewardId": 20001, "rewardCount": 9, "avilable": 0, "type": 3, "param": "{\"cd\": 5}"},
  {"id": 2, "rewardId": 20001, "rewardCount": 30, "avilable": 1, "type": 2, "param": "{\"desc\": \"给我们评分，获得{0}\"}"}
]})";
constexpr const char* kMarch = R"({"daily_start": "2026-03-01", "daily_end": "2026-03-31"})";

// "2026-03-10 10:00:00" in local time.
DateServer::TimePoint At(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    return LocalTime(y, mo, d, h, mi) + std::chrono::seconds(s);
}

class GiftTableTest : public HubFixture {
protected:
    GiftTableTest() { Prepare(); }

    // A new engine with an empty data folder and fresh singletons.
    void Fresh() {
        harness.reset();
        HubFixture::ResetStatics();
        harness = std::make_unique<engine::testing::Harness>(Landscape());
        Prepare();
    }
    void Prepare() {
        StartUi();
        ItemManager::inst().Init();
        GiftList::inst().list = GiftList::FromText(kRows).list;
        NetTimeMgr::url = server.Url();
    }
    ~GiftTableTest() override { NetTimeMgr::url = std::string(NetSettings::kNetTimeUrl); }

    // Init with the network time at `first`, then the activity record.
    void Start(const std::string& first, const char* record = kMarch) {
        server.Set(At(first));
        GiftMgr::inst().Init();
        ASSERT_TRUE(StepUntilAnswered(*harness, [] { return NetTimeMgr::inst()->IsGetedNetTime(); }));
        if (record) GiftMgr::inst().SetData(record);
    }
    void Now(const std::string& when) { ASSERT_TRUE(server.Read(*harness, At(when))) << when; }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }

    DateServer server;
};

// One look at the clock: the seconds until the next gift (within a second), the row it offers, and whether
// taking it is the step.
struct Look {
    const char* at;
    double seconds;
    int row;          // the offered row, 0 for none
    bool take = false;
};

struct Chain {
    const char* name;
    const char* first;  // the first network time
    std::vector<Look> steps;
};

TEST_F(GiftTableTest, TheDailyChainOverHoursMidnightAndDays) {
    const Chain chains[] = {
        {"10:00, 10:30, 11:30, then midnight restarts it",
         "2026-03-10 10:00:00",
         {{"2026-03-10 10:00:00", 0, 11, true},
          {"2026-03-10 10:29:00", 60, 12},
          {"2026-03-10 10:30:01", 0, 12, true},
          {"2026-03-10 11:29:31", 30, 13},
          {"2026-03-10 11:30:02", 0, 13, true},
          {"2026-03-10 23:59:00", 60, 11},
          {"2026-03-11 00:00:00", 0, 11}}},
        {"23:50 with 30 minutes to wait restarts tomorrow at 00:00",
         "2026-03-10 23:50:00",
         {{"2026-03-10 23:50:00", 0, 11, true},
          {"2026-03-10 23:55:00", 300, 11},
          {"2026-03-11 00:00:00", 0, 11}}},
        {"an unfinished chain gives the first row on a new day",
         "2026-03-10 10:00:00",
         {{"2026-03-10 10:00:00", 0, 11, true},
          {"2026-03-11 09:00:00", 0, 11, true},
          {"2026-03-11 09:10:00", 1200, 12}}},
        {"a missed day",
         "2026-03-10 10:00:00",
         {{"2026-03-10 10:00:00", 0, 11, true},
          {"2026-03-10 10:30:01", 0, 12, true},
          {"2026-03-12 08:00:00", 0, 11, true},
          {"2026-03-12 08:30:01", 0, 12}}},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.name);
        Fresh();
        Start(chain.first);
        GiftMgr& gifts = GiftMgr::inst();
        for (const Look& step : chain.steps) {
            SCOPED_TRACE(step.at);
            Now(step.at);
            EXPECT_NEAR(gifts.GetNextDailyGiftSecond(), step.seconds, 1.0);
            const auto row = gifts.GetNextDailyGiftData();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, step.row);
            if (!step.take) continue;
            const int before = Diamonds();
            gifts.GetGiftReward(GiftMgr::GiftType::Daily);
            EXPECT_EQ(Diamonds(), before + row->rewardCount);
        }
    }
}

TEST_F(GiftTableTest, AClaimBeforeItsTimeChangesNothing) {
    Start("2026-03-10 10:00:00");
    GiftMgr& gifts = GiftMgr::inst();
    gifts.GetGiftReward(GiftMgr::GiftType::Daily);
    const std::string saved = engine::Prefs::GetString(GiftMgr::DAILY_GIFT);
    int failed = 0;
    gifts.OnGetDailyRewardFail.Add(this, [&failed] { ++failed; });
    Now("2026-03-10 10:10:00");
    gifts.GetGiftReward(GiftMgr::GiftType::Daily);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(engine::Prefs::GetString(GiftMgr::DAILY_GIFT), saved);
    gifts.OnGetDailyRewardFail.RemoveOwner(this);
}

TEST_F(GiftTableTest, APlayerFirstSeenOnTheThirdDayGetsFiveDaysFromThatDay) {
    // The server's period ends on the 11th; the player's runs from the 10th to the 15th.
    Start("2026-03-10 09:00:00", R"({"daily_start": "2026-03-08", "daily_end": "2026-03-11"})");
    GiftMgr& gifts = GiftMgr::inst();
    EXPECT_EQ(gifts.GetDailyDate(), "2026-03-10 ~ 2026-03-15");
    EXPECT_EQ(engine::Prefs::GetString(GiftMgr::DAILY_DATE_PLAYER), "2026-03-08");
    EXPECT_EQ(engine::Prefs::GetString(GiftMgr::DAILY_DATE_PLAYER_S), "2026-03-10");
    Now("2026-03-14 12:00:00");
    EXPECT_EQ(gifts.GetNextDailyGiftSecond(), 0);
    // Recomputed on a later day (a new start), the saved first day holds.
    gifts.resetDate();
    EXPECT_EQ(gifts.GetDailyDate(), "2026-03-10 ~ 2026-03-15");
    Now("2026-03-15 00:00:30");
    EXPECT_EQ(gifts.GetNextDailyGiftSecond(), -1);
}

TEST_F(GiftTableTest, NothingOfTheDailyGiftBeforeTheNetworkTimeOrTheRecord) {
    // The time page refuses: no network time, so no daily gift even with a record.
    NetTimeMgr::url = WebTestServer::RefusedUrl("/time");
    GiftMgr& gifts = GiftMgr::inst();
    gifts.Init();
    harness->Step(30);
    gifts.SetData(kMarch);
    EXPECT_EQ(gifts.GetNextDailyGiftSecond(), -1);
    EXPECT_EQ(gifts.GetDailyDate(), "");
    // The player's period waited for the network time and is taken when it comes.
    NetTimeMgr::url = server.Url();
    Now("2026-03-10 10:00:00");
    EXPECT_EQ(gifts.GetNextDailyGiftSecond(), 0);
    EXPECT_EQ(gifts.GetDailyDate(), "2026-03-10 ~ 2026-03-15");
}

TEST_F(GiftTableTest, WithoutARecordTheDailyGiftStaysHidden) {
    Start("2026-03-10 10:00:00", nullptr);
    EXPECT_EQ(GiftMgr::inst().GetNextDailyGiftSecond(), -1);
    EXPECT_EQ(GiftMgr::inst().GetDailyDate(), "");
    EXPECT_FALSE(GiftMgr::inst().CanGetRateReward());
}

TEST_F(GiftTableTest, TheShareGiftPaysOnceThenSharingOnlyShares) {
    Start("2026-03-10 10:00:00", nullptr);
    GiftMgr& gifts = GiftMgr::inst();
    EXPECT_TRUE(gifts.CanGetShareReward());
    EXPECT_NE(gifts.GetShareDesc().find("]x20"), std::string::npos) << gifts.GetShareDesc();
    gifts.Share();
    gifts.Share();
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(engine::Prefs::GetInt(GiftMgr::SHARE_GIFT, 0), 1);
    EXPECT_FALSE(gifts.CanGetShareReward());
    std::vector<std::string> shares;
    for (const auto& e : Analytics())
        if (e.rfind("SHARE_", 0) == 0) shares.push_back(e);
    EXPECT_EQ(shares, (std::vector<std::string>{"SHARE_GET_REWARD", "SHARE_ONLY"}));
}

TEST_F(GiftTableTest, TheRateGiftLeadsToTheStoreOnlyPastTheGateAndPaysOnce) {
    Start("2026-03-10 10:00:00", R"({"daily_start": "2026-03-01", "daily_end": "2026-03-31", "rateReward": 1})");
    GiftMgr& gifts = GiftMgr::inst();
    ASSERT_TRUE(gifts.CanGetRateReward());
    // Nothing happens before the right answer.
    auto rateThroughTheGate = [this, &gifts] {
        const int before = Diamonds();
        gifts.Rate();
        Step();
        ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
        ASSERT_TRUE(gate && gate->isShowing);
        EXPECT_EQ(Diamonds(), before);
        for (char digit : gate->answer) gate->AddNumber(digit - '0');
        gate->Confirm();
    };
    rateThroughTheGate();
    EXPECT_EQ(Diamonds(), 30);
    EXPECT_FALSE(gifts.CanGetRateReward());
    EXPECT_EQ(engine::Prefs::GetInt(GiftMgr::RATE_GIFT, 0), 1);
    rateThroughTheGate();
    EXPECT_EQ(Diamonds(), 30);
    std::vector<std::string> rates;
    for (const auto& e : Analytics())
        if (e.rfind("RATE_", 0) == 0) rates.push_back(e);
    EXPECT_EQ(rates, (std::vector<std::string>{"RATE_GET_REWARD", "RATE_ONLY"}));
}

}  // namespace
