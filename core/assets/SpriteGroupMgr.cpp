/*
 * Keeps the loaded name lists and separate working copies, and maps a name from its position in
 * the copy to the name at that position in the loaded list. Init loads the lists, then ResetCopy
 * must run to make the copies; until then GetSpriteName returns names unchanged. A later Init
 * leaves old copies standing, so ResetCopy is needed again.
 */
#include "core/assets/SpriteGroupMgr.h"

#include <algorithm>

#include "core/assets/AssetsManagerEx.h"
#include "core/assets/SpriteGroup.h"
#include "core/utils/UtilsCollections.h"
#include "engine/base/Log.h"

using engine::Concat;

void SpriteGroupMgr::Init(std::string_view _path, bool forceInitNoCareSame) {
    if (!forceInitNoCareSame && _path == path_) return;
    // Stored before the load, so a file that failed to load is not tried again without
    // forceInitNoCareSame.
    path_ = std::string(_path);
    groups_.clear();
    auto data = AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(AssetsManager::inst(), _path);
    if (!data) return;
    for (auto& group : data->groups)
        groups_[group.key] = std::make_shared<std::vector<std::string>>(std::move(group.spNames));
}

void SpriteGroupMgr::ResetCopy(bool isRandom, const std::vector<std::string>* keys) {
    std::vector<std::string> all;
    if (!keys) {
        for (const auto& [key, names] : groups_) all.push_back(key);
        keys = &all;
    }
    for (const auto& key : *keys) {
        auto loaded = groups_.find(key);
        if (loaded == groups_.end() || !loaded->second) continue;
        // A copy of the list itself, since shuffling the shared one would change the loaded order
        // that GetSpriteName indexes.
        auto copy = std::make_shared<std::vector<std::string>>(*loaded->second);
        if (isRandom) UtilsCollections::getRandomFromArray(*copy);
        groupsCopy_[key] = std::move(copy);
    }
}

std::string SpriteGroupMgr::GetSpriteName(std::string_view spName, std::string_view group) const {
    auto copy = groupsCopy_.find(std::string(group));
    if (copy == groupsCopy_.end() || !copy->second) return std::string(spName);
    const auto& names = *copy->second;
    auto at = std::find(names.begin(), names.end(), spName);
    if (at == names.end()) return std::string(spName);
    auto loaded = groups_.find(std::string(group));
    auto index = static_cast<std::size_t>(at - names.begin());
    if (loaded == groups_.end() || !loaded->second || index >= loaded->second->size()) {
        // A copy left from an earlier file: the caller should have made new copies after Init.
        engine::LogError(Concat("SpriteGroupMgr: group \"", group, "\" has a working copy but is not loaded"));
        return std::string(spName);
    }
    // With a loaded list [a, b, c] and a copy [c, a, b], the name a stands at index 1 in the copy
    // and gives b.
    return (*loaded->second)[index];
}

std::vector<std::string> SpriteGroupMgr::GetAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, names] : groupsCopy_)
        if (!key.empty()) keys.push_back(key);
    return keys;
}

std::vector<std::string>* SpriteGroupMgr::GetGroup(std::string_view group) {
    auto copy = groupsCopy_.find(std::string(group));
    return copy == groupsCopy_.end() ? nullptr : copy->second.get();
}
