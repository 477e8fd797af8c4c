#pragma once
// A sprite group file ({"groups": [{"key": ..., "spNames": [...]}]}): named lists of picture names.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

struct SpriteGroup {
    std::string key;
    std::vector<std::string> spNames;
    // Not read from files.
    std::vector<std::shared_ptr<engine::Sprite>> sps;
};

struct SpriteGroupsData {
    std::vector<SpriteGroup> groups;
};

// Members by name; absent ones keep their defaults.
void from_json(const nlohmann::json& j, SpriteGroup& group);
void from_json(const nlohmann::json& j, SpriteGroupsData& data);
