#pragma once
// Layouts write a curve as a list of keys, each [time, value] or [time, value, inTangent, outTangent]:
//   "customCurve": [[0, 0], [0.5, 1.2, 0, 0], [1, 1]]
// or as an object that also names the wrap modes:
//   "customCurve": { "keys": [[0, 0], [1, 1]], "preWrapMode": "Clamp", "postWrapMode": "PingPong" }
// Include this header where a component registers an AnimationCurve field.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/PropertyTraits.h"

namespace engine {

template <>
struct EnumNames<WrapMode> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<std::string_view, WrapMode> kNames[] = {
        {"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}};
};

template <>
struct PropertyTraits<AnimationCurve> {
    static bool Read(const nlohmann::json& j, AnimationCurve& out, LayoutContext& ctx);
    static nlohmann::json Write(const AnimationCurve& curve);
    static void Copy(const AnimationCurve& src, AnimationCurve& dst, const CloneMap&) { dst = src; }
};

}  // namespace engine
