#pragma once
// Makes its toggles exclusive: at most one is on, and unless allowSwitchOff one always is (at start the first
// toggle to join is switched on when none is).

#include <vector>

#include "engine/gui/UIBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
    ENGINE_COMPONENT(ToggleGroup)

public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);

    // A toggle of the group was switched on: every other is switched off (with their events when notify).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Every toggle off, even when the group does not allow it.
    void SetAllTogglesOff(bool notify = true);
    // The enabled toggles of the group, in the order they joined.
    std::vector<Toggle*> toggles() const;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // One toggle on unless switching off is allowed, never more than one.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

private:
    friend class Toggle;
    bool allowSwitchOff_ = false;
    bool switchingAllOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
