/*
 * Places a drop target on its column's anchor, opens it for its pair's fill group and reports a
 * fill to HalfDragGame::OnTargetFill.
 */
#include "games/puzzle/dragline/HalfDragDropItem.h"

#include "core/assets/SpriteDataMgr.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/dragline/HalfDragDragItem.h"
#include "games/puzzle/dragline/HalfDragGame.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<HalfDragDropItem, ZinListItem>([](auto& type) {
    type.Field("game", &HalfDragDropItem::game);
    type.Field("dropper", &HalfDragDropItem::dropper);
    type.Field("icon", &HalfDragDropItem::icon);
    type.Field("isRight", &HalfDragDropItem::isRight);
});
}  // namespace

void HalfDragDropItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    HalfDragGame* host = game.Get();
    if (host) {
        // Uses the same anchor lookup as HalfDragDragItem, so target i lies where its own column's
        // picture i starts. That picture is the mirror which OnDragEnd hides once the partner has
        // landed.
        if (isRight && !host->dropPlaceholders.empty()) {
            transform()->SetPosition(host->GetDropPos(index));
        } else if (!isRight && !host->dragPlaceholders.empty()) {
            transform()->SetPosition(host->GetDragPos(index));
        }
    }
    if (ZinDropComponent* drop = dropper.Get()) {
        drop->FillGroup = isRight ? index : index + 100;
        // A new deal has to reopen the target, since OnTargetFill closes it after one picture.
        drop->CanFill = true;
        engine::Ref<HalfDragDropItem> self(this);
        // Assigned, not added, so a new deal replaces the handler and a fill is not reported
        // twice.
        drop->OnFill = [self](ZinDragComponent* dragged) {
            HalfDragDropItem* target = self.Get();
            if (!target || !target->game || !dragged) return;
            auto* picture = dragged->gameObject()->GetComponent<HalfDragDragItem>();
            target->game->OnTargetFill(target, picture);
        };
        // DoNextTurn clears the manager's drops before it fills the lists, so the target has to be
        // registered again with its data.
        DragDropManager::inst().AddDropper(drop);
    }
    const auto* name = std::any_cast<std::string>(&datum);
    if (engine::Image* image = icon.Get()) image->SetSprite(SpriteDataMgr::inst().GetSprite(name ? *name : ""));
}
