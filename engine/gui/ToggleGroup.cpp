/*
 * Keeps a set of toggles exclusive by working on their values from outside. Toggles enter and
 * leave a list of references in joining order, and that order decides which one wins when the
 * group has to choose. When a member reports that it went on, the others are set off through
 * Toggle's private Set; EnsureValidState repairs the group as a whole at Start and on enable.
 * Loops that change toggles walk the copy made by toggles(), so a handler that makes a toggle join
 * or leave does not disturb them.
 */
#include "engine/gui/ToggleGroup.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<ToggleGroup, UIBehaviour>([](TypeBuilder<ToggleGroup>& t) {
    t.Property<bool>("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
});
}  // namespace

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    // Only stores the rule: no toggle changes until EnsureValidState next runs.
    allowSwitchOff_ = allow;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // A toggle that is already in keeps its place, so registering twice cannot change which one
    // counts as first.
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) != toggles_.end()) return;
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
        LogError(Concat("ToggleGroup: \"", toggle ? toggle->transform()->GetPath() : std::string("null"),
                        "\" is not in the group \"", transform()->GetPath(), "\""));
        return;
    }
    for (Toggle* t : toggles())
        if (t != toggle) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    switchingAllOff_ = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    switchingAllOff_ = false;
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    // The first to join is the fallback; an empty group is left alone, as front() needs an
    // element.
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
    // Read again, since the call above may have changed the values. With A, B, C joined in that
    // order and B and C on, B stays and C goes off, even when allowSwitchOff is set.
    auto on = ActiveToggles();
    if (on.size() <= 1) return;
    Toggle* first = on.front();
    for (Toggle* t : on)
        if (t != first) t->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}
void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine
