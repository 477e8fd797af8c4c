#pragma once
// Desktop stand-in for the store's in-app purchase bridge. Buying shows a confirmation ("Test purchase:
// <product> <price>", Buy / Cancel) over the app; the answer comes as an event on a later frame: purchased
// only after Buy, cancelled after Cancel, failed with a reason otherwise. Bought products are kept in the
// data folder; a restore answers the non-consumable ones among them (consumables are spent once bought).
//
// Products must be registered first, as a real store only sells what it lists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

struct ProductInfo {
    std::string id;
    std::string price;  // as shown, "$1.99"
    bool consumable = true;
};

enum class PurchaseAnswer { Buy, Cancel, Fail };

class PurchaseBridge {
public:
    static constexpr const char* kFileName = "purchases.json";

    // `ready` or `failed` (with a reason) answers on a later frame.
    static void Initialize(std::function<void()> ready, std::function<void(const std::string&)> failed);
    static bool isInitialized();
    static void SetProducts(std::vector<ProductInfo> products);
    static const ProductInfo* FindProduct(const std::string& id);

    static void Buy(const std::string& productId);
    // The non-consumable products bought in this data folder, in the order first bought.
    static void Restore(std::function<void(const std::vector<std::string>&)> done);

    static Event<std::string>& purchased();
    static Event<std::string>& cancelled();
    // Product id and reason.
    static Event<std::string, std::string>& failed();

    // ---- what the overlay shows ----
    // The product waiting for the user's answer.
    static std::optional<ProductInfo> pending();

    // ---- control, for tests and the overlay's buttons ----
    // Answers the pending purchase; false when none waits.
    static bool Answer(PurchaseAnswer answer);
    // Answers every later purchase by itself after the answer delay (none: wait for the user).
    static void SetAutoAnswer(std::optional<PurchaseAnswer> answer);
    // Initialize fails with this reason (empty: it succeeds).
    static void SetInitFailure(std::string reason);
    static void Reset();
};

}  // namespace engine
