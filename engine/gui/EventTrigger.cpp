/*
 * Passes pointer and selection events to the callbacks listed for their kind. Each handler only
 * names its kind and calls Execute, so an override that leaves out the base call keeps the event
 * from the list. The entries live in the public triggers, which AddListener fills and other code
 * may edit directly.
 */
#include "engine/gui/EventTrigger.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
// Registers no properties of its own, so the entries in triggers come from code.
const bool kRegistered = RegisterComponent<EventTrigger, UIBehaviour>();
}

void EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData*)> fn) {
    for (auto& e : triggers)
        if (e.eventID == type) {
            // When several entries share a kind, the first one takes the callback.
            e.callback.Add(std::move(fn));
            return;
        }
    triggers.emplace_back();
    // A new entry starts out as PointerClick, so its kind has to be set.
    triggers.back().eventID = type;
    triggers.back().callback.Add(std::move(fn));
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Callbacks may add entries: walk by index over the entries present now.
    const std::size_t count = triggers.size();
    // The second bound covers callbacks that remove entries: if three shrink to one during the
    // first call, the loop ends at index 1.
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(&eventData);
}

// Listeners get pointer events as BaseEventData too, so one that needs the pointer's details has
// to cast.
void EventTrigger::OnPointerEnter(PointerEventData& e) { Execute(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Execute(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Execute(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Execute(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Execute(EventTriggerType::PointerClick, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
    Execute(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) { Execute(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Execute(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Execute(EventTriggerType::EndDrag, e); }
void EventTrigger::OnDrop(PointerEventData& e) { Execute(EventTriggerType::Drop, e); }
void EventTrigger::OnScroll(PointerEventData& e) { Execute(EventTriggerType::Scroll, e); }
void EventTrigger::OnUpdateSelected(BaseEventData& e) { Execute(EventTriggerType::UpdateSelected, e); }
void EventTrigger::OnSelect(BaseEventData& e) { Execute(EventTriggerType::Select, e); }
void EventTrigger::OnDeselect(BaseEventData& e) { Execute(EventTriggerType::Deselect, e); }
void EventTrigger::OnSubmit(BaseEventData& e) { Execute(EventTriggerType::Submit, e); }
void EventTrigger::OnCancel(BaseEventData& e) { Execute(EventTriggerType::Cancel, e); }

}  // namespace engine
