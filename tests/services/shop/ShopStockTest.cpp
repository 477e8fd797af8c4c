// The shop's daily stock on the device's clock: limits, new days (also while running over midnight), endless
// and never-sold goods, the clock set back, and which video goods the shop offers.

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "tests/services/shop/ShopFixture.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using Mgr = ShopGoodsMgr;

constexpr const char* kGoods =
    R"({"id": 1, "money_type": 0, "money": 10, "item": 20003, "value": 1000, "limit_times": 2},
       {"id": 2, "money_type": 0, "money": 10, "item": 20003, "value": 1000, "limit_times": -1},
       {"id": 3, "money_type": 0, "money": 10, "item": 20003, "value": 1000, "limit_times": 0})";

class ShopStockTest : public ShopFixture {
protected:
    ShopStockTest() {
        UseGoods(kGoods);
        Diamonds(1000);
        StartShop();
    }
    // Buys and answers the result.
    int Buy(int id) {
        results.clear();
        ShopGoodsMgr::inst().Buy(id);
        return results.empty() ? -1 : results.back();
    }
    // A new process reading the saved stock.
    void Restart() { ShopGoodsMgr::inst().Init(); }
};

TEST_F(ShopStockTest, ALimitOfTwoSellsTwiceADayAndComesBackEachNewDay) {
    auto& mgr = ShopGoodsMgr::inst();
    EXPECT_EQ(Buy(1), Mgr::Success);
    EXPECT_EQ(Buy(1), Mgr::Success);
    EXPECT_EQ(Buy(1), Mgr::RemainUnEnough);
    EXPECT_EQ(Money(MoneyManager::Money1), 980);
    EXPECT_EQ(Money(MoneyManager::DollCoin), 2000);

    struct Case {
        const char* what;
        std::chrono::system_clock::time_point at;
        bool restart;
    };
    const Case cases[] = {
        {"the next morning, after a restart", LocalTime(2026, 3, 11, 9), true},
        {"the app left running over midnight", LocalTime(2026, 3, 12, 0, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WallClock::Set(c.at - minutes(2));
        mgr.GetRemain(1);
        engine::WallClock::Set(c.at);
        if (c.restart) Restart();
        EXPECT_EQ(mgr.GetRemain(1), 2);
        EXPECT_EQ(Buy(1), Mgr::Success);
        EXPECT_EQ(mgr.GetRemain(1), 1);
        Restart();
        EXPECT_EQ(mgr.GetRemain(1), 1);
        EXPECT_EQ(Buy(1), Mgr::Success);
    }
}

TEST_F(ShopStockTest, EndlessAndNeverSoldGoodsAndUnknownIds) {
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Buy(2), Mgr::Success) << i;
    EXPECT_NE(ShopGoodsMgr::inst().GetRemain(2), 0);
    EXPECT_EQ(Buy(3), Mgr::RemainUnEnough);
    // An id without a row has no stock either, but it is no goods, not sold out.
    EXPECT_EQ(Buy(42), Mgr::NoGoods);
    Diamonds(5);
    EXPECT_EQ(Buy(1), Mgr::MonehyUnEnough);
    EXPECT_EQ(ShopGoodsMgr::inst().GetRemain(1), 2);
    EXPECT_EQ(Money(MoneyManager::Money1), 5);
}

TEST_F(ShopStockTest, ASetBackClockRestoresNothing) {
    auto& mgr = ShopGoodsMgr::inst();
    Buy(1);
    Buy(1);
    // Back one day: no new day starts; buying there must not move the stock day back either.
    engine::WallClock::Set(LocalTime(2026, 3, 9, 12));
    EXPECT_EQ(mgr.GetRemain(1), 0);
    EXPECT_EQ(Buy(2), Mgr::Success);
    engine::WallClock::Set(LocalTime(2026, 3, 10, 18));
    Restart();
    EXPECT_EQ(mgr.GetRemain(1), 0);
    EXPECT_EQ(engine::Prefs::GetString(Mgr::timeKey), "03/10/2026");
    // Still the next day really comes.
    engine::WallClock::Set(LocalTime(2026, 3, 11, 8));
    EXPECT_EQ(mgr.GetRemain(1), 2);
}

TEST_F(ShopStockTest, SavedStockIsTheDocumentedJson) {
    Buy(1);
    EXPECT_EQ(engine::Prefs::GetString(Mgr::remainKey),
              R"({"list":[{"id":1,"remain":1},{"id":2,"remain":-1},{"id":3,"remain":0}]})");
    EXPECT_EQ(engine::Prefs::GetString(Mgr::timeKey), "03/10/2026");
    // Damaged saves start from the limits.
    engine::Prefs::SetString(Mgr::remainKey, "{broken");
    Restart();
    EXPECT_EQ(ShopGoodsMgr::inst().GetRemain(1), 2);
}

TEST_F(ShopStockTest, VideoGoodsOfferedByTheShop) {
    // money_type 99 rows are listed whatever item they give; currency rows only for items the shop sells.
    UseGoods(R"({"id": 7, "money_type": 99, "item": 20001, "value": 5, "limit_times": 3},
               {"id": 8, "money_type": 0, "item": 20002, "value": 5, "limit_times": 3},
               {"id": 9, "money_type": 99, "item": 1001, "value": 1, "limit_times": 3})");
    Restart();
    const auto video = ShopGoodsMgr::inst().GetGoodses(Mgr::kVideoMoneyType);
    ASSERT_EQ(video.size(), 2u);
    EXPECT_EQ(video[1]->id, 9);
    EXPECT_TRUE(ShopGoodsMgr::inst().GetGoodses(0).empty());
}

}  // namespace
