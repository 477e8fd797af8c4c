/*
 * Builds scene tree nodes, links them into a scene or a detached template, and looks up objects
 * and components. Parents own children and objects own components through unique_ptr, while scene_
 * tells whether a node is live. Create and AdoptDetachedChild funnel live objects into
 * AttachDetached, which marks the whole tree, links it and then lets the Scene activate it.
 * Detached trees have no Scene to do this, so their activeInHierarchy_ flags are computed here
 * instead.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

// The Transform goes in directly, without Attach, and takes slot 0; ReplaceTransform and the
// cloning code rely on it being there.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so a component never outlives its object's children.
    children_.clear();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // With no parent, the object's own flag alone decides whether it counts as active.
    go->activeInHierarchy_ = go->activeSelf_;
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto go = CreateDetached(std::move(name));
    if (parent) {
        GameObject* p = parent->gameObject();
        if (!p->inScene()) {
            // Under a template: stays out of the scene, like its new parent.
            GameObject* raw = go.get();
            // AttachDetached would find no scene through this parent and drop the object, so the
            // link is made by hand and no lifecycle or change callbacks run.
            raw->parent_ = p;
            raw->activeInHierarchy_ = raw->activeSelf_ && p->activeInHierarchy_;
            p->children_.push_back(std::move(go));
            return raw;
        }
    }
    return AttachDetached(std::move(go), parent);
}

// The scene comes from parent when there is one, otherwise from the active scene. Without a scene
// the call logs, returns null and destroys the detached tree, because ownership was already passed
// in.
GameObject* GameObject::AttachDetached(std::unique_ptr<GameObject> detached, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene_ : Scene::Active();
    if (!scene) {
        LogError(Concat("Scene: no active scene for \"", detached->name(), "\""));
        return nullptr;
    }
    GameObject* raw = detached.get();
    // Enter the scene inactive-in-hierarchy, then let the scene run the activation once for the tree.
    std::vector<GameObject*> stack{raw};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        g->activeInHierarchy_ = false;
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        p->children_.push_back(std::move(detached));
        for (auto& c : p->components_)
            if (!c->destroyed()) c->OnTransformChildrenChanged();
    } else {
        raw->parent_ = nullptr;
        scene->AddRoot(std::move(detached));
    }
    // The parent link, ownership and scene_ are all in place by now, so callbacks started by the
    // activation below see a complete tree.
    raw->transform_->InvalidateWorld();
    raw->transform_->OnParentChangedInternal();
    scene->ActivationChanged(raw);
    return raw;
}

GameObject* GameObject::AdoptDetachedChild(std::unique_ptr<GameObject> child) {
    if (!child) return nullptr;
    if (scene_) return AttachDetached(std::move(child), transform_);
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // A parent is popped before its children are pushed, so its flag is already final when theirs
    // is computed. Under an inactive parent, a child with activeSelf_ true still ends up false.
    std::vector<GameObject*> stack{raw};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->activeInHierarchy_ = g->activeSelf_ && g->parent_->activeInHierarchy_;
        g->transform_->InvalidateWorld();
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    raw->transform_->OnParentChangedInternal();
    return raw;
}

void GameObject::SetActive(bool active) {
    if (destroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    // In a scene the flag change is handed over so that lifecycle calls can follow. A detached
    // tree only needs its flags recomputed, and a top object without a parent depends on its own
    // flag alone.
    if (scene_) {
        scene_->ActivationChanged(this);
    } else {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->activeInHierarchy_ = g->activeSelf_ && (!g->parent_ || g->parent_->activeInHierarchy_);
            for (auto& c : g->children_) stack.push_back(c.get());
        }
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The owner is set and the component stored before the scene hears of it, so code run from
    // ComponentAdded can already find both.
    components_.push_back(std::move(component));
    if (scene_) scene_->ComponentAdded(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    // The placement must be copied first: assigning slot 0 below deletes the old transform.
    transform->CopyPlacementFrom(*transform_);
    Transform* old = transform_;
    transform_ = transform.get();
    // The old transform never woke callbacks of its own; it is freed at once with nothing pointing at it.
    components_[0] = std::move(transform);
    (void)old;
    transform_->InvalidateWorld();
    if (scene_) scene_->ComponentAdded(transform_);
}

Component* GameObject::AddComponent(std::string_view className) {
    auto component = ComponentRegistry::Create(className);
    if (!component) {
        LogError(Concat("Scene: unknown component class \"", className, "\" on \"", name(), "\""));
        return nullptr;
    }
    // A transform class must take over slot 0 instead of being appended, or the object would hold
    // two. Unlike the template overload, this replaces the current transform even if it already
    // has the requested class.
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        component.release();
        std::unique_ptr<Transform> owned(t);
        ReplaceTransform(std::move(owned));
        return t;
    }
    return Attach(std::move(component));
}

// Asking for a base class name also finds derived components; the first in attachment order wins.
Component* GameObject::GetComponent(std::string_view className) const {
    for (const auto& c : components_)
        if (ComponentRegistry::IsA(c->ClassName(), className)) return c.get();
    return nullptr;
}

void GameObject::CollectComponents(std::vector<Component*>& out, bool includeInactive,
                                   bool (*match)(Component*)) const {
    // An inactive object ends the search for its whole subtree, as nothing below it can be active
    // in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (match(c.get())) out.push_back(c.get());
    for (const auto& child : children_) child->CollectComponents(out, includeInactive, match);
}

namespace {

// Searches depth first, an object before its children, and skips the whole subtree of an inactive
// one.
GameObject* FindActiveByName(const GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return const_cast<GameObject*>(go);
    for (const auto& c : go->children())
        if (auto* found = FindActiveByName(c.get(), name)) return found;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Scene* scene = Scene::Active();
    if (!scene || nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    // A name without a slash is searched at any depth. "UI/UIEngine/windows" instead needs a root
    // called "UI", whose transform then resolves "UIEngine/windows".
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& root : scene->roots())
            if (auto* found = FindActiveByName(root.get(), nameOrPath)) return found;
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    // Roots may share a name, so a failed lookup under one goes on to the next.
    for (const auto& root : scene->roots()) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1))) {
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Scene* scene = Scene::Active();
    if (!scene) return out;
    std::vector<GameObject*> stack;
    // Pushing in reverse makes the stack pop in sibling order: for roots A and B, B is pushed
    // first and A is visited first. Results therefore come out in tree order.
    for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->CompareTag(tag)) out.push_back(g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

}  // namespace engine
