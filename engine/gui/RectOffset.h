#pragma once
// Insets from the four edges of a rectangle, in local units (a layout group's padding). Written in layouts as
// [left, right, top, bottom] or as an object of those names.

#include "engine/scene/PropertyTraits.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

template <>
struct PropertyTraits<RectOffset> {
    static bool Read(const nlohmann::json& j, RectOffset& out, const LayoutContext& ctx) {
        int* fields[4] = {&out.left, &out.right, &out.top, &out.bottom};
        static constexpr const char* kNames[4] = {"left", "right", "top", "bottom"};
        if (j.is_array() && j.size() == 4) {
            for (int i = 0; i < 4; ++i) {
                if (!j[i].is_number()) {
                    ctx.Error("expected four numbers [left, right, top, bottom]");
                    return false;
                }
                *fields[i] = j[i].get<int>();
            }
            return true;
        }
        if (j.is_object()) {
            for (int i = 0; i < 4; ++i)
                if (j.contains(kNames[i]) && j[kNames[i]].is_number()) *fields[i] = j[kNames[i]].get<int>();
            return true;
        }
        ctx.Error("expected [left, right, top, bottom]");
        return false;
    }
    static nlohmann::json Write(const RectOffset& r) { return {r.left, r.right, r.top, r.bottom}; }
    static void Copy(const RectOffset& src, RectOffset& dst, const CloneMap&) { dst = src; }
};

}  // namespace engine
