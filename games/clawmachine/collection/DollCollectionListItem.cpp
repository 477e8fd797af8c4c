/*
 * Binds one doll to a list cell and switches the cell between its owned and locked look. SetData
 * stores the row and puts its sprite on both pictures, then Fresh asks DollMgr which of them
 * shows. Fresh loads nothing, so it can run again alone when the doll is won.
 */
#include "games/clawmachine/collection/DollCollectionListItem.h"

#include "core/assets/SpriteAtlaTool.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/data/DollMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollCollectionListItem, ZinListItem>(
    [](engine::TypeBuilder<DollCollectionListItem>& type) {
        type.Field("icon", &DollCollectionListItem::icon);
        type.Field("icon2", &DollCollectionListItem::icon2);
        type.Field("shadow", &DollCollectionListItem::shadow);
    });
}  // namespace

void DollCollectionListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    // The pointer form of any_cast gives null for an empty or differently typed datum instead of
    // throwing. Such a cell ends with no doll, no sprite and the locked picture active.
    const auto* row = std::any_cast<std::shared_ptr<Doll>>(&datum);
    doll = row ? *row : nullptr;
    auto sprite = doll ? SpriteAtlaTool::LoadSprite(doll->path, doll->spName) : nullptr;
    if (AutoIconSizeComponentOG* image = icon.Get()) image->SetSprite(sprite);
    if (AutoIconSizeComponentOG* image = icon2.Get()) image->SetSprite(sprite);
    Fresh();
}

void DollCollectionListItem::Fresh() {
    const bool owned = doll && DollMgr::inst().IsUnlockDoll(doll->id);
    if (AutoIconSizeComponentOG* image = icon.Get()) image->gameObject()->SetActive(owned);
    if (engine::GameObject* go = shadow.Get()) go->SetActive(owned);
    if (AutoIconSizeComponentOG* image = icon2.Get()) image->gameObject()->SetActive(!owned);
}
