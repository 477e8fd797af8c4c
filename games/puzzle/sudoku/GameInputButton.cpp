#include "games/puzzle/sudoku/GameInputButton.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"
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

void GameInputButton::OnDrag(engine::PointerEventData& e) {
    if (!dragging_ || !Allows()) return;
    engine::Canvas* root = UIManager::inst().canvas.Get();
    if (!root) {
        if (auto* own = GetComponentInParent<engine::Canvas>()) root = own->rootCanvas();
    }
    auto* plane = root ? dynamic_cast<engine::RectTransform*>(root->transform()) : nullptr;
    engine::Vector3 world;
    if (plane && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, e.position,
                                                                                  e.pressEventCamera(), world))
        transform()->SetPosition(world);
    if (OnDragEvent) OnDragEvent(e.position);
}

void GameInputButton::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    if (OnDragEndEvent) OnDragEndEvent(e.position, false);
}
