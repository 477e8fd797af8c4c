#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle, as the scene calls it (only for objects in the scene, never for loaded layout templates):
//   Awake        once, when the object is first active in the hierarchy (at AddComponent or Instantiate for
//                an active object; at activation for one created inactive), whether or not the component is
//                enabled.
//   OnEnable     right after Awake, and on every later change to enabled-and-active (pooled objects too).
//   Start        once, at the start of the first frame after the component was first enabled and active,
//                before any FixedUpdate or Update of that frame.
//   FixedUpdate  each fixed step; Update each frame; LateUpdate each frame after Update and routines.
//                Only started, enabled components on active objects get them.
//   OnDisable    on every change away from enabled-and-active; for a destroyed component at the end of the
//                frame, before OnDestroy.
//   OnDestroy    once, at the end of the frame in which Destroy was called, for components that were awake.
//   OnApplicationPause(false) once for every component present at start-up, after Awake; (true)/(false) on
//   pause and resume; OnApplicationFocus on focus changes.
// Within one object components are called in the order they were added, objects in hierarchy order
// (parent before children).

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

// Declares the stable readable class name used by the layout format, singletons and pool keys.
#define ENGINE_COMPONENT(Type)                                              \
public:                                                                     \
    static constexpr std::string_view kClassName = #Type;                   \
    std::string_view ClassName() const override { return kClassName; }

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    static constexpr std::string_view kClassName = "Component";
    virtual std::string_view ClassName() const { return kClassName; }

    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines run on this component; they end when its object is deactivated or destroyed (disabling
    // only the component does not end them). Starting on an inactive object logs an error and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    // For lambda coroutines: keeps the lambda (and its captures) alive for as long as the routine runs.
    template <typename F>
        requires std::is_invocable_r_v<Routine, F>
    RoutineHandle StartRoutine(F&& factory);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle hooks; see the order above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    // The object's parent changed (also for its descendants).
    virtual void OnTransformParentChanged() {}
    // The order of this object's children changed, or a child was added or removed.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    bool CanStartRoutine() const;
    class RoutineScheduler* Scheduler() const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool callbacksEnabled_ = false;  // OnEnable ran and OnDisable has not yet
    int updateIndex_ = -1;           // position in the scene's update list
};

}  // namespace engine

// The template members need GameObject; including it last works whichever header comes first.
#include "engine/scene/GameObject.h"
