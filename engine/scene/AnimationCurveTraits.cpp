/*
 * Converts curves between layout JSON and AnimationCurve. Read takes a bare key list or an object
 * and assigns out only once every key has been read, so a failed read leaves it unchanged. Write
 * gives the object form with all four numbers per key, which Read accepts.
 */
#include "engine/scene/AnimationCurveTraits.h"

namespace engine {

bool PropertyTraits<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& out, LayoutContext& ctx) {
    // Points at the list itself or at the object's "keys" member, so both forms share the loop
    // below.
    const nlohmann::json* keys = &j;
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end()) {
            ctx.Error("a curve object needs \"keys\"");
            return false;
        }
        keys = &*it;
        if (auto p = j.find("preWrapMode"); p != j.end()) PropertyTraits<WrapMode>::Read(*p, pre, ctx);
        if (auto p = j.find("postWrapMode"); p != j.end()) PropertyTraits<WrapMode>::Read(*p, post, ctx);
    }
    if (!keys->is_array()) {
        ctx.Error("expected a list of curve keys [time, value(, inTangent, outTangent)]");
        return false;
    }
    std::vector<Keyframe> frames;
    frames.reserve(keys->size());
    for (const auto& key : *keys) {
        // Tangents left out stay 0: [0.5, 1.2] gives time 0.5, value 1.2 and two zero tangents.
        float f[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(key, f, 2, 4, ctx)) return false;
        frames.emplace_back(f[0], f[1], f[2], f[3]);
    }
    out = AnimationCurve(std::move(frames));
    out.SetPreWrapMode(pre);
    out.SetPostWrapMode(post);
    return true;
}

nlohmann::json PropertyTraits<AnimationCurve>::Write(const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys},
            {"preWrapMode", PropertyTraits<WrapMode>::Write(curve.preWrapMode())},
            {"postWrapMode", PropertyTraits<WrapMode>::Write(curve.postWrapMode())}};
}

}  // namespace engine
