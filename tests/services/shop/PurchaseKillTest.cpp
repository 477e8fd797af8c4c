// Goods, diamond packs and the share gift are paid once and never lost across a kill -9 on a real SQLite file:
// a child process buys (or shares) and kills itself at one moment of it, then a new engine on the same data folder
// opens the shop's bridge again and finds exactly one grant with its stock or order.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/economy/MoneyManager.h"
#include "engine/platform/PurchaseBridge.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TempDir.h"
#include "hub/wrap/OtherGameWrap.h"
#include "engine/storage/Prefs.h"
#include "services/gifts/GiftMgr.h"
#include "services/purchase/PurchaseWrap.h"
#include "tests/hub/prefs/KilledChild.h"
#include "tests/services/shop/ShopFixture.h"

namespace {

engine::testing::HarnessOptions On(const std::filesystem::path& data) {
    engine::testing::HarnessOptions options = HubFixture::Landscape();
    options.dataDir = data;
    options.logLevel = engine::LogLevel::Silent;
    return options;
}

// The shop's bridge as the app wires it: the hub grants, PurchaseWrap connects.
void StartBridge(engine::testing::Harness& harness) {
    HubFixture::StartUi();
    PurchaseWrap::inst().OnBuySuccess = &OtherGameWrap::OnBuySuccess;
    PurchaseWrap::inst().Init();
    harness.StepUntil([] { return engine::PurchaseBridge::isInitialized(); });
    harness.Step(5);
}

void StartGoods() {
    ShopGoodsMgr& mgr = ShopGoodsMgr::inst();
    mgr.OnBuy = [](ShopGoodsMgr::BuyResult result, int id) { OtherGameWrap::OnShopBuy(result, id); };
    mgr.Init();
}

// Runs in the child: it ends by killing itself.
[[noreturn]] void BuyThenDie(const std::filesystem::path& data, const std::function<void(engine::testing::Harness&)>& play) {
    SingletonRegistry::ResetForTests();
    engine::PurchaseBridge::Reset();
    {
        engine::testing::Harness harness(On(data));
        engine::WallClock::Set(LocalTime(2026, 3, 10, 10));
        play(harness);
    }
    _exit(3);
}

constexpr int kCoinGoods = 3;  // 80 diamonds for 8000 coins, twice a day

TEST(PurchaseKillTest, EachMomentOfAPurchaseEndsInExactlyOneGrant) {
    struct Case {
        const char* when;
        std::function<void(engine::testing::Harness&)> play;
        int diamonds;  // after the restart
        int coins;
        int coinStock;
        std::size_t orders;
        int shareFlag = 0;
    };
    auto buyGoodsAndDie = [](bool inside) {
        return [inside](engine::testing::Harness&) {
            StartGoods();
            MoneyManager::inst().AddMoney(100, MoneyManager::Money1);
            if (inside) {
                // After the price and the hub's grant, before the stock is saved.
                ShopGoodsMgr::inst().OnBuy = [](ShopGoodsMgr::BuyResult result, int id) {
                    OtherGameWrap::OnShopBuy(result, id);
                    raise(SIGKILL);
                };
            }
            ShopGoodsMgr::inst().Buy(kCoinGoods);
            raise(SIGKILL);
        };
    };
    auto buyPackAndDie = [](bool blockFinish) {
        return [blockFinish](engine::testing::Harness& harness) {
            StartBridge(harness);
            MoneyManager::inst().AddMoney(100, MoneyManager::Money1);
            engine::PurchaseBridge::Buy("diamonds_60");
            harness.Step();
            if (!blockFinish) {
                // Paid on the overlay; the store's answer would come on the next frame.
                engine::PurchaseBridge::Answer(engine::PurchaseAnswer::Buy);
                raise(SIGKILL);
            }
            engine::PurchaseBridge::Answer(engine::PurchaseAnswer::Buy);
            // Recorded as bought; its finish cannot be, as if the kill came between the grant and the finish.
            std::filesystem::create_directory(engine::DataFolder::Get() / "purchases.json.tmp");
            if (!harness.StepUntil([] { return PurchaseWrap::GrantedOrders().size() == 1; })) _exit(5);
            raise(SIGKILL);
        };
    };
    auto shareAndDie = [](bool inside) {
        return [inside](engine::testing::Harness&) {
            HubFixture::StartUi();
            GiftMgr::inst().Init();
            // Inside: after the flag and the diamonds, before their grouped write ends.
            if (inside) GiftMgr::inst().OnGetGiftReward.Add(+[](GiftMgr::GiftType, std::shared_ptr<Gift>) { raise(SIGKILL); });
            GiftMgr::inst().Share();
            raise(SIGKILL);
        };
    };
    const Case cases[] = {
        {"inside a goods Buy", buyGoodsAndDie(true), 100, 0, 2, 0},
        {"after a goods Buy", buyGoodsAndDie(false), 20, 8000, 1, 0},
        {"a pack paid, before the store's answer", buyPackAndDie(false), 160, 0, 2, 1},
        {"a pack granted, before it was finished", buyPackAndDie(true), 160, 0, 2, 1},
        {"inside the share gift's grant", shareAndDie(true), 0, 0, 2, 0, 0},
        {"after the share gift's grant", shareAndDie(false), 20, 0, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        engine::testing::TempDir data;
        RunKilledChild([&] { BuyThenDie(data.path(), c.play); });
        if (::testing::Test::HasFatalFailure()) return;
        std::filesystem::remove(data.path() / "purchases.json.tmp");

        SingletonRegistry::ResetForTests();
        engine::PurchaseBridge::Reset();
        {
            engine::testing::Harness harness(On(data.path()));
            engine::WallClock::Set(LocalTime(2026, 3, 10, 11));
            StartBridge(harness);  // the next shop opening
            StartGoods();
            harness.Step(5);
            EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), c.diamonds);
            EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::DollCoin), c.coins);
            EXPECT_EQ(ShopGoodsMgr::inst().GetRemain(kCoinGoods), c.coinStock);
            EXPECT_EQ(PurchaseWrap::GrantedOrders().size(), c.orders);
            EXPECT_TRUE(engine::PurchaseBridge::unfinished().empty());
            EXPECT_EQ(engine::Prefs::GetInt(GiftMgr::SHARE_GIFT, 0), c.shareFlag);
            // A third start grants nothing more.
            PurchaseWrap::inst().isInit = false;
            PurchaseWrap::inst().Init();
            harness.Step(5);
            EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), c.diamonds);
            engine::WallClock::Reset();
        }
        SingletonRegistry::ResetForTests();
        engine::PurchaseBridge::Reset();
    }
}

}  // namespace
