/*
 * Turns an item index into the world position of a drag or drop placeholder. Both getters share
 * one checked lookup, so a bad index is logged with its kind and answered the same way for either
 * list.
 */
#include "hub/cards/ImgItemHost.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ImgItemHost>([](engine::TypeBuilder<ImgItemHost>& type) {
    type.Field("dragPlaceholders", &ImgItemHost::dragPlaceholders);
    type.Field("dropPlaceholders", &ImgItemHost::dropPlaceholders);
});

engine::Vector3 PlaceOf(const std::vector<engine::Ref<engine::Transform>>& places, int index, const char* kind) {
    // With 3 places, 0 to 2 pass while -1 and 3 are refused. The range is tested before the
    // element is read, and an empty reference counts as a missing place.
    if (index < 0 || index >= static_cast<int>(places.size()) || !places[static_cast<std::size_t>(index)]) {
        engine::LogError(engine::Concat("ImgItemHost: no ", kind, " place ", index));
        return {};
    }
    return places[static_cast<std::size_t>(index)]->position();
}
}  // namespace

engine::Vector3 ImgItemHost::GetDropPos(int index) const {
    return PlaceOf(dropPlaceholders, index, "drop");
}

engine::Vector3 ImgItemHost::GetDragPos(int index) const {
    return PlaceOf(dragPlaceholders, index, "drag");
}
