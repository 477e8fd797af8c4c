/*
 * Sets up a slot's drop component and keeps track of the card lying on it. SetData gives the slot
 * its group, fill handler and place; a fill then goes through OnDrop, which reports the change and
 * records the new card.
 */
#include "hub/cards/MatchDropListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/cards/MatchListItem.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<MatchDropListItem, ZinListItem>(
    [](engine::TypeBuilder<MatchDropListItem>& type) { type.Field("dropper", &MatchDropListItem::dropper); });
}  // namespace

void MatchDropListItem::SetData(const std::any& datum) {
    ZinListItem::SetData(datum);
    if (ZinDropComponent* drop = dropper.Get()) {
        // Slot 4 gets group 0 and slot 5 group 1, the same rule MatchListItem uses for its cards.
        drop->FillGroup = index % 2;
        engine::Ref<MatchDropListItem> self(this);
        drop->OnFill = [self](ZinDragComponent* card) {
            if (MatchDropListItem* slot = self.Get()) slot->OnDrop(card);
        };
        drop->SetManager(&DragDropManager::inst());
    }
    engine::Vector3 at;
    if (MatchListItem::PosOf(index, at, ClassName())) transform()->SetLocalPosition(at);
}

void MatchDropListItem::OnDrop(ZinDragComponent* card) {
    // A card dropped again on its own slot is forgotten first, so it is not reported as the one
    // that left.
    if (card && dragger.Get() == card) dragger = nullptr;
    ZinDragComponent* previous = dragger.Get();
    if (OnFillSuccess) OnFillSuccess(previous, card);
    // Set after the callback, so during OnFillSuccess dragger does not yet name the arriving card.
    dragger = card;
}
