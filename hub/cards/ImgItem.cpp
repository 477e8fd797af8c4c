/*
 * Shows a named sprite and stands it on one of its game's placeholders. SetData needs game and
 * index in place: it moves the item to its drag place, sets the picture, then settles the final
 * place from the two flags.
 */
#include "hub/cards/ImgItem.h"

#include "core/assets/SpriteDataMgr.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/cards/ImgItemHost.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ImgItem, ZinListItem>([](engine::TypeBuilder<ImgItem>& type) {
    type.Field("icon", &ImgItem::icon);
    type.Field("extendsPath", &ImgItem::extendsPath);
    type.Field("game", &ImgItem::game);
    type.Field("isSetNativeSize", &ImgItem::isSetNativeSize);
    type.Field("isDrag", &ImgItem::isDrag);
    type.Field("isLR", &ImgItem::isLR);
});
}  // namespace

void ImgItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    ImgItemHost* host = game.Get();
    if (!host) {
        engine::LogError(engine::Concat("ImgItem: \"", gameObject()->name(), "\" has no game; not laid out"));
        return;
    }
    // An empty list is not asked for a place, since the host would log an error and answer the
    // origin.
    const bool hasDragPlaces = !host->dragPlaceholders.empty();
    if (hasDragPlaces) transform()->SetPosition(host->GetDragPos(index));
    const auto* name = std::any_cast<std::string>(&datum);
    if (engine::Image* image = icon.Get()) {
        // The name "cat" with extendsPath "_s" asks for "cat_s"; a datum that is not a std::string
        // leaves extendsPath alone as the name.
        const std::string spriteName = (name ? *name : std::string()) + extendsPath;
        image->SetSprite(SpriteDataMgr::inst().GetSprite(spriteName));
        if (isSetNativeSize) image->SetNativeSize();
    }
    // Both true or both false means the drag place. When they differ the drop place is taken, and
    // with no drop places the item stays where it was put above.
    if (isDrag == isLR) {
        if (hasDragPlaces) transform()->SetPosition(host->GetDragPos(index));
    } else if (!host->dropPlaceholders.empty()) {
        transform()->SetPosition(host->GetDropPos(index));
    }
}
