/*
 * Converts a UISeriableData to and from its layout object, member by member. Read refuses a value
 * that is not an object and otherwise returns true, even when members are missing.
 */
#include "hub/widgets/UISeriableData.h"

namespace {

template <typename V>
void ReadList(const nlohmann::json& j, const char* member, std::vector<V>& out, engine::LayoutContext& ctx) {
    // A missing member leaves the list as it was; argBools, by contrast, is emptied first.
    if (auto it = j.find(member); it != j.end()) engine::PropertyTraits<std::vector<V>>::Read(*it, out, ctx);
}

}  // namespace

bool engine::PropertyTraits<UISeriableData>::Read(const nlohmann::json& j, UISeriableData& out, LayoutContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object of argInts, argStrings, argBools, argFloats");
        return false;
    }
    ReadList(j, "argInts", out.argInts, ctx);
    ReadList(j, "argStrings", out.argStrings, ctx);
    ReadList(j, "argFloats", out.argFloats, ctx);
    out.argBools.clear();
    if (auto it = j.find("argBools"); it != j.end() && it->is_array()) {
        for (const auto& value : *it) {
            // Starting from false keeps one entry per element, so the later positions do not
            // shift.
            bool flag = false;
            PropertyTraits<bool>::Read(value, flag, ctx);
            out.argBools.push_back(flag ? 1 : 0);
        }
    }
    return true;
}

nlohmann::json engine::PropertyTraits<UISeriableData>::Write(const UISeriableData& v) {
    nlohmann::json bools = nlohmann::json::array();
    // Without the comparison the chars would be written as numbers; {1, 0} becomes [true, false].
    for (char b : v.argBools) bools.push_back(b != 0);
    return {{"argInts", v.argInts}, {"argStrings", v.argStrings}, {"argBools", bools}, {"argFloats", v.argFloats}};
}
