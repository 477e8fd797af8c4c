/*
 * Implements the part of the pool that needs no type, on the same per-key lists that the templated
 * get and return calls fill. Entries hold type-erased pointers, so objects are told apart by
 * address alone. Counting and bulk return leave an unknown key unrecorded; only ListsOf adds one.
 */
#include "core/pools/ObjectPoolManager.h"

#include <algorithm>

#include "engine/base/Log.h"

ObjectPoolManager::Lists& ObjectPoolManager::ListsOf(std::string_view key) {
    auto it = pools_.find(key);
    // Inserting other keys does not move map elements, so the returned reference stays valid until
    // this key is erased.
    if (it == pools_.end()) it = pools_.emplace(std::string(key), Lists{}).first;
    return it->second;
}

void ObjectPoolManager::Erase(std::vector<Entry>& list, const void* raw) {
    auto it = std::find_if(list.begin(), list.end(), [raw](const Entry& e) { return e.obj.get() == raw; });
    if (it != list.end()) list.erase(it);
}

void ObjectPoolManager::ReturnAllObjes(std::string_view key) {
    if (key.empty()) {
        engine::LogError("ObjectPoolManager: key == null");
        return;
    }
    auto it = pools_.find(key);
    if (it == pools_.end()) return;
    Lists& lists = it->second;
    // Moving the list out first leaves the key with nothing handed out; a skipped entry drops its
    // reference when this local goes away.
    std::vector<Entry> used;
    used.swap(lists.used);
    for (Entry& entry : used) {
        if (!entry.obj || Contains(lists.idle, entry.obj.get())) continue;
        lists.idle.push_back(std::move(entry));
    }
}

void ObjectPoolManager::CleanAllObjs(std::string_view key) {
    if (key.empty()) {
        engine::LogError("ObjectPoolManager: key == null");
        return;
    }
    pools_.erase(std::string(key));
}

std::size_t ObjectPoolManager::idleCount(std::string_view key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? 0 : it->second.idle.size();
}

std::size_t ObjectPoolManager::usedCount(std::string_view key) const {
    auto it = pools_.find(key);
    return it == pools_.end() ? 0 : it->second.used.size();
}
