#pragma once
// A drop slot of the matching game, at MatchListItem::GetPos(index) and taking cards of its index's parity.
// It holds at most one card: a drop raises OnFillSuccess with the card it held before (none when it held
// none, or the same card) and the card that arrived, which it then holds.

#include <functional>

#include "engine/base/Vector3.h"
#include "ui/lists/ZinListItem.h"

class ZinDragComponent;
class ZinDropComponent;

class MatchDropListItem : public ZinListItem {
    ENGINE_COMPONENT(MatchDropListItem)

public:
    // (the card that left the slot, or null; the card that arrived)
    std::function<void(ZinDragComponent* left, ZinDragComponent* arrived)> OnFillSuccess;
    engine::Ref<ZinDropComponent> dropper;
    // The card the slot holds.
    engine::Ref<ZinDragComponent> dragger;

    void SetData(const std::any& datum) override;
    // Holds the card without any callback.
    void SetDefaultDragger(ZinDragComponent* card) { dragger = card; }

private:
    void OnDrop(ZinDragComponent* card);
};
