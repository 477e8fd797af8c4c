#pragma once
// The map rows of "table/OtherGameMaps" by group, which locked maps were unlocked, and each game's current
// map. Loaded on the first call of anything but the current-map pair; the unlock list is the preferences text
// "OG_MAP_UNLOCK_" (JSON {"unlockMap": [ids]}), written at once on every new unlock. A map is free when its
// unlock_value is exactly 0, otherwise open once its id is in the list. Unreadable saved text is logged and
// starts an empty list, which the next unlock writes over.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/OtherGameMaps.h"
#include "engine/base/Event.h"
#include "hub/maps/MapSeriableData.h"

class OtherGameMapMgr : public SingerObject<OtherGameMapMgr> {
public:
    using MapList = std::vector<std::shared_ptr<OtherGameMaps>>;

    static constexpr std::string_view kSaveKey = "OG_MAP_UNLOCK_";
    // The games' current-map keys.
    static constexpr std::string_view LUDO_MAP_KEY = "LUDO_MAP_KEY";    // group 2
    static constexpr std::string_view SNAKE_MAP_KEY = "SNAKE_MAP_KEY";  // group 1

    // Map group -> rows in table order; map id -> row.
    std::map<int, MapList> maps;
    std::map<int, std::shared_ptr<OtherGameMaps>> dic;
    MapSeriableData sd;
    bool isInit = false;
    // Raised with the map id on every unlock call, also for a map unlocked before.
    engine::Event<int> OnUnlockMap;

    // The group's rows; an empty list for a group without any.
    MapList GetMapDatas(int group);
    // The row, or null.
    std::shared_ptr<OtherGameMaps> GetMapData(int id);
    // Whether the map may be used; a null row or an unknown id is locked.
    bool IsUnlock(const std::shared_ptr<OtherGameMaps>& row);
    bool IsUnlock(int id);
    void UnlockMap(int id);

    // The current map index within the game's group under the game's key (0 when absent), and storing it.
    int GetCurMap(std::string_view key) const;
    void SetCurMap(std::string_view key, int index);

private:
    void Init();
    bool Contains(int id) const;
    void Save() const;
};
