/*
 * Adds play on creation to FuDongAni; the position at that moment becomes the origin of the float.
 */
#include "ui/effects/FuDongAniOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FuDongAniOG, FuDongAni>(
    [](auto& type) { type.Field("isAutoPlay", &FuDongAniOG::isAutoPlay); });
}  // namespace

void FuDongAniOG::Awake() {
    if (isAutoPlay) Play();
}
