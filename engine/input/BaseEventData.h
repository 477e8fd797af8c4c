#pragma once
// What every UI event carries: whether a handler used it, and the event system it came from.

namespace engine {

class EventSystem;
class GameObject;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    GameObject* selectedObject() const;

private:
    EventSystem* eventSystem_ = nullptr;
    bool used_ = false;
};

}  // namespace engine
