#pragma once
// A named node of the scene tree: owns its components (the first is always its Transform) and its
// children. Objects built by the layout loader as templates live outside the scene: they can be read and
// navigated but get no lifecycle calls until a copy is instantiated.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Transform;
class Scene;

class GameObject final : public Object {
public:
    // A new active object with a Transform, in the active scene (at the top, or under parent).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new object outside the scene (a template); the layout loader and Instantiate build with these.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    // Puts a detached tree into the active scene (at the top, or under parent) and runs its lifecycle:
    // Awake and OnEnable for everything active, parents before children.
    static GameObject* AttachDetached(std::unique_ptr<GameObject> detached, Transform* parent = nullptr);
    // Adds a detached tree as the last child, keeping its local placement (into the scene when this is).
    GameObject* AdoptDetachedChild(std::unique_ptr<GameObject> child);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    GameObject* parentObject() const { return parent_; }
    bool inScene() const { return scene_ != nullptr; }
    Scene* scene() const { return scene_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Adds a component; on an active object in the scene, Awake and OnEnable run before this returns.
    template <typename T>
    T* AddComponent();
    // By registered class name; null (logged) for an unknown name.
    Component* AddComponent(std::string_view className);

    template <typename T>
    T* GetComponent() const;
    Component* GetComponent(std::string_view className) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Children in sibling order (destroyed children are already gone from this list).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // An active object in the scene by name, or by path from a top-level object ("UI/UIEngine/windows").
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void CollectComponents(std::vector<Component*>& out, bool includeInactive, bool (*match)(Component*)) const;

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
};

// ---- templates ----

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // A specialised transform replaces the plain one, keeping hierarchy and placement.
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(found, includeInactive, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine

#include "engine/scene/Transform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

template <typename F>
    requires std::is_invocable_r_v<Routine, F>
RoutineHandle Component::StartRoutine(F&& factory) {
    if (!CanStartRoutine()) return {};
    return Scheduler()->StartLambda(this, std::forward<F>(factory));
}

}  // namespace engine
