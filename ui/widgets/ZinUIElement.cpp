/*
 * Registers the component with its two string fields, so a layout can set the names it carries.
 */
#include "ui/widgets/ZinUIElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinUIElement>([](engine::TypeBuilder<ZinUIElement>& type) {
    type.Field("ComponentClassName", &ZinUIElement::ComponentClassName);
    type.Field("ComponentName", &ZinUIElement::ComponentName);
});
}  // namespace
