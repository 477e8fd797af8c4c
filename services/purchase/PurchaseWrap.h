#pragma once
// Wires the store bridge to the shop: registers the diamond packs (consumable, at "$" + price) and the
// remove-ads product, and grants each purchase exactly once. A bought order's grant (the hub's OnBuySuccess)
// and the order id, kept under "PurchaseWrap_GrantedOrders", are one grouped write; only then is the order
// finished with the store. An order delivered again after a kill between grant and finish is only finished.

#include <functional>
#include <string>
#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/platform/PurchaseBridge.h"

class PurchaseWrap : public SingerObject<PurchaseWrap> {
public:
    static constexpr const char* kGrantedOrdersKey = "PurchaseWrap_GrantedOrders";
    static constexpr const char* kNoAdProductId = "no_ad";

    bool isRechargeErr = false;
    // The hub's grant of a product id.
    std::function<void(const std::string&)> OnBuySuccess;
    bool isInit = false;

    // Once: the bridge's callbacks and its connection (later calls do nothing).
    void Init();
    // What the store is told it sells.
    static std::vector<engine::ProductInfo> Products();
    // The order ids granted so far.
    static std::vector<std::string> GrantedOrders();

private:
    void Grant(const std::string& productId, const std::string& orderId);
};
