#pragma once
// Turns the frame's pointer input into UI events. Each pointer (the mouse, id -1, or a finger) is hit-tested
// through every raycaster; events go to the nearest object, from the hit upwards, that handles their kind:
//   press    down to the hit's handler; the press belongs to that object (or to the nearest click handler)
//   release  up to the pressed object; click too when released over the same object and no drag took over
//   move     exit and enter along the hierarchy as the pointer leaves and reaches objects
//   drag     once the pointer moved past the threshold: begin-drag, then drag each move, to the nearest drag
//            handler of the press; the press then gets its up at once and no click; at the release drop to
//            the handler under the pointer (none over nothing) and end-drag to the dragged object
// Touches have no hover: enter comes with the press and exit with the release. The selected object gets an
// update-selected event each frame.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The live event system (the input module's), or null.
    static EventSystem* current();

    // Pixels a pointer must travel from its press before a drag begins.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);

    // Every hit under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // True when the pointer (-1 the mouse, else a finger) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of input: called by the input module before the scene's Update.
    void Process();
    // Drops pointer states (focus loss, tests).
    void Reset();

private:
    PointerEventData& PointerData(int id, bool& created);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    RaycastResult FirstHit(const PointerEventData& data) const;

    std::map<int, PointerEventData> pointers_;
    std::uint64_t mouseHitAtChange_ = 0;  // the scene's change count when the mouse was last hit-tested
    Ref<GameObject> selected_;
    bool selecting_ = false;
    EventSystem* previous_ = nullptr;
};

}  // namespace engine
