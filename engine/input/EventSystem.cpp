/*
 * Process runs one frame: the selected object is updated first, then either the touches or the
 * mouse. For each pointer the stored state is refreshed, hit-tested, and passed through press,
 * hover and drag handling, which share that PointerEventData from frame to frame. Handlers run in
 * the middle of these steps and may destroy objects, so targets are held as Ref and fetched again
 * after calls that could have ended them. The order of the steps decides what handlers see in the
 * event data, such as dragging still being true in the end-drag event.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

EventSystem* live = nullptr;

constexpr float kDoubleClickSeconds = 0.3f;

// Topmost first: raycasters by camera depth and priority, then sorting layer and order, then drawing depth,
// then distance, then the raycaster's own order.
bool TopmostFirst(const RaycastResult& a, const RaycastResult& b) {
    // Raycasters are compared only when the hits come from two different live ones; hits of the
    // same raycaster go straight to the sorting values.
    BaseRaycaster* ma = a.module.Get();
    BaseRaycaster* mb = b.module.Get();
    if (ma != mb && ma && mb) {
        Camera* ca = ma->eventCamera();
        Camera* cb = mb->eventCamera();
        // Camera depth counts only if both have a camera. An overlay, whose camera is null, is
        // placed against the others by the priorities below.
        if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Nearer wins here, and the lower index below, while in the earlier keys the higher value
    // wins.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// Returns the nearest object that is in both parent chains, which may be a or b itself: for a
// parent and its child it is the parent. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parentObject())
        for (GameObject* y = b; y; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

void PointerEventData::SetPointerPress(GameObject* press) {
    if (pointerPress != press) lastPress = pointerPress;
    pointerPress = press;
}

// Event systems stack: creating A and then B makes B current, and destroying B makes A current
// again.
EventSystem::EventSystem() : previous_(live) { live = this; }
EventSystem::~EventSystem() {
    if (live == this) live = previous_;
}

EventSystem* EventSystem::current() { return live; }

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    // Refuses calls made from the OnDeselect and OnSelect handlers below, which would otherwise
    // change the selection halfway through.
    if (selecting_) {
        LogError("EventSystem: SetSelectedGameObject while a selection is being made");
        return;
    }
    if (selected_ == selected) return;
    selecting_ = true;
    BaseEventData local(this);
    BaseEventData& data = eventData ? *eventData : local;
    ExecuteEvents::Execute(selected_.Get(), data, &IDeselectHandler::OnDeselect);
    // Changed between the two events: during OnDeselect the old object is still the current
    // selection, during OnSelect the new one is.
    selected_ = selected;
    ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // A snapshot: a raycaster may go away while others run.
    std::vector<Ref<BaseRaycaster>> raycasters = BaseRaycaster::all();
    for (const auto& r : raycasters)
        if (r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    // Stable, so hits that compare equal stay in the order the raycasters delivered them.
    std::stable_sort(results.begin(), results.end(), TopmostFirst);
}

RaycastResult EventSystem::FirstHit(const PointerEventData& data) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    for (const auto& h : hits)
        if (h.gameObject) return h;
    return {};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A finger's state is erased at its release, so the answer for a lifted finger is false.
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

void EventSystem::Reset() {
    // Hovered objects hear their exit before the states go. No other event is sent, so a press or
    // drag under way simply ends.
    for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(data, nullptr);
    pointers_.clear();
}

// The reference stays valid while other pointers are added, as map entries do not move. When
// created is true the stored position is not an earlier one, so callers must not compute a delta
// from it.
PointerEventData& EventSystem::PointerData(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        it = pointers_.emplace(id, PointerEventData(this)).first;
        it->second.pointerId = id;
    }
    return it->second;
}

void EventSystem::Process() {
    if (GameObject* go = selected_.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(go, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    // A phone has no hover; in forced-touch mode the mouse is finger 0.
    if (Input::touchCount() > 0 || Input::forcedTouch() || Input::mouseFollowsFinger())
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::ProcessMouse() {
    bool created = false;
    PointerEventData& data = PointerData(-1, created);
    data.Reset();
    Vector2 position = Input::mousePosition();
    const bool moved = created || position != data.position;
    data.delta = created ? Vector2{} : position - data.position;
    data.position = position;
    data.scrollDelta = {};
    data.button = InputButton::Left;
    // A still mouse over a still scene hits what it hit before: on an idle screen the hit test was most of
    // each frame's work.
    const bool buttons = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    // When the test is skipped, pointerCurrentRaycast keeps the last hit. The scene's change count
    // covers objects that moved, appeared or went under a resting mouse.
    if (moved || buttons || Scene::changeCount() != mouseHitAtChange_) {
        data.pointerCurrentRaycast = FirstHit(data);
        mouseHitAtChange_ = Scene::changeCount();
    }
    // The press comes before the hover update: if the mouse reaches an object and presses in the
    // same frame, that object gets its down before its enter.
    ProcessPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(data);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::touches()) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        data.Reset();
        data.delta = created ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.button = InputButton::Left;
        data.pointerCurrentRaycast = FirstHit(data);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, pressed, released, true);
        // The exit was already sent in ProcessPress. Erasing the entry leaves data dangling, so
        // the hover and drag calls below must be skipped.
        if (released) {
            pointers_.erase(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    using namespace ExecuteEvents;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        // The way to the press point is no part of the press, so its handlers see a delta of zero.
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before the down event, so a down handler can make a new selection without it being
        // cleared again here. The selection stays when the pressed object or its nearest ancestor
        // that handles selection is the selected one.
        DeselectIfSelectionChanged(over, data);
        if (touch && data.pointerEnter != over) HandlePointerExitAndEnter(data, over);
        over = data.pointerCurrentRaycast.gameObject.Get();  // enter handlers may have destroyed it
        GameObject* pressedGo = ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
        // With no down handler in the hierarchy the press goes to the nearest click handler, so
        // objects that handle only clicks can still be clicked.
        if (!pressedGo) pressedGo = GetEventHandler<IPointerClickHandler>(over);
        float now = Time::unscaledTime();
        if (pressedGo && pressedGo == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.SetPointerPress(pressedGo);
        data.rawPointerPress = over;
        // Looked up apart from the press target: on a button inside a draggable list, the button
        // gets the press and the list is the drag candidate.
        data.pointerDrag = GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get())
            Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        over = data.pointerCurrentRaycast.gameObject.Get();
        Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        // The nearest click handler under the release is compared, not the hit itself: pressing a
        // button's label and releasing on its background still clicks the button. If a child took
        // the down and only its parent handles clicks, the two differ and no click is sent.
        GameObject* upHandler = GetEventHandler<IPointerClickHandler>(over);
        // Fetched after the up event, whose handler may have destroyed the object.
        GameObject* pressedGo = data.pointerPress.Get();
        if (pressedGo && pressedGo == upHandler && data.eligibleForClick)
            Execute(pressedGo, data, &IPointerClickHandler::OnPointerClick);
        // Dropped over nothing: no drop is sent, the dragged object still hears the end.
        if (data.pointerDrag && data.dragging) ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The drop was sent above, so the dragged object hears of the end after the drop target.
        // dragging and pointerDrag are cleared only afterwards, so the handler can still read
        // them.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            Execute(drag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (touch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (over != data.pointerEnter.Get()) {
            // Going through null sends exit to the whole old chain and enter to the whole new one,
            // shared ancestors included; a direct change would leave those out.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    using namespace ExecuteEvents;
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = float(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100, which reaches 10 * 10 and starts the drag. The distance is measured from the
        // press point, so slow moves add up over frames.
        bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (far || !data.useDragThreshold) {
            Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
            // A press taken over by a drag gets no click.
            data.eligibleForClick = false;
        }
    }
    if (!data.dragging) return;
    // When the drag belongs to another object, the pressed one gets its up now, and clearing
    // pointerPress keeps the release from sending a second. An object that handles both keeps its
    // press and gets the up at the release.
    if (data.pointerPress != data.pointerDrag) {
        Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    using namespace ExecuteEvents;
    if (!newEnter || !data.pointerEnter) {
        // A copy, so a handler that changes the hovered list does not upset the loop. This branch
        // also serves a pointer whose entered object was destroyed: what is left of the old chain
        // exits before the new one is entered.
        auto hovered = data.hovered;
        for (const auto& h : hovered) Execute(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == newEnter) return;
    // Events stop below the shared ancestor. Moving from A to B, both children of P, sends exit to
    // A and enter to B, and P stays hovered. Moving from A up to P sends only A's exit.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (GameObject* t = old; t && t != root; t = t->parentObject()) {
            Execute(t, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return !h || h.Get() == t; });
        }
    }
    data.pointerEnter = newEnter;
    Ref<GameObject> keep = newEnter;
    for (GameObject* t = newEnter; t && t != root; t = t->parentObject()) {
        Execute(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
        if (!keep) break;  // a handler destroyed the object
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Both are null when nothing is selected and nothing under the pointer handles selection; then
    // no call is made.
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, &data);
}

}  // namespace engine
