/*
 * Turns catalogue files into rows keyed by sprite name and resolves a name to a sprite on demand.
 * Add fills the rows; GetSprite goes from a row to its sheet, loads the sheet's sprites on first
 * need and stores the match in the row. Reset leaves the sheets in place, so those already loaded
 * serve the new rows too.
 */
#include "core/assets/SpriteDataMgr.h"

#include <nlohmann/json.hpp>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

using engine::Concat;

namespace {

std::string TextMember(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void SpriteDataMgr::Reset(std::string_view _loadPath) {
    sps.clear();
    Add(_loadPath);
}

void SpriteDataMgr::Add(std::string_view _loadPath) {
    loadPath = std::string(_loadPath);
    std::string text = AssetsManager::inst().LoadText(_loadPath, "");
    if (text.empty()) return;
    auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, parse reports bad text as a discarded value, which must be
    // tested before the value is used.
    if (json.is_discarded() || !json.is_object()) {
        engine::LogError(Concat("SpriteDataMgr: \"", _loadPath, "\" is not a sprite catalogue"));
        return;
    }
    auto rows = json.find("sps");
    if (rows == json.end() || !rows->is_array()) return;
    for (const auto& row : *rows) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) {
            engine::LogError(Concat("SpriteDataMgr: a row of \"", _loadPath, "\" has no name"));
            continue;
        }
        SpriteData data;
        data.path = TextMember(row, "path");
        data.name = TextMember(row, "name");
        data.g = TextMember(row, "g");
        std::string key = data.name;
        // Replacing a row also drops its cached sprite, so the next GetSprite resolves the name
        // against the new path.
        sps.insert_or_assign(std::move(key), std::move(data));
    }
}

std::shared_ptr<engine::Sprite> SpriteDataMgr::GetSprite(std::string_view name) {
    auto row = sps.find(name);
    if (row == sps.end()) return nullptr;
    SpriteData& data = row->second;
    if (data.sp) return data.sp;
    auto sheet = spRes.find(data.path);
    // A sheet that yields no sprites is stored as an empty list, so it is not loaded again until
    // Clean.
    if (sheet == spRes.end())
        sheet = spRes.emplace(data.path, engine::Resources::LoadAll<engine::Sprite>(data.path)).first;
    for (const auto& sprite : sheet->second) {
        if (sprite && sprite->name() == data.name) {
            data.sp = sprite;
            return sprite;
        }
    }
    return nullptr;
}

std::optional<std::string> SpriteDataMgr::GetSpriteGroup(std::string_view name) const {
    auto row = sps.find(name);
    if (row == sps.end()) return std::nullopt;
    return row->second.g;
}

void SpriteDataMgr::Clean() {
    sps.clear();
    spRes.clear();
    // Comes last, once both maps have dropped their references to the sprites.
    AssetsManager::inst().GC();
}
