#pragma once
// Components that want to hear of trigger contacts derive from this as well as from Component:
//
//   class ClawSensor : public Component, public TriggerListener2D { ... void OnTriggerEnter2D(Collider2D* other) override; };
//
// Calls go to the listeners on the trigger pair's objects (and on the object of a collider's rigidbody when
// that is another one), after the physics step, on the main thread: Enter when two colliders start to
// overlap, Stay on every later step while they do, Exit when they part or one of them is disabled.

namespace engine {

class Collider2D;

class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace engine
