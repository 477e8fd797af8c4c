/*
 * Adds play on enable to BounceEff; each enabling starts again from the first round when the flag
 * is set.
 */
#include "ui/effects/BounceEffOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<BounceEffOG, BounceEff>(
    [](auto& type) { type.Field("isAutoPlayOnEnable", &BounceEffOG::isAutoPlayOnEnable); });
}  // namespace

void BounceEffOG::OnEnable() {
    if (isAutoPlayOnEnable) Play();
}
