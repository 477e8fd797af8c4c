#pragma once
// Null-safe operations on scene objects and components. A destroyed object counts as none.

#include <string>

#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"

class UtilsGameObject {
public:
    // With sameParent and a parent present, a copy under the same parent; otherwise a copy at the top.
    static engine::GameObject* Clone(const engine::GameObject* go, bool sameParent);
    // The object's own active flag; false for none.
    static bool IsActive(const engine::GameObject* go);
    static void SetActive(engine::GameObject* go, bool isActive);
    static void SetActive(engine::Component* com, bool isActive);
    static void SetEnabled(engine::Component* wid, bool flag);
    // Moves go under parent keeping its local position and scale; with isSameLayer it takes the parent's
    // layer (the object only); with isResetTf its local placement becomes the identity.
    static void SetParent(engine::GameObject* go, engine::GameObject* parent, bool isSameLayer, bool isResetTf);
    // Names from the scene root down to the object, joined by "/"; empty for none.
    static std::string GetScenePath(const engine::GameObject* go);
    static void SetPosition(engine::GameObject* go, engine::Vector3 pos, bool isLocal);

    // The object's T, added when it has none; null for none.
    template <typename T>
    static T* MayComponent(engine::GameObject* go) {
        if (!Alive(go)) return nullptr;
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }

    static bool Alive(const engine::Object* o) { return o && !o->destroyed(); }
};
