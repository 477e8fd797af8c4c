#pragma once
// The scene: owns the top-level objects (and through them everything else), runs the lifecycle, and
// carries out deferred destruction at the end of the frame. One scene is active at a time; the app uses
// one scene for its whole run, tests make a fresh one each.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class MainLoop;

class Scene {
public:
    // Becomes the active scene.
    Scene();
    // Destroys everything in it (OnDisable/OnDestroy run) and stops every routine.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();

    // Adds the scene's work to the loop's phases.
    void AttachTo(MainLoop& loop);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    RoutineScheduler& routines() { return routines_; }

    // Loop phases (AttachTo wires them; tests may call them directly).
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // A scene load: destroys every top-level object not kept by DontDestroyOnLoad.
    void LoadFresh();
    // Destroys everything, kept objects included, and frees it now.
    void Clear();

    // Bumped by anything that changes what is drawn; the renderer skips frames where it did not move.
    static std::uint64_t changeCount();
    static void MarkChanged();

    // Internal, for GameObject, Component and Transform.
    void DestroyObject(GameObject* go);
    void DestroyComponent(Component* component);
    void ActivationChanged(GameObject* go);
    void ComponentAdded(Component* component);
    void EnabledChanged(Component* component);
    void AddRoot(std::unique_ptr<GameObject> go, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;
    void MoveRoot(GameObject* go, int index);
    void SetDontDestroyOnLoad(GameObject* go);

private:
    void EnableCallbacks(Component* c);
    void DisableCallbacks(Component* c);
    void WakeAndEnable(GameObject* go);
    void AddToUpdates(Component* c);
    void RemoveFromUpdates(Component* c);
    void CompactUpdates();
    template <typename Fn>
    void ForEachUpdatable(Fn&& fn);
    std::vector<Ref<Component>> AwakeComponents() const;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> updates_;
    std::size_t updateHoles_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::unique_ptr<GameObject>> doomedObjects_;
    std::vector<std::unique_ptr<Component>> doomedComponents_;
    RoutineScheduler routines_;
    Scene* previous_ = nullptr;
};

// Marks the object (and its children and components) destroyed at once; OnDestroy runs and memory is
// freed at the end of the frame. A Transform cannot be destroyed on its own (logged).
void Destroy(Object* object);
template <typename T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.Get()));
}
// Keeps a top-level object (or the top of a component's object) across scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
