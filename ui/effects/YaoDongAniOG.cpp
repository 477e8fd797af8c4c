/*
 * Registers the sway as a component type based on YaoDongAni and starts it on enabling when
 * autoPlayOnEnable is set.
 */
#include "ui/effects/YaoDongAniOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<YaoDongAniOG, YaoDongAni>(
    [](auto& type) { type.Field("autoPlayOnEnable", &YaoDongAniOG::autoPlayOnEnable); });
}  // namespace

void YaoDongAniOG::OnEnable() {
    if (autoPlayOnEnable) Play();
}
