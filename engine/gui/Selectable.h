#pragma once
// Base of the interactive widgets: tracks the pointer (inside, pressed), selection and interactability
// (its own flag and every canvas group above) and shows the state through its transition:
//   ColorTint   the target graphic's tint fades to the state's colour x colorMultiplier
//   SpriteSwap  the target image shows the state's sprite
//   Scale       the target's scale becomes pressedScale x its scale at rest while pressed
// States: Normal, Highlighted (pointer over), Pressed, Selected, Disabled.

#include <memory>

#include "engine/base/Color.h"
#include "engine/gui/UIBehaviour.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;
class Sprite;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable)

public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    float pressedScale = 0.9f;
    // Null: the graphic on this object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Its own flag and the canvas groups above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Select();

    void OnEnable() override;
    void OnDisable() override;

    // Re-shows every selectable whose state changed without an event (a canvas group, a flag); the gui
    // module calls it each frame.
    static void UpdateAll();

protected:
    void EvaluateAndTransition(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool restScaleKnown_ = false;
    Vector3 restScale_ = Vector3::one();
};

}  // namespace engine
