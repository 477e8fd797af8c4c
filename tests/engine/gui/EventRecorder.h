#pragma once
// A component that records every UI event it gets as "name:event", into a log shared by the test.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/UIBehaviour.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"

namespace engine {

using EventLog = std::vector<std::string>;

class EventRecorder : public UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler {
    ENGINE_COMPONENT(EventRecorder)

public:
    std::shared_ptr<EventLog> log;
    std::vector<Vector2> dragDeltas;
    Camera* lastPressCamera = nullptr;

    void Add(const char* event) {
        if (log) log->push_back(gameObject()->name() + ":" + event);
    }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData& e) override {
        lastPressCamera = e.pressEventCamera();
        Add("down");
    }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Add("drag");
    }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }
};

// Takes drags only (a scroll view that takes over a press on a button inside it).
class DragOnly : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(DragOnly)

public:
    std::shared_ptr<EventLog> log;
    void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject()->name() + ":beginDrag"); }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { log->push_back(gameObject()->name() + ":endDrag"); }
};

}  // namespace engine
