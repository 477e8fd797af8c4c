/*
 * Turns pointer drags into callbacks; dragging_, set at the begin, decides whether later steps
 * count.
 */
#include "games/puzzle/sudoku/GameInputButton.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/window/UIManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameInputButton, ZinButton>(
    [](auto& type) { type.Field("CanDrag", &GameInputButton::CanDrag); });
}  // namespace

bool GameInputButton::Allows() const {
    return CanDrag && UIManager::inst().CanMutually(gameObject());
}

void GameInputButton::OnBeginDrag(engine::PointerEventData& e) {
    dragging_ = Allows();
    if (dragging_ && OnDragStartEvent) OnDragStartEvent(e.position);
}

// The gate is asked again at each step: if it shuts midway the tile stops, but the drag stays
// under way.
void GameInputButton::OnDrag(engine::PointerEventData& e) {
    if (!dragging_ || !Allows()) return;
    ZinDragComponent::MoveToPointer(*this, e);
    if (OnDragEvent) OnDragEvent(e.position);
}

// Not gated, so a drag that began still reports its end.
void GameInputButton::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    if (OnDragEndEvent) OnDragEndEvent(e.position, false);
}
