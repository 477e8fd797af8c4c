#pragma once
// Copies of object trees: every object, its active flag, tag and layer, and each component's registered
// properties; references inside the copied tree point at the copies, references outside stay as they were.

#include <memory>

#include "engine/scene/GameObject.h"

namespace engine {

// A copy under parent (or at the top of the scene), keeping the original's local placement, or its world
// placement with worldPositionStays. Awake/OnEnable run for the active parts before this returns.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// The copy's component that corresponds to the given one.
template <typename T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// A copy outside the scene (a template of its own); nothing of its lifecycle runs.
std::unique_ptr<GameObject> CloneDetached(const GameObject* original);

namespace detail {
// The copy's component at the same place as original inside the tree rooted at originalRoot.
Component* Counterpart(const Component* original, const GameObject* originalRoot, GameObject* copyRoot);
}

template <typename T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
    } else {
        if (!original) return static_cast<T*>(nullptr);
        const GameObject* go = original->gameObject();
        GameObject* copy = Instantiate(go, parent, worldPositionStays);
        return copy ? dynamic_cast<T*>(detail::Counterpart(original, go, copy)) : nullptr;
    }
}

}  // namespace engine
