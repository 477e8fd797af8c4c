/*
 * Registers the component by type alone, without listing poses as a field.
 */
#include "ui/widgets/OrielUIColliderShow.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OrielUIColliderShow>();
}  // namespace
