#pragma once
// The sprite catalogue: picture names to sprites of sheets. Each sheet is loaded once (all its sprites kept
// by path) and each name resolved once (kept in its row).
//
//   SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
//   SpriteDataMgr::inst().Add("ele/otherGame_sprites");
//   auto cat = SpriteDataMgr::inst().GetSprite("cat");

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/assets/SpriteData.h"

class SpriteDataMgr : public SingerObject<SpriteDataMgr> {
public:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

    // The catalogue file added last.
    std::string loadPath;
    // Rows by sprite name.
    StringMap<SpriteData> sps;
    // Every sprite of a sheet, by sheet path, filled on first use.
    StringMap<std::vector<std::shared_ptr<engine::Sprite>>> spRes;

    // Empties the rows (not the sheets), then adds the file.
    void Reset(std::string_view _loadPath);
    // Adds the rows of a catalogue file; a later row replaces an earlier one of the same name. A missing,
    // empty or malformed file adds nothing (malformed JSON logged).
    void Add(std::string_view _loadPath);
    // None for a name without row, or when its sheet has no sprite of that name.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name);
    std::optional<std::string> GetSpriteGroup(std::string_view name) const;
    // Empties rows and sheets and frees what nothing else holds.
    void Clean();
};
