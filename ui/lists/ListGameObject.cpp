/*
 * Registers the component with one field, objs, so a layout can fill the list.
 */
#include "ui/lists/ListGameObject.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ListGameObject>(
    [](engine::TypeBuilder<ListGameObject>& type) { type.Field("objs", &ListGameObject::objs); });
}  // namespace
