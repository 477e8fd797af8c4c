/*
 * Keeps the list of drop targets and answers which one a dragged element is over. Both queries
 * walk the list in order and stop at the first match, so registration order decides between
 * overlapping targets. CheckDropMulti also fires the target's handler, while CheckCurrentDropper
 * only looks.
 */
#include "ui/drag/DragDropManager.h"

#include <algorithm>

#include "core/utils/UtilsGameObject.h"
#include "ui/window/UIManager.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"

void DragDropManager::AddDropper(ZinDropComponent* dropper) {
    if (!UtilsGameObject::Alive(dropper)) return;
    // A target listed twice would only be tested twice, so the same pointer is kept once.
    if (std::any_of(droppers.begin(), droppers.end(), [dropper](const auto& d) { return d.Get() == dropper; })) return;
    droppers.emplace_back(dropper);
}

void DragDropManager::AddDropper(const std::vector<ZinDropComponent*>& list) {
    for (ZinDropComponent* d : list) AddDropper(d);
}

void DragDropManager::CleanStatus() {
    for (const auto& ref : droppers)
        if (ZinDropComponent* d = ref.Get()) d->CanFill = true;
}

// Both pointers are dereferenced here, so callers check them first.
bool DragDropManager::InRange(ZinDragComponent* dragged, ZinDropComponent* dropper) const {
    float distance =
        UIManager::inst().GetUIDistanceByWorldPos(dragged->GetPosition(), dropper->transform()->position());
    return distance <= static_cast<float>(CheckDistance);
}

bool DragDropManager::CheckDropMulti(ZinDragComponent* dragged) {
    if (!UtilsGameObject::Alive(dragged) || droppers.empty()) return false;
    // A handler may register targets: walk the ones present now.
    auto targets = droppers;
    for (const auto& ref : targets) {
        ZinDropComponent* d = ref.Get();
        if (!d || !d->CanFill) continue;
        // A target of group 2 refuses an element of group 1; a target of group -1 accepts both.
        if (d->FillGroup != -1 && d->FillGroup != dragged->FillGroup) continue;
        if (!InRange(dragged, d)) continue;
        d->OnFill.Invoke(dragged);
        return true;
    }
    return false;
}

ZinDropComponent* DragDropManager::CheckCurrentDropper(ZinDragComponent* dragged) {
    if (!UtilsGameObject::Alive(dragged)) return nullptr;
    // No handler runs in this loop, so it can walk the list itself instead of a copy.
    for (const auto& ref : droppers) {
        ZinDropComponent* d = ref.Get();
        if (d && d->CanFill && InRange(dragged, d)) return d;
    }
    return nullptr;
}
