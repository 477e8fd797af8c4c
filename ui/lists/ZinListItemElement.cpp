/*
 * Registers the keys and eles fields so that a layout can fill both lists.
 */
#include "ui/lists/ZinListItemElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinListItemElement>(
    [](engine::TypeBuilder<ZinListItemElement>& type) {
        type.Field("keys", &ZinListItemElement::keys);
        type.Field("eles", &ZinListItemElement::eles);
    });
}  // namespace
