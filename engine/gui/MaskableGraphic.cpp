/*
 * Registers the maskable property and dirties the vertices when its value really changes; setting
 * the same value again costs nothing.
 */
#include "engine/gui/MaskableGraphic.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<MaskableGraphic, Graphic>([](TypeBuilder<MaskableGraphic>& t) {
    t.Property<bool>("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
});
}

void MaskableGraphic::SetMaskable(bool maskable) {
    if (maskable_ == maskable) return;
    maskable_ = maskable;
    SetVerticesDirty();
}

}  // namespace engine
