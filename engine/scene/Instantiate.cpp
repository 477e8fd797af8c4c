/*
 * Copies object trees in two passes and can place the result in a scene. CloneStructure first
 * builds the detached objects and components, recording each original and its copy in a CloneMap
 * and a pair list; CloneDetached then copies properties over those pairs. Instantiate attaches the
 * finished tree, so lifecycle calls see properties already filled in. Counterpart finds a given
 * component again inside the copy.
 */
#include "engine/scene/Instantiate.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Pair {
    const Component* original;
    Component* copy;
};

std::unique_ptr<GameObject> CloneStructure(const GameObject* original, CloneMap& map, std::vector<Pair>& pairs) {
    auto copy = GameObject::CreateDetached(original->name());
    copy->SetActive(original->activeSelf());
    copy->SetTag(original->tag());
    copy->SetLayer(original->layer());
    map.copies[original] = copy.get();

    const Transform* ot = original->transform();
    // Must come before the map and pair entries below: adding a transform class deletes the copy's
    // plain Transform, and an earlier pointer to it would dangle.
    if (ot->ClassName() != Transform::kClassName) copy->AddComponent(ot->ClassName());
    map.copies[ot] = copy->transform();
    pairs.push_back({ot, copy->transform()});

    // Starts at 1 because slot 0 is the transform, handled above.
    for (std::size_t i = 1; i < original->components().size(); ++i) {
        const Component* oc = original->components()[i].get();
        Component* cc = copy->AddComponent(oc->ClassName());
        if (!cc) continue;  // unknown class: logged by AddComponent
        map.copies[oc] = cc;
        pairs.push_back({oc, cc});
    }
    for (const auto& child : original->children()) {
        // Each child is appended in turn, so sibling order matches the original, which
        // Counterpart's index path depends on.
        copy->AdoptDetachedChild(CloneStructure(child.get(), map, pairs));
    }
    return copy;
}

}  // namespace

std::unique_ptr<GameObject> CloneDetached(const GameObject* original) {
    if (!original) {
        LogError("Scene: Instantiate of nothing");
        return nullptr;
    }
    CloneMap map;
    std::vector<Pair> pairs;
    auto copy = CloneStructure(original, map, pairs);
    // Runs only once the map is complete, so a reference from the first child to the second
    // already has a copy to point at.
    for (const Pair& p : pairs) ComponentRegistry::Copy(*p.original, *p.copy, map);
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    auto copy = CloneDetached(original);
    if (!copy) return nullptr;
    // Read before attaching, because Awake and OnEnable run during the attach and could move the
    // original.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    GameObject* placed = GameObject::AttachDetached(std::move(copy), parent);
    // Only position and rotation are restored, not scale. Without a parent the flag changes
    // nothing and the copied local placement stands.
    if (placed && worldPositionStays && parent) {
        placed->transform()->SetPosition(worldPos);
        placed->transform()->SetRotation(worldRot);
    }
    return placed;
}

namespace detail {

Component* Counterpart(const Component* original, const GameObject* originalRoot, GameObject* copyRoot) {
    // Walk up from the original to the root recording child indexes, then walk the copy down.
    std::vector<int> indexes;
    const GameObject* go = original->gameObject();
    while (go && go != originalRoot) {
        const GameObject* parent = go->parentObject();
        if (!parent) return nullptr;
        const auto& kids = parent->children();
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == go) indexes.push_back(static_cast<int>(i));
        go = parent;
    }
    GameObject* target = copyRoot;
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        // Callbacks run during the attach may have changed the copy's children, so the recorded
        // index may no longer exist.
        if (*it >= static_cast<int>(target->children().size())) return nullptr;
        target = target->children()[*it].get();
    }
    const auto& comps = original->gameObject()->components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() != original) continue;
        // Components the copy could not create shift the order; match by class among the same position onward.
        for (std::size_t j = std::min(i, target->components().size() - 1); j < target->components().size(); ++j)
            if (target->components()[j]->ClassName() == original->ClassName()) return target->components()[j].get();
    }
    return nullptr;
}

}  // namespace detail
}  // namespace engine
