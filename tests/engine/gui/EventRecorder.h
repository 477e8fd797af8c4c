#pragma once
// A component that records every UI event it gets as "name:event", into a log shared by the test, and with
// the pointer, frame and position when the test asks for records.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/UIBehaviour.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/Time.h"

namespace engine {

using EventLog = std::vector<std::string>;

struct PointerRecord {
    std::string event;  // "name:event"
    int pointerId = 0;  // -1 the mouse, else the finger
    int frame = 0;
    Vector2 position;
};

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
    std::vector<PointerRecord>* records = nullptr;
    std::vector<Vector2> dragDeltas;
    Camera* lastPressCamera = nullptr;

    void Add(const char* event, const PointerEventData& e) {
        std::string entry = gameObject()->name() + ":" + event;
        if (records) records->push_back({entry, e.pointerId, Time::frameCount(), e.position});
        if (log) log->push_back(std::move(entry));
    }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnPointerDown(PointerEventData& e) override {
        lastPressCamera = e.pressEventCamera();
        Add("down", e);
    }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("beginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        dragDeltas.push_back(e.delta);
        Add("drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Add("endDrag", e); }
    void OnDrop(PointerEventData& e) override { Add("drop", e); }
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
