#pragma once
// The record of one pointer (the mouse, id -1, or a finger) that pointer events carry: where it is and was
// pressed, how it moved, what it is over, what it pressed and drags. Positions are screen pixels.

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/input/BaseEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;  // since the last event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (handles down or click)
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object that handles dragging for this press
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    // The cameras the raycasts used (null for screen-overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    void SetPointerPress(GameObject* press);
};

}  // namespace engine
