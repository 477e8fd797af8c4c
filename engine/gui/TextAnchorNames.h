#pragma once
// Layouts name text alignments ("UpperLeft", "MiddleCenter", ...): texts and layout groups use the same names.

#include "engine/render/TextGenerator.h"
#include "engine/scene/PropertyTraits.h"

namespace engine {

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, TextAnchor> kNames[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

}  // namespace engine
