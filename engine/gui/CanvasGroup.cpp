/*
 * Holds the alpha and input settings of a subtree and decides whether an object in it may be
 * interacted with. Changes to drawing or hit testing mark the scene changed; interactable is just
 * stored, because AllowsInteraction climbs the parents and reads it afresh on each call.
 */
#include "engine/gui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<CanvasGroup, UIBehaviour>([](TypeBuilder<CanvasGroup>& t) {
    t.Property<float>("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
    t.Property<bool>("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
    t.Property<bool>("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    t.Property<bool>("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
});
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
    Scene::MarkChanged();
}
void CanvasGroup::SetInteractable(bool interactable) { interactable_ = interactable; }
void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    Scene::MarkChanged();  // what a still pointer hits
}
void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    ignoreParentGroups_ = ignore;
    Scene::MarkChanged();
}
void CanvasGroup::OnEnable() { Scene::MarkChanged(); }
void CanvasGroup::OnDisable() { Scene::MarkChanged(); }

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    // Starts with the groups on the object itself; a null object is allowed.
    for (; go; go = go->parentObject()) {
        for (const auto& c : go->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->isActiveAndEnabled()) continue;
            // Tested before ignoreParentGroups_, so a group that ignores its parents can still
            // block by its own setting. Otherwise it ends the climb, and groups further up have no
            // say.
            if (!group->interactable_) return false;
            if (group->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace engine
