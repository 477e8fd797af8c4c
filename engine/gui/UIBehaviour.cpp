/*
 * Registers UIBehaviour with the component registry during static initialization.
 */
#include "engine/gui/UIBehaviour.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<UIBehaviour>();
}
}  // namespace engine
