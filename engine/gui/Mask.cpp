/*
 * Registers the component with its showMaskGraphic property and marks the scene changed whenever
 * that flag is set or the mask is enabled or disabled.
 */
#include "engine/gui/Mask.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<Mask, UIBehaviour>([](TypeBuilder<Mask>& t) {
    t.Property<bool>("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
});
}

void Mask::SetShowMaskGraphic(bool show) {
    showMaskGraphic_ = show;
    Scene::MarkChanged();
}
void Mask::OnEnable() { Scene::MarkChanged(); }
void Mask::OnDisable() { Scene::MarkChanged(); }

}  // namespace engine
