#pragma once
// Layout reading for value types the effects use: 8-bit colours ([r, g, b, a] in 0..255, or "#rrggbb" /
// "#rrggbbaa"), and the members of small records written as JSON objects.

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/PropertyTraits.h"

template <>
struct engine::PropertyTraits<engine::Color32> {
    static bool Read(const nlohmann::json& j, Color32& out, const LayoutContext& ctx) {
        if (j.is_string()) {
            Color c = out.ToColor();
            if (!PropertyTraits<Color>::Read(j, c, ctx)) return false;
            out = Color32::From(c);
            return true;
        }
        float f[4] = {static_cast<float>(out.r), static_cast<float>(out.g), static_cast<float>(out.b), 255.0f};
        if (!detail::ReadFloats(j, f, 3, 4, ctx)) return false;
        auto byte = [](float v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
        out = {byte(f[0]), byte(f[1]), byte(f[2]), byte(f[3])};
        return true;
    }
    static nlohmann::json Write(const Color32& c) { return {c.r, c.g, c.b, c.a}; }
    static void Copy(const Color32& src, Color32& dst, const CloneMap&) { dst = src; }
};

namespace uiprops {

// Reads one member of a record when the object names it.
template <typename V>
void ReadMember(const nlohmann::json& j, std::string_view name, V& out, engine::LayoutContext& ctx) {
    auto it = j.find(name);
    if (it != j.end()) engine::PropertyTraits<V>::Read(*it, out, ctx);
}

inline bool ExpectObject(const nlohmann::json& j, const engine::LayoutContext& ctx) {
    if (j.is_object()) return true;
    ctx.Error("expected an object");
    return false;
}

}  // namespace uiprops
