/*
 * Keeps one process-wide purchase state and a JSON list of bought products in the data folder, and
 * answers requests through functions posted to StandInScheduler. Buy accepts a product only after
 * the posted step of Initialize has succeeded and SetProducts has listed it. The order then waits
 * as pending for Answer, or goes straight to delivery when an automatic answer is set. A bought
 * order is written as unfinished, and each later successful Initialize offers it again until
 * Finish marks it.
 */
#include "engine/platform/PurchaseBridge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/StandInRecord.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Reset replaces the whole state, so products, the pending purchase and the preset answers go
// together, while the file on disk and the event listeners stay.
struct State {
    bool initialized = false;
    std::string initFailure;
    std::vector<ProductInfo> products;
    // A copy, so a later SetProducts cannot change the purchase the user is being asked about.
    std::optional<ProductInfo> pending;
    std::optional<PurchaseAnswer> autoAnswer;
};

State& S() {
    static State state;
    return state;
}

void Record(std::string call) { StandInRecord::Get().purchaseCalls.push_back(std::move(call)); }

std::filesystem::path File() { return DataFolder::Get() / PurchaseBridge::kFileName; }

// {"purchases": [{"id": "no_ad", "consumable": false}, ...]}. No file is no purchases; a file that cannot be
// read gives nothing, so nobody writes over the purchases it holds.
std::optional<nlohmann::ordered_json> ReadBought() {
    std::error_code ec;
    if (!std::filesystem::exists(File(), ec)) return nlohmann::ordered_json::array();
    std::ifstream in(File());
    // Passing false turns parse exceptions off: broken text gives a discarded value and a stream
    // that did not open gives null, so both end in the check below.
    auto j = in ? nlohmann::ordered_json::parse(in, nullptr, false) : nlohmann::ordered_json();
    if (j.is_discarded() || !j.is_object() || !j.contains("purchases") || !j["purchases"].is_array()) {
        LogError(Concat("PurchaseBridge: cannot read ", File().string()));
        return std::nullopt;
    }
    return j["purchases"];
}

// Writes a temporary file beside the real one and renames it into place, so a write that fails
// returns false with the old list intact.
bool WriteList(const nlohmann::ordered_json& list) {
    nlohmann::ordered_json j = {{"purchases", list}};
    std::filesystem::path tmp = File();
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        // Flushing here brings out a failed buffered write while the rename can still be skipped.
        if (!(out << j.dump(1)) || !out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, File(), ec);
    return !ec;
}

// An entry lacking an order id or a finished flag counts as finished. The string check on orderId
// is what lets callers read it as text without testing again.
bool IsUnfinished(const nlohmann::ordered_json& entry) {
    return entry.is_object() && entry.value("orderId", nlohmann::ordered_json()).is_string() &&
           !entry.value("finished", true);
}

// The new order's id, or none when the record could not be written.
std::optional<std::string> WriteBought(const ProductInfo& product) {
    auto list = ReadBought();
    if (!list) return std::nullopt;
    // Entries are never removed, so their count numbers the orders of this data folder uniquely.
    std::string orderId = Concat("TEST-", list->size() + 1);
    // Consumables are recorded too, since they also need redelivery until finished. With two
    // entries already in the list, this one becomes TEST-3.
    list->push_back({{"id", product.id}, {"consumable", product.consumable}, {"orderId", orderId}, {"finished", false}});
    if (!WriteList(*list)) return std::nullopt;
    return orderId;
}

// For Buy the order is on disk before its event is posted, so a listener can call Finish with the
// id and find the entry. If recording fails, the app hears failed and never purchased.
void Deliver(const ProductInfo& product, PurchaseAnswer answer) {
    // The posted functions capture this copy, because the product reference may no longer be valid
    // when they run.
    std::string id = product.id;
    switch (answer) {
        case PurchaseAnswer::Buy: {
            std::optional<std::string> order = WriteBought(product);
            if (!order) {
                StandInScheduler::Post([id] { PurchaseBridge::failed().Invoke(id, "could not record the purchase"); });
                return;
            }
            StandInScheduler::Post([id, order = *order] { PurchaseBridge::purchased().Invoke(id, order); });
            return;
        }
        case PurchaseAnswer::Cancel:
            StandInScheduler::Post([id] { PurchaseBridge::cancelled().Invoke(id); });
            return;
        case PurchaseAnswer::Fail:
            StandInScheduler::Post([id] { PurchaseBridge::failed().Invoke(id, "Test purchase failed (injected)."); });
            return;
    }
}

}  // namespace

void PurchaseBridge::Initialize(std::function<void()> ready, std::function<void(const std::string&)> failed) {
    Record("initialize");
    // Read at the time of the call, so a later SetInitFailure affects only later Initialize calls.
    std::string failure = S().initFailure;
    StandInScheduler::Post([ready = std::move(ready), failed = std::move(failed), failure] {
        if (!failure.empty()) {
            if (failed) failed(failure);
            return;
        }
        // Set before ready runs, so ready may already call Buy; redelivery follows ready, which
        // can therefore still add listeners.
        S().initialized = true;
        if (ready) ready();
        // Purchases not finished before (the app stopped between payment and grant) come again.
        auto bought = ReadBought();
        // The loop walks a copy read beforehand, so a listener that calls Finish and rewrites the
        // file does not disturb it.
        for (const auto& entry : bought ? *bought : nlohmann::ordered_json::array()) {
            if (!IsUnfinished(entry) || !entry.value("id", nlohmann::ordered_json()).is_string()) continue;
            PurchaseBridge::purchased().Invoke(entry["id"].get<std::string>(), entry["orderId"].get<std::string>());
        }
    });
}

// Only an unfinished entry matches, so a second Finish for the same order leaves the file alone
// and ends in the warning.
void PurchaseBridge::Finish(const std::string& orderId) {
    Record("finish " + orderId);
    auto list = ReadBought();
    if (!list) return;
    for (auto& entry : *list) {
        if (!IsUnfinished(entry) || entry["orderId"].get<std::string>() != orderId) continue;
        entry["finished"] = true;
        if (!WriteList(*list)) LogError(Concat("PurchaseBridge: cannot record the end of order ", orderId));
        return;
    }
    LogWarning(Concat("PurchaseBridge: no unfinished order ", orderId));
}

std::vector<std::string> PurchaseBridge::unfinished() {
    std::vector<std::string> ids;
    auto list = ReadBought();
    for (const auto& entry : list ? *list : nlohmann::ordered_json::array())
        if (IsUnfinished(entry)) ids.push_back(entry["orderId"].get<std::string>());
    return ids;
}

bool PurchaseBridge::isInitialized() { return S().initialized; }

void PurchaseBridge::SetProducts(std::vector<ProductInfo> products) { S().products = std::move(products); }

// The first match wins when ids repeat. The pointer leads into the stored list, so SetProducts and
// Reset invalidate it; copy the product to keep it longer.
const ProductInfo* PurchaseBridge::FindProduct(const std::string& id) {
    for (const auto& p : S().products)
        if (p.id == id) return &p;
    return nullptr;
}

void PurchaseBridge::Buy(const std::string& productId) {
    Record("buy " + productId);
    auto& s = S();
    auto fail = [productId](std::string reason) {
        StandInScheduler::Post([productId, reason] { failed().Invoke(productId, reason); });
    };
    if (!s.initialized) return fail("The store is not initialised.");
    const ProductInfo* product = FindProduct(productId);
    if (!product) return fail("Unknown product " + productId + ".");
    if (s.pending) return fail("Another purchase is in progress.");
    // An automatic answer leaves pending empty, so no confirmation shows and another Buy is not
    // refused as in progress. Product and answer are copied now, and the resulting event passes
    // through the scheduler twice because Deliver posts it again.
    if (s.autoAnswer) {
        ProductInfo copy = *product;
        PurchaseAnswer answer = *s.autoAnswer;
        StandInScheduler::Post([copy, answer] { Deliver(copy, answer); });
        return;
    }
    s.pending = *product;
}

void PurchaseBridge::Restore(std::function<void(const std::vector<std::string>&)> done) {
    Record("restore");
    std::vector<std::string> owned;
    auto bought = ReadBought();
    for (const auto& entry : bought ? *bought : nlohmann::ordered_json::array()) {
        if (!entry.is_object() || !entry.value("id", nlohmann::ordered_json()).is_string()) continue;
        // An entry without the flag is treated as consumable and left out.
        if (entry.value("consumable", true)) continue;
        std::string id = entry["id"].get<std::string>();
        // Repeat purchases are reported once: no_ad, skin, no_ad gives no_ad, skin.
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    }
    StandInScheduler::Post([done = std::move(done), owned] {
        if (done) done(owned);
    });
}

Event<std::string, std::string>& PurchaseBridge::purchased() {
    static Event<std::string, std::string> event;
    return event;
}
Event<std::string>& PurchaseBridge::cancelled() {
    static Event<std::string> event;
    return event;
}
Event<std::string, std::string>& PurchaseBridge::failed() {
    static Event<std::string, std::string> event;
    return event;
}

std::optional<ProductInfo> PurchaseBridge::pending() { return S().pending; }

bool PurchaseBridge::Answer(PurchaseAnswer answer) {
    auto& s = S();
    if (!s.pending) return false;
    ProductInfo product = *s.pending;
    // Cleared before delivery, so a second press returns false instead of settling the same
    // purchase twice.
    s.pending.reset();
    Record(answer == PurchaseAnswer::Buy ? "answer buy" : answer == PurchaseAnswer::Cancel ? "answer cancel" : "answer fail");
    Deliver(product, answer);
    return true;
}

void PurchaseBridge::SetAutoAnswer(std::optional<PurchaseAnswer> answer) { S().autoAnswer = answer; }
void PurchaseBridge::SetInitFailure(std::string reason) { S().initFailure = std::move(reason); }
void PurchaseBridge::Reset() { S() = State{}; }

}  // namespace engine
