#pragma once
// The claw machine's joystick lever. A drag that moves at least `sensitivity` pixels from where it began
// (horizontally only with OnlyHorizion) tilts the lever by joyRotateRange degrees, to -range when the drag
// points right and +range otherwise, and raises OnMove with the whole offset; a shorter one straightens it
// and raises OnStop, on every drag event. Switching CanDrag off straightens the lever at once and ignores the
// drag under way; IsDown then stays set until the next drag begins with CanDrag on.

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

class GameConsoleJoy : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
    ENGINE_COMPONENT(GameConsoleJoy)

public:
    bool canDrag = true;
    // The lever.
    engine::Ref<engine::Transform> joyObj;
    float joyRotateRange = 15.0f;
    // Screen pixels.
    float sensitivity = 0.0f;
    bool OnlyHorizion = true;
    std::function<void()> OnDown;
    std::function<void()> OnUp;
    std::function<void()> OnStop;
    std::function<void(engine::Vector2)> OnMove;
    engine::Vector2 downPos;

    bool CanDrag() const { return canDrag; }
    void SetCanDrag(bool flag);
    bool IsDown() const { return isDown_; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Straighten();

    bool isDown_ = false;
};
