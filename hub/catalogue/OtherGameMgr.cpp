/*
 * Loads the game tables into maps, answers whether a game or level is open, and passes launches on
 * to the handlers the hub has set. Init has to run before lookups and group launches, which
 * otherwise find empty maps. Unlock state is not cached: IsUnlock reads the preferences on each
 * call, so an unlock takes effect as soon as its key is written. Listeners learn of it through
 * EventBroader.
 */
#include "hub/catalogue/OtherGameMgr.h"

#include <algorithm>
#include <any>

#include "core/events/EventBroader.h"
#include "core/table/OtherGameHardUnlock.h"
#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/wrap/OtherGameWrap.h"

std::string OtherGameMgr::EntryName(OtherGameEntry entry) {
    switch (entry) {
        case OtherGameEntry::OGEntry_MoreFunBtn:
            return "OGEntry_MoreFunBtn";
        case OtherGameEntry::OGEntry_MoreFunGroup:
            return "OGEntry_MoreFunGroup";
        case OtherGameEntry::OGEntry_IconBtn:
            return "OGEntry_IconBtn";
        case OtherGameEntry::OGEntry_IconGroupBtn:
            return "OGEntry_IconGroupBtn";
    }
    return std::to_string(static_cast<int>(entry));
}

std::string OtherGameMgr::GameKey(OtherGameType type) {
    return "OG_" + OtherGameTypeName(type);
}

std::string OtherGameMgr::LvlKey(OtherGameType type, int lvl) {
    return OtherGameTypeName(type) + "-" + std::to_string(lvl);
}

void OtherGameMgr::Init() {
    // A second run would append the same games to the group lists again, since the lists are not
    // cleared.
    if (isInit_) return;
    isInit_ = true;
    // Without video adverts a video price becomes a diamond price of the same count.
    const auto videoToDiamonds = [](int& unlockItem) {
        // An unlock_item of -1 marks a video price. The parameter is a reference, so the change is
        // written into the shared table row and other readers of that row see diamonds too.
        if (unlockItem == -1 && !OtherGameWrap::HasVideoAd) unlockItem = ItemMgrWrap::kDiamondId;
    };
    for (const auto& row : OtherGameList::inst().list) {
        if (!row) continue;
        const auto type = static_cast<OtherGameType>(row->id);
        games[type] = row;
        // The lookup creates the group's entry before availability is tested. That is why a group
        // with only hidden games still has a list, and JumpGameGroup then calls its handler with
        // an empty one.
        GameList& list = groupsGames[static_cast<OtherGameGroupType>(row->group)];
        if (row->available == 1) list.push_back(row);
        videoToDiamonds(row->unlock_item);
    }
    for (auto& [group, list] : groupsGames) {
        // The id settles equal group_sort values: rows with (group_sort, id) of (2, 5), (1, 9) and
        // (1, 3) end up as ids 3, 9, 5.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->group_sort != b->group_sort ? a->group_sort < b->group_sort : a->id < b->id;
        });
    }
    // Rows of this table carry their own unlock_item and need the same conversion, or they would
    // still ask for a video.
    for (const auto& row : OtherGameHardUnlockList::inst().list)
        if (row) videoToDiamonds(row->unlock_item);
    for (const auto& row : OtherGameGroupList::inst().list)
        if (row) gameGroups[static_cast<OtherGameGroupType>(row->id)] = row;
}

std::shared_ptr<OtherGame> OtherGameMgr::GetGame(OtherGameType type) const {
    auto it = games.find(type);
    return it == games.end() ? nullptr : it->second;
}

std::shared_ptr<OtherGameGroup> OtherGameMgr::GetGameGroup(OtherGameGroupType groupType) const {
    auto it = gameGroups.find(groupType);
    return it == gameGroups.end() ? nullptr : it->second;
}

bool OtherGameMgr::IsUnlock(OtherGameType type, int, int value) const {
    // A price of 0 or less opens the game without reading the key; a missing key reads as 0, which
    // is locked.
    return value <= 0 || engine::Prefs::GetInt(GameKey(type), 0) != 0;
}

// Differs from the game check only by the extra level argument, so the number of arguments decides
// which key is read. An open game does not open its levels.
bool OtherGameMgr::IsUnlock(OtherGameType type, int lvl, int, int value) const {
    return value <= 0 || engine::Prefs::GetInt(LvlKey(type, lvl), 0) != 0;
}

void OtherGameMgr::UnlockGame(OtherGameType type) {
    // Written before the event goes out, so a listener that calls IsUnlock in response already
    // finds the game open. UnlockLvl keeps the same order.
    engine::Prefs::SetInt(GameKey(type), 1);
    EventBroader::inst().BroadEvent(UNLOCKGame, type);
}

void OtherGameMgr::UnlockLvl(OtherGameType type, int lvl) {
    engine::Prefs::SetInt(LvlKey(type, lvl), 1);
    EventBroader::inst().BroadEvent(UNLOCKLvl, type);
}

void OtherGameMgr::JumpGame(OtherGameType type, int lvl, OtherGameEntry entry) {
    if (JumpGameEvent) JumpGameEvent(type, lvl, entry);
}

void OtherGameMgr::JumpGameGroup(OtherGameGroupType groupType, OtherGameEntry entry) {
    auto it = groupsGames.find(groupType);
    if (it == groupsGames.end()) return;
    if (JumpGameGroupEvent) JumpGameGroupEvent(groupType, it->second, entry);
}

bool OtherGameMgr::GetBool(std::string_view key, bool def) {
    // The default -1 stands for an absent key, so a stored -1 would also give def. Other values
    // than 1, such as 0 or 2, read as false.
    const int value = engine::Prefs::GetInt(key, -1);
    return value == -1 ? def : value == 1;
}

void OtherGameMgr::SaveBool(std::string_view key, bool flag) {
    engine::Prefs::SetInt(key, flag ? 1 : 0);
}
