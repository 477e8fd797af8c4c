/*
 * Reuses game objects by key instead of cloning them each time. Every key has an idle list and a
 * used list: a request moves an object from idle to used or clones the source, and a return
 * deactivates it and moves it back. The lists hold handles, so an object destroyed elsewhere is
 * noticed when its handle gives null.
 */
#include "core/pools/GameObjectPoolManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

using engine::GameObject;

namespace {

const bool kRegistered = engine::RegisterComponent<GameObjectPoolManager>();

void LogNoKey() { engine::LogError("GameObjectPoolManager: key == null"); }

bool Alive(const GameObject* go) { return go && !go->destroyed(); }

// Identity of a recorded object, also after its death.
template <typename C>
auto FindHandle(C& list, const engine::Ref<GameObject>& h) {
    // Compares handle keys rather than objects, since Get gives null for a dead one.
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.key() == h.key(); });
}

}  // namespace

GameObjectPoolManager::Lists& GameObjectPoolManager::ListsOf(std::string_view key) {
    auto it = pools_.find(key);
    // An unknown key gets its empty lists here, even if the request then fails.
    if (it == pools_.end()) it = pools_.emplace(std::string(key), Lists{}).first;
    return it->second;
}

GameObject* GameObjectPoolManager::GetGameObjectFromPool(const GameObject* source, std::string_view key,
                                                         engine::Transform* parent) {
    if (key.empty()) {
        LogNoKey();
        if (!Alive(source)) return nullptr;
        // Without a key the clone is in no list, so the pool won't find it again.
        return engine::Instantiate(source, parent && !parent->destroyed() ? parent : nullptr);
    }
    return Take(key, source, parent, true);
}

GameObject* GameObjectPoolManager::Take(std::string_view key, const GameObject* source, engine::Transform* parent,
                                        bool logMissingSource) {
    Lists& lists = ListsOf(key);
    while (!lists.idle.empty()) {
        // Taken from the front and returned at the back, so the object idle longest is reused
        // first.
        Handle handle = lists.idle.front();
        lists.idle.pop_front();
        GameObject* go = handle.Get();
        if (!go) continue;  // destroyed while idle: the next one, or a new clone
        // A reused object is only activated; source and parent matter just for a new clone.
        go->SetActive(true);
        lists.used.push_back(handle);
        return go;
    }
    if (!Alive(source)) {
        if (logMissingSource) engine::LogError("GameObjectPoolManager: sources is null");
        return nullptr;
    }
    GameObject* go = engine::Instantiate(source, parent && !parent->destroyed() ? parent : nullptr);
    if (!go) return nullptr;
    go->SetActive(true);
    lists.used.emplace_back(go);
    return go;
}

void GameObjectPoolManager::ReturnGameObjectPool(GameObject* obj, std::string_view key) {
    if (!Alive(obj)) return;
    if (key.empty()) {
        LogNoKey();
        return;
    }
    Lists& lists = ListsOf(key);
    Handle handle(obj);
    // A second return of the same object must not add it again, or two later requests would share
    // one object. An object the pool never handed out is accepted too and joins this key.
    if (FindHandle(lists.idle, handle) == lists.idle.end()) lists.idle.push_back(handle);
    if (auto it = FindHandle(lists.used, handle); it != lists.used.end()) lists.used.erase(it);
    obj->SetActive(false);
}

void GameObjectPoolManager::ReturnAllObjes(std::string_view key) {
    if (key.empty()) {
        LogNoKey();
        return;
    }
    auto it = pools_.find(key);
    if (it == pools_.end()) return;
    Lists& lists = it->second;
    std::vector<Handle> used;
    // Emptied before the loop, so a change to the used list during SetActive can't disturb the
    // iteration.
    used.swap(lists.used);
    for (const Handle& handle : used) {
        GameObject* go = handle.Get();
        // Handles of dead objects are dropped here, as they go into neither list.
        if (!go || FindHandle(lists.idle, handle) != lists.idle.end()) continue;
        lists.idle.push_back(handle);
        go->SetActive(false);
    }
}

void GameObjectPoolManager::CleanAllObjs(std::string_view key, bool destroy) {
    (void)destroy;  // every object of the key is destroyed either way
    if (key.empty()) {
        LogNoKey();
        return;
    }
    auto it = pools_.find(key);
    if (it == pools_.end()) return;
    // The key leaves the pool before anything is destroyed, so a request made meanwhile starts
    // with fresh lists and can't receive a dying object.
    Lists lists = std::move(it->second);
    pools_.erase(it);
    for (const Handle& handle : lists.used) {
        if (GameObject* go = handle.Get()) {
            go->SetActive(false);
            engine::Destroy(go);
        }
    }
    for (const Handle& handle : lists.idle) {
        if (GameObject* go = handle.Get()) engine::Destroy(go);
    }
}

std::size_t GameObjectPoolManager::idleCount(std::string_view key) const {
    auto it = pools_.find(key);
    // Counts handles, including those of objects destroyed while idle, until Take discards them.
    // Asking for an unknown key doesn't create it.
    return it == pools_.end() ? 0 : it->second.idle.size();
}

std::size_t GameObjectPoolManager::usedCount(std::string_view key) const {
    auto it = pools_.find(key);
    // Objects destroyed while in use still count until ReturnAllObjes or CleanAllObjs clears the
    // list.
    return it == pools_.end() ? 0 : it->second.used.size();
}
