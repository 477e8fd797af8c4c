/*
 * Builds two indexes over the shared map table on first use and answers from them which maps a
 * group has and which are open. Both indexes hold the same row pointers, so a change to a row
 * shows through either. An unlock goes into sd, then to preferences, then to the listeners.
 */
#include "hub/maps/OtherGameMapMgr.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/maps/SavedUnlockList.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {
constexpr std::string_view kMember = "unlockMap";
}  // namespace

void OtherGameMapMgr::Init() {
    if (isInit) return;
    isInit = true;
    sd.unlockMap = SavedUnlockList::Read<int>(kSaveKey, kMember, "OtherGameMapMgr");
    maps.clear();
    dic.clear();
    for (const auto& row : OtherGameMapsList::inst().list) {
        if (!row) continue;
        // A repeated id keeps only its last row here, while the group list on the next line keeps
        // them both.
        dic[row->id] = row;
        maps[row->group].push_back(row);
        // Without video adverts a video price becomes a diamond price of the same count.
        if (row->unlock_item == -1 && !OtherGameWrap::HasVideoAd) row->unlock_item = ItemMgrWrap::kDiamondId;
    }
}

OtherGameMapMgr::MapList OtherGameMapMgr::GetMapDatas(int group) {
    Init();
    auto it = maps.find(group);
    // The list is returned by value, so a caller may reorder it without touching maps, but the
    // rows in it are still the shared ones.
    return it == maps.end() ? MapList{} : it->second;
}

std::shared_ptr<OtherGameMaps> OtherGameMapMgr::GetMapData(int id) {
    Init();
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

bool OtherGameMapMgr::IsUnlock(const std::shared_ptr<OtherGameMaps>& row) {
    Init();
    if (!row) return false;
    // Only exactly 0 is free: a negative value still needs the unlock.
    return row->unlock_value == 0 || Contains(row->id);
}

bool OtherGameMapMgr::IsUnlock(int id) {
    return IsUnlock(GetMapData(id));
}

void OtherGameMapMgr::UnlockMap(int id) {
    Init();
    if (!Contains(id)) {
        sd.unlockMap.push_back(id);
        Save();
    }
    // Raised after the id is stored, so a listener that asks IsUnlock already finds the map open.
    OnUnlockMap.Invoke(id);
}

int OtherGameMapMgr::GetCurMap(std::string_view key) const {
    return engine::Prefs::GetInt(key, 0);
}

void OtherGameMapMgr::SetCurMap(std::string_view key, int index) {
    engine::Prefs::SetInt(key, index);
}

bool OtherGameMapMgr::Contains(int id) const {
    return std::find(sd.unlockMap.begin(), sd.unlockMap.end(), id) != sd.unlockMap.end();
}

void OtherGameMapMgr::Save() const {
    SavedUnlockList::Write(kSaveKey, kMember, sd.unlockMap);
}
