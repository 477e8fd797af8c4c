#pragma once
// A pad tile's button that the child drags: while CanDrag is on and the guide gate lets the tile through,
// a drag begin raises OnDragStartEvent, every step moves the tile to the pointer's point on the UI root and
// raises OnDragEvent, and the end raises OnDragEndEvent (position, false).

#include <functional>

#include "engine/base/Vector2.h"
#include "ui/input/ZinButton.h"

class GameInputButton : public ZinButton {
    ENGINE_COMPONENT(GameInputButton)

public:
    bool CanDrag = true;
    std::function<void(engine::Vector2)> OnDragStartEvent;
    std::function<void(engine::Vector2)> OnDragEvent;
    // (screen position, filled)
    std::function<void(engine::Vector2, bool)> OnDragEndEvent;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool Allows() const;
    // Whether the drag under way began through the gate.
    bool dragging_ = false;
};
