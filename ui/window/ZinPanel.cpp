/*
 * Registers ZinPanel and its two fields by name.
 */
#include "ui/window/ZinPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace {

// Exists for its initializer, which runs during static initialization.
const bool kRegistered = engine::RegisterComponent<ZinPanel>([](auto& type) {
    type.Field("customPath", &ZinPanel::customPath);
    type.Field("baseWindow", &ZinPanel::baseWindow);
});

}  // namespace
