#pragma once
// A fresh headless engine and app singletons, the device clock stopped at a known local time, the shop's goods
// from a table of the test's own (or the packaged one) and a recorder of the buy results.

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/economy/MoneyManager.h"
#include "engine/platform/WallClock.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "services/shop/ShopGoodsMgr.h"
#include "tests/hub/HubFixture.h"

// Local time of that day and hour.
inline std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class ShopFixture : public HubFixture {
protected:
    explicit ShopFixture(engine::testing::HarnessOptions options = Landscape()) : HubFixture(options) {
        engine::WallClock::Set(LocalTime(2026, 3, 10, 10));
    }
    ~ShopFixture() override { engine::WallClock::Reset(); }

    // Goods rows as table JSON rows, replacing the packaged table.
    static void UseGoods(const std::string& rows) {
        ShopGoodsList::inst().list = ShopGoodsList::FromText("{\"list\": [" + rows + "]}").list;
    }
    void StartShop() {
        ShopGoodsMgr& mgr = ShopGoodsMgr::inst();
        mgr.OnBuy = [this](ShopGoodsMgr::BuyResult result, int id) {
            results.push_back(static_cast<int>(result));
            // Granted as the hub grants.
            auto goods = ShopGoodsMgr::inst().GetGoods(id);
            if (result == ShopGoodsMgr::Success && goods) ItemMgrWrap::AddItem(goods->item, goods->value);
        };
        mgr.Init();
    }
    static void Diamonds(int n) { MoneyManager::inst().AddMoney(n - Money(MoneyManager::Money1), MoneyManager::Money1); }
    static int Money(MoneyManager::MoneyType type) { return MoneyManager::inst().GetMoney(type); }

    std::vector<int> results;
};
