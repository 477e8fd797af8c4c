/*
 * Registers the component and marks the scene changed whenever the mask is switched on or off.
 */
#include "engine/gui/RectMask2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<RectMask2D, UIBehaviour>();
}

void RectMask2D::OnEnable() { Scene::MarkChanged(); }
void RectMask2D::OnDisable() { Scene::MarkChanged(); }

}  // namespace engine
