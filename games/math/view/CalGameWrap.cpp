/*
 * Registers the component with its two view fields, so that a layout can name its game views; it
 * adds no behaviour.
 */
#include "games/math/view/CalGameWrap.h"

#include "engine/scene/ComponentRegistry.h"
#include "games/math/view/BaseGameUI.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CalGameWrap>([](engine::TypeBuilder<CalGameWrap>& type) {
    type.Field("gameUI1", &CalGameWrap::gameUI1);
    type.Field("gameUI2", &CalGameWrap::gameUI2);
});
}  // namespace
