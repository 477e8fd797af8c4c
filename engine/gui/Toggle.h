#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged with the new value; its graphic (a check
// mark) shows while on, fading in and out (Fade) or at once (None). In a ToggleGroup, switching one on
// switches the others of the group off; the group refuses to switch the last one off unless it allows that
// (no event then: the value did not change). The group is taken part in while the toggle is enabled.

#include "engine/base/Event.h"
#include "engine/gui/Selectable.h"
#include "engine/scene/Ref.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Toggle)

public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // Shown while on; null shows nothing.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    // The check mark is set up in code after the toggle was added: it shows the state from the first frame.
    void Start() override { PlayEffect(true); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void Flip();
    // Joins the group (when enabled), leaving the one it was in.
    void JoinGroup(ToggleGroup* group);
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;
};

}  // namespace engine
