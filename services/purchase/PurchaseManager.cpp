/*
 * Passes store events on to whoever set the callbacks. Awake subscribes to the bridge's purchased
 * and failed events, Initialize connects, and OnPurchaseClicked starts a purchase whose answer
 * arrives through those events.
 */
#include "services/purchase/PurchaseManager.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PurchaseManager>();
}  // namespace

void PurchaseManager::Awake() {
    // The store can answer after a scene change, so the object has to outlive its scene.
    engine::DontDestroyOnLoad(gameObject());
    // The handlers capture this, so they are added under this owner and OnDestroy must remove
    // them.
    engine::PurchaseBridge::purchased().Add(this, [this](std::string productId, std::string orderId) {
        if (OnBuySuccess) OnBuySuccess(productId, orderId);
    });
    engine::PurchaseBridge::failed().Add(this, [this](std::string productId, std::string reason) {
        engine::LogWarning("PurchaseManager: buying " + productId + " failed: " + reason);
        // Listeners get just the reason; the product id goes to the log.
        if (OnBuyFailed) OnBuyFailed(reason);
    });
    // A cancelled purchase is the user's answer: nothing to do.
}

void PurchaseManager::OnDestroy() {
    engine::PurchaseBridge::purchased().RemoveOwner(this);
    engine::PurchaseBridge::failed().RemoveOwner(this);
}

// The first argument is ignored.
void PurchaseManager::Init(bool, bool defaultSet) {
    isDefaultSet = defaultSet;
}

void PurchaseManager::Initialize(std::vector<engine::ProductInfo> products) {
    // The products are handed over before connecting.
    engine::PurchaseBridge::SetProducts(std::move(products));
    // The answer comes on a later frame, when this object may be gone.
    engine::Ref<PurchaseManager> self = this;
    engine::PurchaseBridge::Initialize(
        [self] {
            if (PurchaseManager* m = self.Get(); m && m->OnInit) m->OnInit();
        },
        [self](const std::string& error) {
            if (PurchaseManager* m = self.Get(); m && m->OnInitFailed) m->OnInitFailed(error);
        });
}

void PurchaseManager::OnPurchaseClicked(const std::string& productId) {
    engine::PurchaseBridge::Buy(productId);
}

void PurchaseManager::Finish(const std::string& orderId) {
    engine::PurchaseBridge::Finish(orderId);
}

void PurchaseManager::RestorePurchases() {
    engine::LogError("恢复购买");
}
