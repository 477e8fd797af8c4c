/*
 * Holds the goods table, the stock left per goods and the day that stock belongs to. Init loads
 * them; GetRemain first refills the stock if a later day has begun, and Buy goes through it, so a
 * purchase is checked against today's stock. Refills stay in memory until Buy saves; after a
 * restart the older stored day leads to the same refill.
 */
#include "services/shop/ShopGoodsMgr.h"

#include <nlohmann/json.hpp>

#include "core/economy/MoneyManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "hub/wrap/OtherGameWrap.h"

void ShopGoodsMgr::Init() {
    dict.clear();
    // For a repeated id the first row wins.
    for (const auto& row : ShopGoodsList::inst().list)
        if (row && !dict.contains(row->id)) dict[row->id] = row;

    const std::string savedDay = engine::Prefs::GetString(timeKey);
    const auto day = CalendarDay::ParseMonthDayYear(savedDay);
    if (!savedDay.empty() && !day) engine::LogError("ShopGoodsMgr: unreadable stock day \"" + savedDay + "\"");
    // A missing or unreadable day counts as today, so the loaded stock is kept until tomorrow.
    saveTime = day.value_or(CalendarDay::Today());

    remainDatas.clear();
    const std::string text = engine::Prefs::GetString(remainKey);
    // Bad or empty text gives a discarded value instead of an exception; empty text is a first
    // start and is not logged.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!text.empty() && (json.is_discarded() || !json.is_object()))
        engine::LogError("ShopGoodsMgr: unreadable stock, starting from the daily limits");
    if (json.is_object() && json.contains("list") && json["list"].is_array()) {
        for (const auto& entry : json["list"]) {
            // The object test comes first because value() throws on other types. A missing key
            // gives null and the entry is skipped.
            if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer() ||
                !entry.value("remain", nlohmann::json()).is_number_integer())
                continue;
            remainDatas.push_back({entry["id"].get<int>(), entry["remain"].get<int>()});
        }
    }
    if (remainDatas.empty()) {
        FillFromTable();
        saveTime = CalendarDay::Today();
    }
}

void ShopGoodsMgr::FillFromTable() {
    remainDatas.clear();
    for (const auto& row : ShopGoodsList::inst().list)
        if (row) remainDatas.push_back({row->id, row->limit_times});
}

std::shared_ptr<ShopGoods> ShopGoodsMgr::GetGoods(int id) const {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ShopGoods>> ShopGoodsMgr::GetGoodses(int moneyType) const {
    std::vector<std::shared_ptr<ShopGoods>> rows;
    for (const auto& row : ShopGoodsList::inst().list) {
        if (!row || row->money_type != moneyType) continue;
        // Video goods skip the test of whether the shop sells the item.
        if (moneyType != kVideoMoneyType && !OtherGameWrap::CanBuyInShop(row->item)) continue;
        rows.push_back(row);
    }
    return rows;
}

void ShopGoodsMgr::StartNewDayIfDue() {
    const CalendarDay today = CalendarDay::Today();
    // With stock of 5 May and the clock set to 3 May nothing happens; on 6 May the limits are
    // refilled.
    if (today <= saveTime) return;
    FillFromTable();
    saveTime = today;
}

int ShopGoodsMgr::GetRemain(int id) {
    StartNewDayIfDue();
    for (const auto& entry : remainDatas)
        if (entry.id == id) return entry.remain;
    return 0;
}

void ShopGoodsMgr::Buy(int id) {
    auto report = [this, id](BuyResult result) {
        if (OnBuy) OnBuy(result, id);
    };
    const auto goods = GetGoods(id);
    // An id without a row is no goods, whatever its (absent) stock says.
    if (!goods) return report(NoGoods);
    // Exactly 0 refuses. This call may refill the stock, so it comes before the price is taken.
    if (GetRemain(id) == 0) return report(RemainUnEnough);

    // The price, the hub's grant and the stock land together or not at all.
    engine::PrefsGroup group;
    // A watched video is the payment here, so no money is taken and OnBuyByMoney stays silent.
    if (goods->money_type != kVideoMoneyType) {
        auto& money = MoneyManager::inst();
        const auto type = static_cast<MoneyManager::MoneyType>(goods->money_type);
        if (!money.UseMoney(goods->money, type)) return report(MonehyUnEnough);
        OnBuyByMoney.Invoke(goods->money_type, "USE_DIAMOND_GOODS_" + std::to_string(id));
    }
    // The handler runs before the count drops: with 3 left it still reads 3, and 2 is saved
    // afterwards.
    report(Success);
    for (auto& entry : remainDatas) {
        if (entry.id != id) continue;
        --entry.remain;
        break;
    }
    Save();
}

void ShopGoodsMgr::Save() {
    // A clock set back keeps the later day held, so going forward again restores nothing.
    const CalendarDay today = CalendarDay::Today();
    if (today > saveTime) saveTime = today;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : remainDatas) list.push_back({{"id", entry.id}, {"remain", entry.remain}});
    engine::Prefs::SetString(timeKey, saveTime.ToMonthDayYear());
    engine::Prefs::SetString(remainKey, nlohmann::ordered_json{{"list", list}}.dump());
}
