/*
 * Mirrors one badge onto scene objects: Awake subscribes to badge changes and applies the stored
 * state, later events for the same badge id switch the objects, and OnDestroy unsubscribes. Hiding
 * its own object does not end the subscription, so a later event can show it again.
 */
#include "core/tasks/ZinRedPointComponent.h"

#include "core/events/EventBroader.h"
#include "core/tasks/RedPointData.h"
#include "core/tasks/RedPointManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
// NOTE: "type" names the component class in a layout entry, so the badge id is set as "redPointType".
const bool kRegistered = engine::RegisterComponent<ZinRedPointComponent>([](auto& type) {
    type.Field("redPointType", &ZinRedPointComponent::type);
    type.Field("objs", &ZinRedPointComponent::objs);
});
}  // namespace

void ZinRedPointComponent::Awake() {
    if (objs.empty()) objs = {engine::Ref<engine::GameObject>(gameObject())};
    EventBroader::inst().AddEvent(RedPointManager::OnRedPointChange, this, &ZinRedPointComponent::OnRedPointChange);
    // Events raised before the subscription were missed, so the starting state has to be read from
    // the manager.
    ResetState();
}

void ZinRedPointComponent::OnDestroy() {
    EventBroader::inst().RemoveEvent(RedPointManager::OnRedPointChange, this, &ZinRedPointComponent::OnRedPointChange);
}

void ZinRedPointComponent::ResetState() {
    ShowObjs(RedPointManager::inst().GetRedPointState(type));
}

void ZinRedPointComponent::OnRedPointChange(const std::any& payload) {
    const auto* data = std::any_cast<RedPointData>(&payload);
    // The event is shared by the whole badge tree, so changes of other ids, parents included, are
    // dropped here.
    if (!data || data->type != type) return;
    ShowObjs(data->show);
}

void ZinRedPointComponent::ShowObjs(bool show) {
    for (const auto& o : objs)
        if (auto* go = o.Get()) go->SetActive(show);
}
