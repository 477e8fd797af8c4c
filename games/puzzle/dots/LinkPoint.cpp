/*
 * Hands a click to the DoLink handler together with the dot itself; a dot without a handler
 * ignores clicks.
 */
#include "games/puzzle/dots/LinkPoint.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<LinkPoint>([](auto& type) {
    type.Field("txt", &LinkPoint::txt);
    type.Field("sp", &LinkPoint::sp);
});
}  // namespace

void LinkPoint::OnPointerClick(engine::PointerEventData&) {
    if (DoLink) DoLink(this);
}
