#pragma once
// Desktop stand-in for the store's in-app purchase bridge. Buying shows a confirmation ("Test purchase:
// <product> <price>", Buy / Cancel) over the app; the answer comes as an event on a later frame: purchased
// only after Buy, cancelled after Cancel, failed with a reason otherwise. Bought products are kept in the
// data folder; a restore answers the non-consumable ones among them.
//
// As a real store does, every purchase gets an order id and stays unfinished until the app calls Finish with
// it, after the goods were granted and saved; the next Initialize delivers each unfinished purchase again
// through `purchased`, so a purchase interrupted by a crash is granted at the next start. Entries recorded
// before order ids existed read as finished.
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
    // The purchase of that order was granted: it is not delivered again. Unknown ids are logged and ignored.
    static void Finish(const std::string& orderId);
    // Order ids bought but not finished, in the order bought.
    static std::vector<std::string> unfinished();
    // The non-consumable products bought in this data folder, in the order first bought.
    static void Restore(std::function<void(const std::vector<std::string>&)> done);

    // Product id and order id.
    static Event<std::string, std::string>& purchased();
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
