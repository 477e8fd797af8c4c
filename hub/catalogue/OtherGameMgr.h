#pragma once
// The hub's catalogue: the games and groups of the tables and the unlock state of games and their levels
// (difficulties). Unlock keys are preferences integers, 1 once paid for or earned by a video:
//   "OG_" + type name               the game        ("OG_Memory")
//   type name + "-" + level         a level         ("Sudoku-2")
// A thing is open when its key holds a non-zero value or its price is 0 or less; nothing is locked again.
// The item id of the price is not consulted.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/OtherGame.h"
#include "core/table/OtherGameGroup.h"
#include "hub/catalogue/OtherGameGroupType.h"
#include "hub/catalogue/OtherGameType.h"

class OtherGameMgr : public SingerObject<OtherGameMgr> {
public:
    // Where a launch came from; the member's name goes to analytics.
    enum class OtherGameEntry : int {
        OGEntry_MoreFunBtn = 0,    // a game button of the hub
        OGEntry_MoreFunGroup = 1,  // a group of the hub
        OGEntry_IconBtn = 2,       // a rotating game icon
        OGEntry_IconGroupBtn = 3,  // a rotating icon bound to a group
    };
    using GameList = std::vector<std::shared_ptr<OtherGame>>;

    // EventBroader keys, raised with the game type (OtherGameType) as payload.
    static constexpr std::string_view UNLOCKLvl = "OtherGame_UNLOCKLvl";
    static constexpr std::string_view UNLOCKGame = "OtherGame_UNLOCK_GAME";

    // Every row of the table, listed or not.
    std::map<OtherGameType, std::shared_ptr<OtherGame>> games;
    // The listed (available) games of each group any row names, by group_sort then id; a group whose rows
    // are all hidden has an empty list.
    std::map<OtherGameGroupType, GameList> groupsGames;
    std::map<OtherGameGroupType, std::shared_ptr<OtherGameGroup>> gameGroups;
    // Set by the hub's start-up.
    std::function<void(OtherGameType type, int lvl, OtherGameEntry entry)> JumpGameEvent;
    std::function<void(OtherGameGroupType group, const GameList& games, OtherGameEntry entry)> JumpGameGroupEvent;

    static std::string EntryName(OtherGameEntry entry);
    static std::string GameKey(OtherGameType type);
    static std::string LvlKey(OtherGameType type, int lvl);

    // Builds the three maps from the tables, once.
    void Init();
    bool isInit() const { return isInit_; }

    std::shared_ptr<OtherGame> GetGame(OtherGameType type) const;
    std::shared_ptr<OtherGameGroup> GetGameGroup(OtherGameGroupType groupType) const;
    bool IsUnlock(OtherGameType type, int itemId, int value) const;
    bool IsUnlock(OtherGameType type, int lvl, int itemId, int value) const;
    // Stores the key, then raises its event.
    void UnlockGame(OtherGameType type);
    void UnlockLvl(OtherGameType type, int lvl);

    // Hand the launch to the hub's handlers; nothing when unset. A group without a list does nothing.
    void JumpGame(OtherGameType type, int lvl, OtherGameEntry entry);
    void JumpGameGroup(OtherGameGroupType groupType, OtherGameEntry entry);

    // A stored flag: -1 (absent) gives def, otherwise whether it equals 1.
    static bool GetBool(std::string_view key, bool def);
    static void SaveBool(std::string_view key, bool flag);
    // The hub window calls it when destroyed; there is nothing to free.
    void CheckMemoryAndGC() {}

private:
    bool isInit_ = false;
};
