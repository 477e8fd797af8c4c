/*
 * Reads sprite group files from JSON; the second function converts each array element through the
 * first.
 */
#include "core/assets/SpriteGroup.h"

void from_json(const nlohmann::json& j, SpriteGroup& group) {
    group.key = j.value("key", std::string());
    group.spNames = j.value("spNames", std::vector<std::string>());
}

void from_json(const nlohmann::json& j, SpriteGroupsData& data) {
    data.groups = j.value("groups", std::vector<SpriteGroup>());
}
