#pragma once
// The bridge to the store, on its own scene object "PurchaseManager" that survives scene loads. On the
// desktop the store is engine::PurchaseBridge's test stand-in: a tap on a pack asks it, its answer comes on a
// later frame. Every purchase carries an order id; the bridge keeps it unfinished until Finish, and a later
// Initialize delivers unfinished ones again (OnBuySuccess is then raised once more with the same order).

#include <functional>
#include <string>
#include <vector>

#include "core/entry/SingerMonoObject.h"
#include "engine/platform/PurchaseBridge.h"

class PurchaseManager : public SingerMonoObject<PurchaseManager> {
    ENGINE_COMPONENT(PurchaseManager)

public:
    std::function<void()> OnInit;
    std::function<void(const std::string&)> SendServerValidLogic;  // not used
    std::function<void(const std::string&)> OnInitFailed;
    std::function<void(const std::string&)> OnBuyFailed;
    // (product id, order id).
    std::function<void(const std::string&, const std::string&)> OnBuySuccess;
    bool isDefaultSet = false;

    void Init(bool isNetValid, bool isDefaultSet);
    // Registers the products the shop sells and connects to the store (OnInit or OnInitFailed).
    void Initialize(std::vector<engine::ProductInfo> products);
    void ConfirmPendingPurchase() {}
    // Asks the store for the product; the answer comes later.
    void OnPurchaseClicked(const std::string& productId);
    // The purchase of that order was granted and saved.
    void Finish(const std::string& orderId);
    void RestorePurchases();

    void Awake() override;
    void OnDestroy() override;
};
