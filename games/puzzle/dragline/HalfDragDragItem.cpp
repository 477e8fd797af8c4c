/*
 * Places a draggable picture on its column's anchor, gives it the fill group of its partner target
 * and passes the end of a drag to the game. SetData also undoes what an earlier deal left behind:
 * a hidden object, a moved picture, a locked drag.
 */
#include "games/puzzle/dragline/HalfDragDragItem.h"

#include "core/assets/SpriteDataMgr.h"
#include "engine/gui/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/dragline/HalfDragGame.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<HalfDragDragItem, ZinListItem>([](auto& type) {
    type.Field("icon", &HalfDragDragItem::icon);
    type.Field("game", &HalfDragDragItem::game);
    type.Field("dragger", &HalfDragDragItem::dragger);
    type.Field("isSetNativeSize", &HalfDragDragItem::isSetNativeSize);
    type.Field("isLeft", &HalfDragDragItem::isLeft);
});
}  // namespace

void HalfDragDragItem::DoInit() {
    ZinListItem::DoInit();
    ZinDragComponent* drag = dragger.Get();
    if (!drag) return;
    // The handler is added here and not in SetData, which runs again for a new deal and would
    // stack another copy.
    engine::Ref<HalfDragDragItem> self(this);
    drag->OnDragEndEvent.Add([self](engine::Vector2, bool dropped) {
        HalfDragDragItem* picture = self.Get();
        if (picture && picture->game) picture->game->OnDragEnd(picture, dropped);
    });
}

void HalfDragDragItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    gameObject()->SetActive(true);
    HalfDragGame* host = game.Get();
    if (host) {
        if (isLeft && !host->dragPlaceholders.empty()) {
            transform()->SetPosition(host->GetDragPos(index));
        } else if (!isLeft && !host->dropPlaceholders.empty()) {
            transform()->SetPosition(host->GetDropPos(index));
        }
    }
    // Read after the move to the anchor: HalfDragGame::OnDragEnd sends a missed picture back to
    // this point.
    startPos = transform()->position();
    if (ZinDragComponent* drag = dragger.Get()) {
        // Must agree with HalfDragDropItem: left picture 2 and right target 2 share group 2, right
        // picture 2 and left target 2 share group 102. The offset keeps the two directions apart
        // while a turn has no more than 100 pairs.
        drag->FillGroup = isLeft ? index : index + 100;
        drag->SetManager(&DragDropManager::inst());
    }
    SetCanDrag(true);
    // The pointer form of any_cast gives null for a datum of another type instead of throwing; the
    // name is then empty.
    const auto* name = std::any_cast<std::string>(&datum);
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(SpriteDataMgr::inst().GetSprite(name ? *name : std::string()));
        if (isSetNativeSize) image->SetNativeSize();
    }
}

bool HalfDragDragItem::CanDrag() const {
    const ZinDragComponent* drag = dragger.Get();
    return drag && drag->CanDrag;
}

void HalfDragDragItem::SetCanDrag(bool flag) {
    if (ZinDragComponent* drag = dragger.Get()) drag->CanDrag = flag;
}
