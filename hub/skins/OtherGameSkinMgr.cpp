/*
 * Indexes the skin table by key and by group and answers which skins are open. Lookups and unlocks
 * go through Init, which does its work once, while GetSkin and SetSkin go straight to the
 * preferences. Both maps share the table's row objects, so the price change made in Init shows
 * through either of them.
 */
#include "hub/skins/OtherGameSkinMgr.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/maps/SavedUnlockList.h"
#include "hub/wrap/OtherGameWrap.h"

namespace {
constexpr std::string_view kMember = "unlockSkin";
}  // namespace

void OtherGameSkinMgr::Init() {
    if (isInit) return;
    isInit = true;
    sd.unlockSkin = SavedUnlockList::Read<std::string>(kSaveKey, kMember, "OtherGameSkinMgr");
    skins.clear();
    skinDic.clear();
    for (const auto& row : OtherGameSkinsList::inst().list) {
        if (!row) continue;
        // If a key occurs twice, the later row wins here, while skins keeps both.
        skinDic[row->key] = row;
        skins[row->group].push_back(row);
        // Without video adverts a video price becomes a diamond price of the same count.
        if (row->unlock_item == -1 && !OtherGameWrap::HasVideoAd) row->unlock_item = ItemMgrWrap::kDiamondId;
    }
}

OtherGameSkinMgr::SkinList OtherGameSkinMgr::GetSkins(int group) {
    Init();
    // Uses find because operator[] would add an empty group to skins for an unknown number.
    auto it = skins.find(group);
    return it == skins.end() ? SkinList{} : it->second;
}

std::shared_ptr<OtherGameSkins> OtherGameSkinMgr::GetSkinData(std::string_view key) {
    Init();
    auto it = skinDic.find(key);
    return it == skinDic.end() ? nullptr : it->second;
}

bool OtherGameSkinMgr::IsUnlock(const std::shared_ptr<OtherGameSkins>& row) {
    Init();
    if (!row) return false;
    // Only exactly 0 is free: a negative value still needs the unlock.
    return row->unlock_value == 0 || Contains(row->key);
}

bool OtherGameSkinMgr::IsUnlock(std::string_view key) {
    return IsUnlock(GetSkinData(key));
}

void OtherGameSkinMgr::UnlockSkin(std::string_view key) {
    Init();
    const std::string skin(key);
    // Keeps the saved list free of duplicates and skips the write when nothing changed.
    if (!Contains(skin)) {
        sd.unlockSkin.push_back(skin);
        Save();
    }
    // Raised after the list is updated, so a listener asking IsUnlock about a key from the table
    // already gets true.
    OnUnlockSkin.Invoke(skin);
}

int OtherGameSkinMgr::GetSkin(std::string_view key) const {
    return engine::Prefs::GetInt(key, 0);
}

void OtherGameSkinMgr::SetSkin(std::string_view key, int index) {
    engine::Prefs::SetInt(key, index);
}

bool OtherGameSkinMgr::Contains(std::string_view key) const {
    return std::find(sd.unlockSkin.begin(), sd.unlockSkin.end(), key) != sd.unlockSkin.end();
}

void OtherGameSkinMgr::Save() const {
    SavedUnlockList::Write(kSaveKey, kMember, sd.unlockSkin);
}
