#pragma once
// Base of the app's component singletons: inst() gives the component on its own scene object, named after
// the class ("ThreadAsynManager"), and builds a new object when there is none yet or the last one was
// destroyed. Never null while a scene is active (null, logged, without one). The object is not kept across
// scene loads; classes that need that call engine::DontDestroyOnLoad themselves.
//
//   class ThreadAsynManager : public SingerMonoObject<ThreadAsynManager> { ENGINE_COMPONENT(ThreadAsynManager) };

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

template <typename T>
class SingerMonoObject : public engine::Component {
public:
    static T* inst() {
        auto& slot = Slot();
        if (T* live = slot.Get()) return live;
        // Built inactive so that an Awake reaching inst() again finds this instance, not an empty slot.
        engine::GameObject* go = engine::GameObject::Create(std::string(T::kClassName));
        if (!go) return nullptr;  // no active scene (logged by the scene)
        go->SetActive(false);
        T* component = go->template AddComponent<T>();
        slot = component;
        go->SetActive(true);
        return component;
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};
