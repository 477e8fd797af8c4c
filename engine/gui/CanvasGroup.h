#pragma once
// Settings for a subtree of the UI: alpha multiplies every graphic below (nested groups multiply, unless a
// group ignores its parents), interactable off disables the selectables below, blocksRaycasts off lets
// pointers through everything below.

#include "engine/gui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
    ENGINE_COMPONENT(CanvasGroup)

public:
    unsigned uiKind() const override { return kCanvasGroup; }

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    void OnEnable() override;
    void OnDisable() override;

    // Whether the groups above an object (enabled, up to one that ignores its parents) allow interaction.
    static bool AllowsInteraction(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
