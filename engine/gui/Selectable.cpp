/*
 * Works out which of five selection states a control is in and shows it by tint, sprite or scale.
 * Pointer and selection handlers only record flags and call EvaluateAndTransition, which derives
 * the state from those flags and interactability, keeps it in shown_ and passes it to
 * DoStateTransition. Changes that arrive without an event are picked up by UpdateAll, which walks
 * the list of enabled controls and compares the current state with shown_. The registration block
 * at the top reads, copies and writes the properties that need more than a plain field.
 */
#include "engine/gui/Selectable.h"

#include <algorithm>
#include <vector>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Selectable::Transition> kNames[] = {
        {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint},
        {"SpriteSwap", Selectable::Transition::SpriteSwap}, {"Animation", Selectable::Transition::Animation},
        {"Scale", Selectable::Transition::Scale}};
};

namespace {

// A function-local static is built on first use, so it does not depend on the order in which files
// are initialised. OnEnable adds to the list and OnDisable removes from it.
std::vector<Ref<Selectable>>& Enabled() {
    static std::vector<Ref<Selectable>> all;
    return all;
}

// The colour block and sprite state are written in layouts as objects of their fields.
void ReadColors(Selectable& s, const nlohmann::json& j, LayoutContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object of colours");
        return;
    }
    // A reference, so values are read straight into the control. Keys absent from the object leave
    // their fields as they were: a layout naming only pressedColor changes that one colour.
    ColorBlock& c = s.colors;
    const std::pair<const char*, Color*> colours[] = {{"normalColor", &c.normalColor},
                                                       {"highlightedColor", &c.highlightedColor},
                                                       {"pressedColor", &c.pressedColor},
                                                       {"selectedColor", &c.selectedColor},
                                                       {"disabledColor", &c.disabledColor}};
    for (auto [name, field] : colours)
        if (j.contains(name)) PropertyTraits<Color>::Read(j[name], *field, ctx);
    if (j.contains("colorMultiplier")) PropertyTraits<float>::Read(j["colorMultiplier"], c.colorMultiplier, ctx);
    if (j.contains("fadeDuration")) PropertyTraits<float>::Read(j["fadeDuration"], c.fadeDuration, ctx);
}

// Works like ReadColors: anything but an object is reported and changes nothing, and sprites that
// are not named stay as they are.
void ReadSprites(Selectable& s, const nlohmann::json& j, LayoutContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object of sprites");
        return;
    }
    SpriteState& st = s.spriteState;
    const std::pair<const char*, std::shared_ptr<Sprite>*> sprites[] = {{"highlightedSprite", &st.highlightedSprite},
                                                                         {"pressedSprite", &st.pressedSprite},
                                                                         {"selectedSprite", &st.selectedSprite},
                                                                         {"disabledSprite", &st.disabledSprite}};
    for (auto [name, field] : sprites)
        if (j.contains(name)) PropertyTraits<std::shared_ptr<Sprite>>::Read(j[name], *field, ctx);
}

const bool kRegistered = RegisterComponent<Selectable, UIBehaviour>([](TypeBuilder<Selectable>& t) {
    // Uses the setter, so that setting the property also drops the selection and updates the look
    // where needed.
    t.Property<bool>("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    t.Field("transition", &Selectable::transition);
    t.Field("pressedScale", &Selectable::pressedScale);
    PropertyInfo colors;
    colors.name = "colors";
    colors.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        ReadColors(static_cast<Selectable&>(c), j, ctx);
    };
    // Copies the whole block by value; it holds no references into the scene, so the clone map is
    // not needed.
    colors.copy = [](const Component& src, Component& dst, const CloneMap&) {
        static_cast<Selectable&>(dst).colors = static_cast<const Selectable&>(src).colors;
    };
    colors.write = [](const Component& c) {
        const ColorBlock& b = static_cast<const Selectable&>(c).colors;
        return nlohmann::json{{"normalColor", PropertyTraits<Color>::Write(b.normalColor)},
                              {"pressedColor", PropertyTraits<Color>::Write(b.pressedColor)},
                              {"disabledColor", PropertyTraits<Color>::Write(b.disabledColor)},
                              {"fadeDuration", b.fadeDuration}};
    };
    t.Custom(std::move(colors));
    PropertyInfo sprites;
    sprites.name = "spriteState";
    sprites.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        ReadSprites(static_cast<Selectable&>(c), j, ctx);
    };
    // The sprites are shared pointers, so source and copy use the same Sprite objects.
    sprites.copy = [](const Component& src, Component& dst, const CloneMap&) {
        static_cast<Selectable&>(dst).spriteState = static_cast<const Selectable&>(src).spriteState;
    };
    sprites.write = [](const Component&) { return nlohmann::json::object(); };
    t.Custom(std::move(sprites));
    PropertyInfo target;
    target.name = "targetGraphic";
    target.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        auto* s = static_cast<Selectable*>(&c);
        // The reference lives on the heap because the fixup runs after this function has returned;
        // the lambda's copy of the pointer keeps it alive until then.
        auto ref = std::make_shared<Ref<Graphic>>();
        PropertyTraits<Ref<Graphic>>::Read(j, *ref, ctx);
        // The graphic is looked up only when the fixups run, so it may be created later in the
        // layout than this control. The control is captured as a raw pointer and must still exist
        // at that point.
        ctx.fixups.push_back([s, ref](const LayoutContext&) { s->SetTargetGraphic(ref->Get()); });
    };
    // The getter is used, so a source without an explicit target hands over the Graphic found on
    // its own object. The clone map goes along to the reference's copy, and the setter then
    // applies the result.
    target.copy = [](const Component& src, Component& dst, const CloneMap& map) {
        Ref<Graphic> copy;
        PropertyTraits<Ref<Graphic>>::Copy(Ref<Graphic>(static_cast<const Selectable&>(src).targetGraphic()), copy, map);
        static_cast<Selectable&>(dst).SetTargetGraphic(copy.Get());
    };
    target.write = [](const Component& c) {
        return PropertyTraits<Ref<Graphic>>::Write(Ref<Graphic>(static_cast<const Selectable&>(c).targetGraphic()));
    };
    t.Custom(std::move(target));
});

}  // namespace

// The fallback is looked up on each call and not stored, so a Graphic added to the object later is
// found as well.
Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // A new target takes on the current state at once, without a fade. An inactive control leaves
    // this to OnEnable.
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetInteractable(bool interactable) {
    // Setting the same value again must not restart a fade.
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // A control that can no longer be used gives up the selection, but only if it holds it;
    // another object's selection is left alone.
    if (!interactable && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority. A selected control under the pointer shows Selected, not
// Highlighted, and one held down shows Pressed even after the pointer has left it. Disabled hides
// all the flags without clearing them.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable() && EventSystem::current()) EventSystem::current()->SetSelectedGameObject(gameObject(), &eventData);
    // Recorded even when the control is not interactable; currentSelectionState reports Disabled
    // meanwhile, and Pressed if interaction returns while the button is still held.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // The look after release depends on the remaining flags: usually Selected, since the press
    // asked for the selection, otherwise Highlighted or Normal.
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

// Only asks the event system; the look follows when OnSelect sets the flag. Without a current
// event system nothing happens.
void Selectable::Select() {
    if (EventSystem::current()) EventSystem::current()->SetSelectedGameObject(gameObject());
}

void Selectable::OnEnable() {
    auto& all = Enabled();
    // Drops references whose control no longer exists before adding this one.
    std::erase_if(all, [](const Ref<Selectable>& s) { return !s; });
    all.emplace_back(this);
    // Instant, so a control that appears disabled or selected does not fade in from another look.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    // Enter, down and select flags must not survive until the next enable, where they would show a
    // stale state.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Normal is forced here instead of evaluated, because a control that is not interactable would
    // evaluate to Disabled. shown_ is then set by hand to match what was applied.
    DoStateTransition(SelectionState::Normal, true);
    shown_ = SelectionState::Normal;
}

void Selectable::UpdateAll() {
    // Iterates over a copy, since a transition could enable or disable controls and so change the
    // list during the loop. Each reference is tested again because its control may be gone by its
    // turn. Comparing with shown_ keeps running fades from being restarted on every call.
    auto all = Enabled();
    for (const auto& ref : all)
        if (Selectable* s = ref.Get(); s && s->currentSelectionState() != s->shown_) s->EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Stored before the transition runs, so that UpdateAll sees this state as already handled.
    shown_ = currentSelectionState();
    DoStateTransition(shown_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition) {
        case Transition::ColorTint: {
            Graphic* g = targetGraphic();
            if (!g) return;
            Color c = state == SelectionState::Highlighted ? colors.highlightedColor
                      : state == SelectionState::Pressed   ? colors.pressedColor
                      : state == SelectionState::Selected  ? colors.selectedColor
                      : state == SelectionState::Disabled  ? colors.disabledColor
                                                           : colors.normalColor;
            // An instant change is a fade of zero length.
            g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
            return;
        }
        case Transition::SpriteSwap: {
            // The cast gives null both for a missing graphic and for one that is not an Image;
            // neither can swap sprites.
            auto* image = dynamic_cast<Image*>(targetGraphic());
            if (!image) return;
            std::shared_ptr<Sprite> s = state == SelectionState::Highlighted ? spriteState.highlightedSprite
                                        : state == SelectionState::Pressed   ? spriteState.pressedSprite
                                        : state == SelectionState::Selected  ? spriteState.selectedSprite
                                        : state == SelectionState::Disabled  ? spriteState.disabledSprite
                                                                             : nullptr;
            // Normal passes null, as does a state with no sprite assigned, so the override of the
            // previous state does not linger.
            image->SetOverrideSprite(s);
            return;
        }
        case Transition::Scale: {
            Graphic* g = targetGraphic();
            Transform* t = g ? g->transform() : transform();
            // The rest scale is taken once, before this class first changes it, and each press is
            // computed from it. With a rest scale of 1 and a pressedScale of 0.9, repeated presses
            // give 0.9 each time; reading the current scale instead could compound to 0.81.
            if (!restScaleKnown_) {
                restScale_ = t->localScale();
                restScaleKnown_ = true;
            }
            t->SetLocalScale(state == SelectionState::Pressed ? restScale_ * pressedScale : restScale_);
            return;
        }
        // Neither kind changes anything here, though the state is still tracked in shown_.
        case Transition::None:
        case Transition::Animation: return;
    }
}

}  // namespace engine
