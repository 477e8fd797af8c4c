/*
 * Registers the component with its three editable fields and switches the listed objects on or off
 * from an A/B value.
 */
#include "core/dormant/ABTestComponent.h"

#include "core/dormant/ABTestMgr.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ABTestComponent>([](auto& type) {
    type.Field("Key", &ABTestComponent::Key);
    type.Field("CanShowValue", &ABTestComponent::CanShowValue);
    type.Field("ctrlGo", &ABTestComponent::ctrlGo);
});
}  // namespace

void ABTestComponent::Awake() {
    ABTestMgr::inst().OnGetABTestRemote.Add(this, &ABTestComponent::Apply);
    Apply();
}

void ABTestComponent::OnDestroy() {
    // Pairs with the Add in Awake, so the event does not call a destroyed component.
    ABTestMgr::inst().OnGetABTestRemote.Remove(this, &ABTestComponent::Apply);
}

void ABTestComponent::Apply() {
    // An absent value counts as 0, so the default CanShowValue of 1 hides the objects.
    bool show = ABTestMgr::inst().GetInt(Key, 0) == CanShowValue;
    for (const auto& go : ctrlGo)
        if (auto* g = go.Get()) g->SetActive(show);
}
