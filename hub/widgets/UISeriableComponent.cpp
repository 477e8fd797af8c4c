/*
 * Registers the component type at static initialisation, exposing its datas member as a named
 * field.
 */
#include "hub/widgets/UISeriableComponent.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<UISeriableComponent>(
    [](engine::TypeBuilder<UISeriableComponent>& type) { type.Field("datas", &UISeriableComponent::datas); });
}  // namespace
