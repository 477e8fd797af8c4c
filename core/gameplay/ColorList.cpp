/*
 * Registers the colour list as a layout field and hands index lookups, range check included, to
 * UtilsCollections.
 */
#include "core/gameplay/ColorList.h"

#include "core/utils/UtilsCollections.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ColorList>([](auto& type) { type.Field("colors", &ColorList::colors); });
}  // namespace

engine::Color ColorList::GetColor(int index) const {
    return UtilsCollections::GetByIndex(colors, index);
}
