/*
 * Turns store purchases into grants that survive a kill. Init wires the bridge's callbacks and
 * connects with the list from Products; a purchase then comes back through Grant, which checks its
 * order id against GrantedOrders before granting.
 */
#include "services/purchase/PurchaseWrap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/language/LanguageManager.h"
#include "core/table/Recharge.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "services/purchase/PurchaseManager.h"
#include "services/shop/ShopRechargeItem.h"
#include "ui/message/MessageBoxManager.h"

std::vector<engine::ProductInfo> PurchaseWrap::Products() {
    std::vector<engine::ProductInfo> products;
    // Rows without a store id cannot be bought and are left out. A price of 0.99 is registered as
    // "$0.99", the same text the shop shows.
    for (const auto& row : RechargeList::inst().list)
        if (row && !row->payIdAndroid.empty()) products.push_back({row->payIdAndroid, ShopRechargeItem::PriceText(row->money), true});
    products.push_back({kNoAdProductId, "$1.99", false});
    return products;
}

std::vector<std::string> PurchaseWrap::GrantedOrders() {
    std::vector<std::string> orders;
    // With exceptions off, bad text parses to a discarded value, which is no array. A key never
    // saved reads as "[]" and gives an empty list without an error.
    const auto json = nlohmann::json::parse(engine::Prefs::GetString(kGrantedOrdersKey, "[]"), nullptr, false);
    if (!json.is_array()) {
        engine::LogError("PurchaseWrap: unreadable granted orders");
        return orders;
    }
    for (const auto& id : json)
        if (id.is_string()) orders.push_back(id.get<std::string>());
    return orders;
}

void PurchaseWrap::Init() {
    // isInit is set by OnInit, not here, so a call after a failed connection tries again.
    if (isInit) return;
    PurchaseManager* bridge = PurchaseManager::inst();
    if (!bridge) return;
    // A bridge object made again (after a scene reset) is wired again.
    if (!bridge->OnBuySuccess) {
        bridge->OnInit = [this] {
            isInit = true;
            engine::Log("充值初始化成功");
        };
        bridge->OnInitFailed = [](const std::string& error) { engine::Log("充值初始化失败:" + error); };
        bridge->OnBuyFailed = [this](const std::string&) {
            // The flag silences one failure message and resets itself.
            if (isRechargeErr) {
                isRechargeErr = false;
                return;
            }
            MessageBoxManager::inst().ShowMessageTip(LanguageManager::inst().GetTxt("购买失败,请重试"), 1.5f);
        };
        bridge->OnBuySuccess = [this](const std::string& productId, const std::string& orderId) {
            Grant(productId, orderId);
        };
    }
    bridge->Initialize(Products());
}

void PurchaseWrap::Grant(const std::string& productId, const std::string& orderId) {
    std::vector<std::string> granted = GrantedOrders();
    if (std::find(granted.begin(), granted.end(), orderId) == granted.end()) {
        // Opened before the grant, so its preference writes and the order id land together.
        engine::PrefsGroup group;
        if (OnBuySuccess) OnBuySuccess(productId);
        granted.push_back(orderId);
        engine::Prefs::SetString(kGrantedOrdersKey, nlohmann::json(granted).dump());
        if (!group.End()) {
            // Not kept: the store delivers the order again at the next start.
            engine::LogError("PurchaseWrap: the grant of order " + orderId + " was not saved");
            return;
        }
    }
    // Also reached by an order granted earlier, which just needs finishing.
    if (PurchaseManager* bridge = PurchaseManager::inst()) bridge->Finish(orderId);
}
