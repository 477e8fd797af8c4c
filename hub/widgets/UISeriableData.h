#pragma once
// One set of values a layout gives a game (the Schulte grid reads entry i for difficulty i). In a layout:
//   {"argInts": [3, 3], "argStrings": ["a"], "argBools": [true], "argFloats": [1.5]}

#include <string>
#include <vector>

#include "engine/scene/PropertyTraits.h"

struct UISeriableData {
    std::vector<int> argInts;
    std::vector<std::string> argStrings;
    // Not std::vector<bool>, whose elements cannot be read into one by one.
    std::vector<char> argBools;
    std::vector<float> argFloats;
};

template <>
struct engine::PropertyTraits<UISeriableData> {
    static bool Read(const nlohmann::json& j, UISeriableData& out, LayoutContext& ctx);
    static nlohmann::json Write(const UISeriableData& v);
    static void Copy(const UISeriableData& src, UISeriableData& dst, const CloneMap&) { dst = src; }
};
