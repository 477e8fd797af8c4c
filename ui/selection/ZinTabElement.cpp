/*
 * Registers the element's fields by name with the component registry while static objects are
 * being built. The element has no behaviour of its own: ZinTab::Fresh fills its texts, pictures
 * and index and hooks its toggle.
 */
#include "ui/selection/ZinTabElement.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinTabElement>([](engine::TypeBuilder<ZinTabElement>& type) {
    type.Field("bg", &ZinTabElement::bg);
    type.Field("forward", &ZinTabElement::forward);
    type.Field("txt", &ZinTabElement::txt);
    type.Field("txt2", &ZinTabElement::txt2);
    type.Field("index", &ZinTabElement::index);
    type.Field("toggle", &ZinTabElement::toggle);
    type.Field("icon", &ZinTabElement::icon);
    type.Field("icon2", &ZinTabElement::icon2);
    type.Field("selectedPosOffset", &ZinTabElement::selectedPosOffset);
    type.Field("offsetObject", &ZinTabElement::offsetObject);
    // ZinTab applies the two colours below only when this is set; otherwise the images keep
    // theirs.
    type.Field("useColor", &ZinTabElement::useColor);
    type.Field("color", &ZinTabElement::color);
    type.Field("colorForward", &ZinTabElement::colorForward);
});
}  // namespace
