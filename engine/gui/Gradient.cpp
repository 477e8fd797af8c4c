/*
 * Gives the colour at a time from a list of timed keys, and reads and writes that list as JSON.
 * Evaluate walks neighbouring keys and relies on the constructor's sort; Read builds through the
 * same constructor, so a layout may list its keys in any order.
 */
#include "engine/gui/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in their given order, which makes a hard step: the
    // earlier colour holds up to that time, the later one starts just past it.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::white();
    if (time <= keys_.front().time) return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const GradientKey& a = keys_[i - 1];
        const GradientKey& b = keys_[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            // Between keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
            return span <= 0.0f ? b.color : Color::Lerp(a.color, b.color, (time - a.time) / span);
        }
    }
    return keys_.back().color;
}

bool PropertyTraits<Gradient>::Read(const nlohmann::json& j, Gradient& out, const LayoutContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of [time, colour] keys");
        return false;
    }
    // Collected apart from out, so a bad key leaves the caller's gradient unchanged.
    std::vector<GradientKey> keys;
    for (const auto& entry : j) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number()) {
            ctx.Error("expected a [time, colour] key");
            return false;
        }
        GradientKey key;
        key.time = entry[0].get<float>();
        if (!PropertyTraits<Color>::Read(entry[1], key.color, ctx)) return false;
        keys.push_back(key);
    }
    out = Gradient(std::move(keys));
    return true;
}

nlohmann::json PropertyTraits<Gradient>::Write(const Gradient& g) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& k : g.keys()) list.push_back({k.time, PropertyTraits<Color>::Write(k.color)});
    return list;
}

}  // namespace engine
