/*
 * Registers the item with its two layout fields and puts the datum's sprite on the icon. The
 * marker is independent of the datum: SetData leaves it alone and SetSelected switches it.
 */
#include "hub/cards/IconSelectListItem.h"

#include <memory>

#include "core/utils/UtilsGameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<IconSelectListItem, ZinListItem>([](engine::TypeBuilder<IconSelectListItem>& type) {
        type.Field("icon", &IconSelectListItem::icon);
        type.Field("selected", &IconSelectListItem::selected);
    });
}  // namespace

void IconSelectListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    // The cast matches only a shared_ptr to Sprite; for another type it yields null, and a null
    // sprite then replaces the former one.
    const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&datum);
    if (AutoIconSizeComponentOG* image = icon.Get()) image->SetSprite(sprite ? *sprite : nullptr);
}

void IconSelectListItem::SetSelected(bool flag) {
    UtilsGameObject::SetActive(selected.Get(), flag);
}
