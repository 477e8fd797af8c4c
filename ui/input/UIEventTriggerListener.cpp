/*
 * Answers the engine's events for one object in two stages: first its delegate or, for events
 * other than drags, the trigger entries; then, for pointer events, PassEvent offers the same event
 * to another object under the pointer. Get reuses an existing relay, so repeated binding works on
 * the same delegates. All relays share one flag that limits passing to a single hop.
 */
#include "ui/input/UIEventTriggerListener.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

using engine::EventTriggerType;
using engine::GameObject;
using engine::PointerEventData;

namespace {

// Initialising this constant performs the registration; nothing reads its value.
const bool kRegistered = engine::RegisterComponent<UIEventTriggerListener, engine::EventTrigger>(
    [](auto& type) { type.Field("isPassEvent", &UIEventTriggerListener::isPassEvent); });

// NOTE: two passing relays under one pointer would hand the event back and forth for ever; an event passed
// on is not passed again.
bool passing = false;

}  // namespace

UIEventTriggerListener* UIEventTriggerListener::Get(GameObject* go) {
    if (!go || go->destroyed()) {
        engine::LogError("UIEventTriggerListener: Get needs an object");
        return nullptr;
    }
    if (auto* found = go->GetComponent<UIEventTriggerListener>()) return found;
    return go->AddComponent<UIEventTriggerListener>();
}

// Offers the event to one other object: the first live hit that is not the one under the pointer
// now. With hits A, B, C and A current, B gets it and C does not, even when B has no handler of
// this type, since the result of Execute is not looked at.
template <typename Handler>
void UIEventTriggerListener::PassEvent(PointerEventData& eventData, void (Handler::*method)(PointerEventData&)) {
    if (!isPassEvent || passing) return;
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(eventData, hits);
    GameObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    for (const auto& hit : hits) {
        GameObject* go = hit.gameObject.Get();
        if (!go || go == current) continue;
        // Raised just around the synchronous call: a relay on the target still runs its own
        // delegate, but its PassEvent returns at once.
        passing = true;
        engine::ExecuteEvents::Execute<Handler>(go, eventData, method);
        passing = false;
        return;
    }
}

void UIEventTriggerListener::OnPointerClick(PointerEventData& e) {
    if (onClick) {
        onClick(gameObject());
    } else {
        Execute(EventTriggerType::PointerClick, e);
    }
    // isPassEvent is read after the delegate has run, so a delegate that changes it decides about
    // this very click.
    PassEvent(e, &engine::IPointerClickHandler::OnPointerClick);
}

void UIEventTriggerListener::OnPointerDown(PointerEventData& e) {
    if (onDown) {
        onDown(gameObject(), e.position);
    } else {
        Execute(EventTriggerType::PointerDown, e);
    }
    PassEvent(e, &engine::IPointerDownHandler::OnPointerDown);
}

void UIEventTriggerListener::OnPointerEnter(PointerEventData& e) {
    if (onEnter) {
        onEnter(gameObject());
    } else {
        Execute(EventTriggerType::PointerEnter, e);
    }
    PassEvent(e, &engine::IPointerEnterHandler::OnPointerEnter);
}

void UIEventTriggerListener::OnPointerExit(PointerEventData& e) {
    if (onExit) {
        onExit(gameObject());
    } else {
        Execute(EventTriggerType::PointerExit, e);
    }
    PassEvent(e, &engine::IPointerExitHandler::OnPointerExit);
}

void UIEventTriggerListener::OnPointerUp(PointerEventData& e) {
    if (onUp) {
        onUp(gameObject());
    } else {
        Execute(EventTriggerType::PointerUp, e);
    }
    PassEvent(e, &engine::IPointerUpHandler::OnPointerUp);
}

// Selection events carry no pointer data, which PassEvent needs for its raycast, so they stay with
// this object.
void UIEventTriggerListener::OnSelect(engine::BaseEventData& e) {
    if (onSelect) {
        onSelect(gameObject());
    } else {
        Execute(EventTriggerType::Select, e);
    }
}

void UIEventTriggerListener::OnUpdateSelected(engine::BaseEventData& e) {
    if (onUpdateSelect) {
        onUpdateSelect(gameObject());
    } else {
        Execute(EventTriggerType::UpdateSelected, e);
    }
}

void UIEventTriggerListener::OnBeginDrag(PointerEventData& e) {
    if (onDragStart) onDragStart(gameObject());
    // Begin, move and end are each passed by a raycast of their own, so one drag can reach
    // different objects as the pointer moves.
    PassEvent(e, &engine::IBeginDragHandler::OnBeginDrag);
}

void UIEventTriggerListener::OnDrag(PointerEventData& e) {
    if (onDrag) onDrag(gameObject(), e.delta);
    PassEvent(e, &engine::IDragHandler::OnDrag);
}

void UIEventTriggerListener::OnEndDrag(PointerEventData& e) {
    if (onDragEnd) onDragEnd(gameObject(), e.delta);
    PassEvent(e, &engine::IEndDragHandler::OnEndDrag);
}
