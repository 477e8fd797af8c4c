#pragma once
// The pointer relay that window code binds clicks and drags through. Each pointer event runs its delegate
// with the relay's object; the event trigger's own entries for an event run only while that delegate is
// unset, and its drag entries never run. With isPassEvent the event then goes on to the first other object
// under the pointer (hits taken afresh, topmost first).

#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/gui/EventTrigger.h"

class UIEventTriggerListener : public engine::EventTrigger {
    ENGINE_COMPONENT(UIEventTriggerListener)

public:
    using VoidDelegate = engine::Event<engine::GameObject*>;
    // (object, vector): the press position on screen for onDown, the movement since the last event for
    // onDrag and onDragEnd.
    using Vector2Delegate = engine::Event<engine::GameObject*, engine::Vector2>;

    bool isPassEvent = false;
    VoidDelegate onClick;
    Vector2Delegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDragStart;
    Vector2Delegate onDrag;
    Vector2Delegate onDragEnd;

    // The relay of go, added when missing; null (logged) for no object.
    static UIEventTriggerListener* Get(engine::GameObject* go);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    template <typename Handler>
    void PassEvent(engine::PointerEventData& eventData, void (Handler::*method)(engine::PointerEventData&));
};
