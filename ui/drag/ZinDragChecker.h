#pragma once
// A press-and-drag detector over the whole screen, polled each frame: the first touch on the phone (and in
// forced-touch tests), mouse button 0 elsewhere. Reports the start, each step and the end of a press, as
// screen positions or, with IsEventUIPos, UI positions in transformRect. A gate refusal switches it off until
// its owner switches it on again (SetCanCheck(true)); switched off, a press under way ends with OnDragBreak.

#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

class ZinDragChecker : public engine::Component {
    ENGINE_COMPONENT(ZinDragChecker)

public:
    bool IsEventUIPos = false;
    // The rectangle UI positions are taken in; the UI root canvas's when none.
    engine::Ref<engine::RectTransform> transformRect;
    bool isCanCheck = true;
    engine::Event<engine::Vector2> OnDragStart;
    engine::Event<engine::Vector2> OnDrag;
    engine::Event<engine::Vector2> OnDragEnd;
    // A press ended because checking was switched off.
    engine::Event<> OnDragBreak;
    // Asked at each new press; false refuses it. None takes every press.
    std::function<bool()> CheckDownLogic;
    engine::Touch touch;
    // The finger of the current press (-1 for the mouse).
    int downFingerId = -1;
    bool isDown = false;

    // Switching off also drops the press under way (without OnDragBreak).
    void SetCanCheck(bool flag);

    void Update() override;

protected:
    virtual void OuterCallStartDrag(engine::Vector3 pos, int fingerId);
    virtual void OuterCallEndDrag(engine::Vector3 pos);
    virtual void OuterCallBreakDrag();
    virtual void dragging(engine::Vector3 pos);
    virtual engine::Vector3 changePos(engine::Vector3 pos) const;

private:
    bool PressAllowed() const { return !CheckDownLogic || CheckDownLogic(); }
};
