/*
 * Handles the placement and re-parenting of scene objects. The local position, rotation and scale
 * are the stored values; the world matrix is derived from them on demand and cached behind a dirty
 * flag. Local setters and SetParent go through InvalidateWorld, and localToWorldMatrix later
 * rebuilds from the nearest clean ancestor down. Child lists live on GameObject and the top level
 * on Scene, so the tree methods edit those lists first and notify components afterwards.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void Changed() { Scene::MarkChanged(); }

const bool kRegistered = RegisterComponent<Transform>([](TypeBuilder<Transform>& type) {
    // Properties write through the setters, so a rotation set by name is normalised and the cached
    // matrices are marked dirty, just as with a direct call.
    type.Property<Vector3>("position", &Transform::localPosition, &Transform::SetLocalPosition);
    type.Property<Quaternion>("rotation", &Transform::localRotation, &Transform::SetLocalRotation);
    type.Property<Vector3>("scale", &Transform::localScale, &Transform::SetLocalScale);
});

// The list that holds go: its parent's children, or the scene's top level.
const std::vector<std::unique_ptr<GameObject>>* SiblingsOf(const GameObject* go) {
    if (go->parentObject()) return &go->parentObject()->children();
    if (go->scene()) return &go->scene()->roots();
    // Reached by a detached root, which has neither a parent nor a scene.
    return nullptr;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    InvalidateWorld();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // rotation() multiplies these values up the chain without normalising, so errors in length
    // would otherwise build up.
    localRotation_ = q.normalized();
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    InvalidateWorld();
}

void Transform::SetPosition(Vector3 p) {
    Transform* par = parent();
    // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2,
    // 0, 0).
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, the same order as the matrices. Scale plays no part
    // here.
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* par = parent();
    // World rotation is parent * local, so local is inverse(parent) * world: with the parent at 90
    // degrees about y, a target of 120 about y stores 30.
    SetLocalRotation(par ? Quaternion::Inverse(par->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const { return localToWorldMatrix().lossyScale(); }

// Recursion through the parent cleans the ancestors before this transform, so a clean transform
// never sits under a dirty one. InvalidateWorld relies on that to stop early. The returned
// reference is to the cache, whose contents change on a later recompute.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        Transform* par = parent();
        world_ = par ? par->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::InvalidateWorld() {
    // Set before the early return, because a reader may have cleared the flag while the matrix was
    // still dirty.
    hasChanged_ = true;
    Changed();
    if (worldDirty_) return;  // descendants of a dirty transform are dirty already
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->worldDirty_ = true;
        t->hasChanged_ = true;
        if (!t->gameObject()) continue;
        for (const auto& c : t->gameObject()->children())
            if (!c->transform()->worldDirty_) stack.push_back(c->transform());
    }
}

void Transform::CopyPlacementFrom(const Transform& other) {
    // Writes the fields without InvalidateWorld. A newly built transform starts dirty, so its
    // first matrix read uses the copied values.
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parentObject() ? go->parentObject()->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || go->destroyed()) return;
    // Also covers a root that is moved to the top level again; its place among its siblings stays
    // as it was.
    if (newParent == parent()) return;
    // A cycle would leave the subtree owning itself and make the upward walks here endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        LogError(Concat("Scene: cannot move \"", go->name(), "\" under its own descendant"));
        return;
    }
    if (newParent && newParent->gameObject()->destroyed()) {
        LogError(Concat("Scene: cannot move \"", go->name(), "\" under a destroyed object"));
        return;
    }
    GameObject* newParentObject = newParent ? newParent->gameObject() : nullptr;
    Scene* scene = go->scene();
    Scene* targetScene = newParentObject ? newParentObject->scene() : scene;
    // The second test stops a template's child from becoming a root: without a scene there is no
    // top-level list to own it.
    if (scene != targetScene || (!scene && !newParentObject)) {
        LogError(Concat("Scene: cannot move \"", go->name(), "\" between the scene and a template"));
        return;
    }

    // No sibling list owns such an object, so there is nothing to take it out of below.
    if (!go->parentObject() && !scene) {
        LogError(Concat("Scene: \"", go->name(), "\" is a detached root; attach it with AttachDetached"));
        return;
    }

    // World values must be read before the relink, while parent() still leads to the old
    // ancestors.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Take ownership out of the old sibling list.
    std::unique_ptr<GameObject> owned;
    GameObject* oldParent = go->parentObject();
    if (oldParent) {
        auto& list = oldParent->children_;
        auto it = std::find_if(list.begin(), list.end(), [go](const auto& c) { return c.get() == go; });
        owned = std::move(*it);
        list.erase(it);
    } else {
        owned = scene->TakeRoot(go);
    }
    // The object goes to the end of its new parent's children, whatever index it had before.
    go->parent_ = newParentObject;
    if (newParentObject) {
        newParentObject->children_.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }

    if (worldPositionStays) {
        // parent() already returns the new parent here, so the local values are solved against it.
        Transform* par = parent();
        localPosition_ = par ? par->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = par ? (Quaternion::Inverse(par->rotation()) * worldRot).normalized() : worldRot;
        if (par) {
            Vector3 ps = par->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3; under a parent scale of 0 it
            // stays 6 instead of dividing by zero.
            auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    worldDirty_ = false;  // force the walk below
    InvalidateWorld();
    // Hooks run only now, with the tree relinked and the matrices marked, so they see the new
    // placement.
    OnParentChangedInternal();
    if (oldParent)
        for (auto& c : oldParent->components_) c->OnTransformChildrenChanged();
    if (newParentObject)
        for (auto& c : newParentObject->components_) c->OnTransformChildrenChanged();
    // Visits the moved object and everything below it, a parent before its children, since their
    // ancestry changed as well.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) c->OnTransformParentChanged();
        for (auto& c : g->children_) stack.push_back(c.get());
    }

    if (scene) {
        // Activity in the hierarchy depends on the ancestors, so it is worked out again under the
        // new parent.
        scene->ActivationChanged(go);
    } else {
        go->activeInHierarchy_ = go->activeSelf_ && (!newParentObject || newParentObject->activeInHierarchy_);
    }
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (!gameObject() || index < 0 || index >= childCount()) {
        LogError(Concat("Scene: child index ", index, " out of range on \"", name(), "\""));
        return nullptr;
    }
    return gameObject()->children()[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" mean "a/b", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name wins and there is no backtracking: if two are called "a"
        // and only the second holds "b", "a/b" finds nothing.
        for (const auto& c : t->gameObject()->children()) {
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    if (const auto* list = SiblingsOf(go)) {
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go || go->destroyed()) return;
    GameObject* par = go->parentObject();
    if (!par) {
        if (go->scene()) go->scene()->MoveRoot(go, index);
        return;
    }
    auto& list = par->children_;
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& c) { return c.get() == go; });
    int from = static_cast<int>(it - list.begin());
    // Indexes count places after the move. For A B C D, moving A to 2 erases it (B C D) and
    // inserts at 2, giving B C A D. The list holds at least this object, so the upper bound is
    // never negative.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(*it);
    list.erase(it);
    list.insert(list.begin() + to, std::move(owned));
    Changed();
    for (auto& c : par->components_) c->OnTransformChildrenChanged();
}

bool Transform::IsChildOf(const Transform* p) const {
    // Starts at this transform, so a transform counts as its own child; a null argument gives
    // false.
    for (const Transform* t = this; t; t = t->parent())
        if (t == p) return true;
    return false;
}

std::string Transform::GetPath() const {
    std::string path = name();
    for (Transform* p = parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace engine

