#pragma once
// The registry of drop targets. A dragged element lands on the first registered target (registration order,
// not the nearest) that is alive, fillable, of a matching group (-1 takes every group) and within
// CheckDistance screen pixels (inclusive). The manager holds references only; a destroyed target stays
// listed until CleanAllDrops and is skipped.

#include <vector>

#include "core/entry/SingerObject.h"
#include "engine/scene/Ref.h"

class ZinDragComponent;
class ZinDropComponent;

class DragDropManager : public SingerObject<DragDropManager> {
public:
    int CheckDistance = 100;
    std::vector<engine::Ref<ZinDropComponent>> droppers;

    // Ignores a missing or destroyed target and one already registered.
    void AddDropper(ZinDropComponent* dropper);
    void AddDropper(const std::vector<ZinDropComponent*>& list);
    void CleanAllDrops() { droppers.clear(); }
    // Every registered target fillable again.
    void CleanStatus();

    // The drop test: true when a target took the element, after that target's OnFill(dragged) ran. Changes
    // no flag itself.
    bool CheckDropMulti(ZinDragComponent* dragged);
    // The first alive, fillable target within range, whatever its group; nothing fires.
    ZinDropComponent* CheckCurrentDropper(ZinDragComponent* dragged);

private:
    bool InRange(ZinDragComponent* dragged, ZinDropComponent* dropper) const;
};
