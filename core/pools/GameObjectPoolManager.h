#pragma once
// The process-wide pool of scene objects, split by text key: idle objects in first-in-first-out queues,
// handed-out ones in the order they were handed out. Only the active flag is reset: users reset what they
// take out. Destroyed objects (a container went away) are skipped. Misuse is logged ("key == null",
// "sources is null") and the call does nothing or gives none.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/PoolTypeName.h"
#include "core/entry/SingerMonoObject.h"
#include "engine/scene/Transform.h"

class GameObjectPoolManager : public SingerMonoObject<GameObjectPoolManager> {
    ENGINE_COMPONENT(GameObjectPoolManager)

public:
    // An idle object of key, activated where it stands, else a new clone of source (under parent when given,
    // keeping the template's local placement). An empty key gives an unrecorded clone.
    engine::GameObject* GetGameObjectFromPool(const engine::GameObject* source, std::string_view key,
                                              engine::Transform* parent);
    // Queues obj idle under key (once) and deactivates it; any live object is accepted.
    void ReturnGameObjectPool(engine::GameObject* obj, std::string_view key);
    // Every handed-out object of key goes back idle, in the order they were handed out.
    void ReturnAllObjes(std::string_view key);
    // Destroys every object of key, handed out or idle, and forgets the key. destroy has no effect.
    void CleanAllObjs(std::string_view key, bool destroy);

    // Keyed by T's class name; sources is a component on the template; the result is the T of the object.
    template <typename T>
    T* GetFromPool(const T* sources) {
        constexpr std::string_view key = PoolTypeName<T>();
        if (key.empty() || !sources || sources->destroyed()) return nullptr;
        engine::GameObject* go = Take(key, sources->gameObject(), nullptr, false);
        return go ? go->template GetComponent<T>() : nullptr;
    }
    template <typename T>
    void ReturnPool(const T* obj) {
        if (obj && !obj->destroyed()) ReturnGameObjectPool(obj->gameObject(), PoolTypeName<T>());
    }
    template <typename T>
    void ReturnAllObjes() {
        ReturnAllObjes(PoolTypeName<T>());
    }
    template <typename T>
    void CleanAllObjs(bool destroy) {
        CleanAllObjs(PoolTypeName<T>(), destroy);
    }

    // Idle / handed-out objects recorded under key, dead ones included.
    std::size_t idleCount(std::string_view key) const;
    std::size_t usedCount(std::string_view key) const;

private:
    using Handle = engine::Ref<engine::GameObject>;
    struct Lists {
        std::deque<Handle> idle;
        std::vector<Handle> used;
    };
    Lists& ListsOf(std::string_view key);
    engine::GameObject* Take(std::string_view key, const engine::GameObject* source, engine::Transform* parent,
                             bool logMissingSource);

    std::map<std::string, Lists, std::less<>> pools_;
};
