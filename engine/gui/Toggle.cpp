/*
 * Keeps an on/off state, fades a graphic to match it and coordinates with an optional group.
 * Clicks and submits meet in Flip, while Set applies the group's rule, stores the state, tells the
 * group, starts the fade and raises the event, in that order. group_ is the group asked for and
 * registeredIn_ the one joined at present; they differ while the toggle is disabled.
 */
#include "engine/gui/Toggle.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/ToggleGroup.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <>
struct EnumNames<Toggle::ToggleTransition> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Toggle::ToggleTransition> kNames[] = {
        {"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}};
};

namespace {

constexpr float kFadeSeconds = 0.1f;

const bool kRegistered = RegisterComponent<Toggle, Selectable>([](TypeBuilder<Toggle>& t) {
    // Read and copied without events: a layout or a copy starts in its state, it does not switch to it.
    t.Property<bool>("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    t.Field("toggleTransition", &Toggle::toggleTransition);
    t.Field("graphic", &Toggle::graphic);
    PropertyInfo group;
    group.name = "group";
    group.read = [](Component& c, const nlohmann::json& j, LayoutContext& ctx) {
        auto* toggle = static_cast<Toggle*>(&c);
        auto ref = std::make_shared<Ref<ToggleGroup>>();
        PropertyTraits<Ref<ToggleGroup>>::Read(j, *ref, ctx);
        // The reference is resolved in a fixup, after reading. The shared pointer keeps it alive
        // until then, and SetGroup is used so that the toggle also joins.
        ctx.fixups.push_back([toggle, ref](const LayoutContext&) { toggle->SetGroup(ref->Get()); });
    };
    group.copy = [](const Component& src, Component& dst, const CloneMap& map) {
        Ref<ToggleGroup> copy;
        PropertyTraits<Ref<ToggleGroup>>::Copy(Ref<ToggleGroup>(static_cast<const Toggle&>(src).group()), copy, map);
        static_cast<Toggle&>(dst).SetGroup(copy.Get());
    };
    group.write = [](const Component& c) {
        return PropertyTraits<Ref<ToggleGroup>>::Write(Ref<ToggleGroup>(static_cast<const Toggle&>(c).group()));
    };
    t.Custom(std::move(group));
});

}  // namespace

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    JoinGroup(group);
}

void Toggle::JoinGroup(ToggleGroup* group) {
    ToggleGroup* current = registeredIn_.Get();
    // The old group is left even when the toggle is inactive or the new group is null, so it keeps
    // no entry for a toggle that moved on.
    if (current && current != group) current->UnregisterToggle(this);
    registeredIn_ = nullptr;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    registeredIn_ = group;
    // A toggle that joins while on has to announce itself, as Set did not run for this group.
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = registeredIn_.Get();
    const bool grouped = g && g->isActiveAndEnabled() && IsActive();
    // With A the only active toggle listed, switching A off is refused; with B listed too it goes
    // through. The group's switchingAllOff_ flag lifts the rule.
    if (!on && grouped && !g->allowSwitchOff() && !g->switchingAllOff_) {
        // The last one on stays on.
        bool another = false;
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // Stored before the group and listeners are told, so code they run sees the new state, and a
    // repeated Set to it returns at once.
    isOn_ = on;
    if (on && grouped) g->NotifyToggleOn(this, notify);
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joining waits for this point because JoinGroup skips inactive toggles. The effect is
    // instant, so the graphic appears in its state without a fade.
    JoinGroup(group_.Get());
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = registeredIn_.Get()) g->UnregisterToggle(this);
    // group_ stays set, so the next OnEnable joins the same group again.
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

}  // namespace engine
