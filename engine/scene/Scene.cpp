/*
 * Drives the lifecycle of components and the ownership of top-level objects. Activation changes
 * lead to Awake and OnEnable, which put a component on the update list and queue its Start;
 * RunStarts must then run before the update passes will call it. Destruction has two stages:
 * objects are marked and detached at once, then FlushDestroyed runs the remaining callbacks and
 * frees the memory. Callbacks may re-enter the scene at almost any point, so the walks here work
 * on copied lists, weak handles or a list that keeps its positions until the walk ends.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/MainLoop.h"

namespace engine {
namespace {

Scene* gActive = nullptr;
// Shared by all scenes, so it keeps counting when the active scene changes.
std::uint64_t gChangeCount = 0;

bool IsTransform(const Component* c) { return dynamic_cast<const Transform*>(c) != nullptr; }

// Pre-order list of a subtree, taken before callbacks run so a callback that edits the tree cannot break
// the walk.
std::vector<GameObject*> Subtree(GameObject* root) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        out.push_back(g);
        const auto& kids = g->children();
        // Pushed in reverse so the first child is popped first. With A holding B and C, and B
        // holding D, the result is A, B, D, C.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

std::vector<Component*> ComponentsOf(const GameObject* go) {
    std::vector<Component*> out;
    out.reserve(go->components().size());
    for (const auto& c : go->components()) out.push_back(c.get());
    return out;
}

}  // namespace

Scene::Scene() : previous_(gActive) { gActive = this; }

Scene::~Scene() {
    // Callbacks run by Clear still see this scene as active, and routines they start are caught by
    // the StopEverything that follows.
    Clear();
    routines_.StopEverything();
    if (gActive == this) gActive = previous_;
}

Scene* Scene::Active() { return gActive; }

std::uint64_t Scene::changeCount() { return gChangeCount; }
void Scene::MarkChanged() { ++gChangeCount; }

void Scene::AttachTo(MainLoop& loop) {
    loop.AddHook(LoopPhase::FrameStart, [this] { RunStarts(); });
    loop.AddHook(LoopPhase::FixedUpdate, [this] { FixedUpdate(); });
    loop.AddHook(LoopPhase::FixedRoutines, [this] { routines_.ResumeFixed(); });
    loop.AddHook(LoopPhase::Update, [this] { Update(); });
    loop.AddHook(LoopPhase::Routines, [this] { routines_.ResumeFrame(); });
    loop.AddHook(LoopPhase::LateUpdate, [this] { LateUpdate(); });
    loop.AddHook(LoopPhase::EndOfFrame, [this] { routines_.ResumeEndOfFrame(); });
    loop.AddHook(LoopPhase::Cleanup, [this] { FlushDestroyed(); });
}

// ---- top level ----

void Scene::AddRoot(std::unique_ptr<GameObject> go, int index) {
    go->parent_ = nullptr;
    // A negative index, or one past the last root, appends. With three roots, 1 inserts before the
    // second and 3 goes to the end.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(go));
    } else {
        roots_.insert(roots_.begin() + index, std::move(go));
    }
    MarkChanged();
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](const auto& r) { return r.get() == go; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    MarkChanged();
    return owned;
}

int Scene::RootIndex(const GameObject* go) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == go) return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(GameObject* go, int index) {
    auto owned = TakeRoot(go);
    if (!owned) return;
    // The index counts positions after the removal: moving A to 2 in [A, B, C] leaves [B, C], then
    // gives [B, C, A]. Clamping sends a negative index to the front, where AddRoot alone would
    // append.
    AddRoot(std::move(owned), std::clamp(index, 0, static_cast<int>(roots_.size())));
}

void Scene::SetDontDestroyOnLoad(GameObject* go) {
    while (go->parentObject()) go = go->parentObject();
    // The flag belongs on the topmost ancestor because LoadFresh looks only at roots.
    go->dontDestroyOnLoad_ = true;
}

// ---- activation ----

void Scene::ActivationChanged(GameObject* root) {
    // Recompute activeInHierarchy for the subtree, remembering which objects flipped.
    std::vector<GameObject*> nowActive, nowInactive;
    for (GameObject* g : Subtree(root)) {
        // Relies on the parent-first order of Subtree: the parent's flag has already been
        // recomputed when its children read it. A root counts as having an active parent.
        bool parentActive = !g->parent_ || g->parent_->activeInHierarchy_;
        bool active = g->activeSelf_ && parentActive && !g->destroyed();
        if (active == g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = active;
        (active ? nowActive : nowInactive).push_back(g);
    }
    if (!nowActive.empty() || !nowInactive.empty()) MarkChanged();
    // Flags for the whole subtree are settled before the first callback, so callbacks see a
    // consistent hierarchy. Deactivation also stops a component's routines, which merely disabling
    // the component in EnabledChanged does not.
    for (GameObject* g : nowInactive) {
        for (Component* c : ComponentsOf(g)) {
            if (c->destroyed()) continue;
            routines_.StopAll(c);
            if (c->callbacksEnabled_) DisableCallbacks(c);
        }
    }
    for (GameObject* g : nowActive) WakeAndEnable(g);
}

void Scene::WakeAndEnable(GameObject* g) {
    for (Component* c : ComponentsOf(g)) {
        // A callback earlier in this pass may have switched the object off or destroyed things.
        if (g->destroyed() || !g->activeInHierarchy_) return;
        if (c->destroyed()) continue;
        if (!c->awoken_) {
            // Set before the call, so a re-entrant activation from inside Awake cannot run Awake a
            // second time.
            c->awoken_ = true;
            if (!IsTransform(c)) c->Awake();
            if (g->destroyed() || !g->activeInHierarchy_) return;
            if (c->destroyed()) continue;
        }
        if (c->enabled_ && !c->callbacksEnabled_) EnableCallbacks(c);
    }
}

void Scene::ComponentAdded(Component* c) {
    GameObject* g = c->gameObject_;
    // On an inactive object nothing happens yet; WakeAndEnable runs Awake when the object first
    // becomes active.
    if (!g->activeInHierarchy_) return;
    if (IsTransform(c)) {
        c->awoken_ = true;
        return;
    }
    c->awoken_ = true;
    c->Awake();
    if (c->destroyed() || g->destroyed() || !g->activeInHierarchy_) return;
    if (c->enabled_ && !c->callbacksEnabled_) EnableCallbacks(c);
}

void Scene::EnabledChanged(Component* c) {
    GameObject* g = c->gameObject_;
    // A component that has not been awoken is left alone, since WakeAndEnable reads enabled_
    // itself right after Awake.
    if (!g->activeInHierarchy_ || !c->awoken_) return;
    if (c->enabled_ && !c->callbacksEnabled_) {
        EnableCallbacks(c);
    } else if (!c->enabled_ && c->callbacksEnabled_) {
        DisableCallbacks(c);
    }
}

void Scene::EnableCallbacks(Component* c) {
    // The flag, the update entry and the queued start are all in place before OnEnable, so a
    // component that disables itself there is undone properly by DisableCallbacks. Transforms
    // carry the flag but get no callbacks.
    c->callbacksEnabled_ = true;
    if (IsTransform(c)) return;
    AddToUpdates(c);
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
    c->OnEnable();
}

void Scene::DisableCallbacks(Component* c) {
    c->callbacksEnabled_ = false;
    if (IsTransform(c)) return;
    RemoveFromUpdates(c);
    c->OnDisable();
}

// ---- the update list ----

void Scene::AddToUpdates(Component* c) {
    if (c->updateIndex_ >= 0) return;
    c->updateIndex_ = static_cast<int>(updates_.size());
    updates_.push_back(c);
}

void Scene::RemoveFromUpdates(Component* c) {
    if (c->updateIndex_ < 0) return;
    // Leaves a hole instead of erasing, so a running walk and the stored indices stay valid.
    // Removing B from [A, B, C] gives [A, null, C]; compaction later gives [A, C] and changes C's
    // index from 2 to 1.
    updates_[c->updateIndex_] = nullptr;
    c->updateIndex_ = -1;
    ++updateHoles_;
}

void Scene::CompactUpdates() {
    // iterating_ is a depth count, so a pass started inside another pass cannot shift entries
    // under the outer one.
    if (iterating_ > 0 || updateHoles_ == 0) return;
    std::erase(updates_, nullptr);
    for (std::size_t i = 0; i < updates_.size(); ++i) updates_[i]->updateIndex_ = static_cast<int>(i);
    updateHoles_ = 0;
}

template <typename Fn>
void Scene::ForEachUpdatable(Fn&& fn) {
    CompactUpdates();
    ++iterating_;
    // Components enabled during the walk join at the end and wait for the next pass.
    const std::size_t n = updates_.size();
    // Walks by index because a component enabled by fn may make the vector reallocate. The list
    // cannot shrink meanwhile, so every i below n stays in range.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        // Skips holes and components whose Start has not run yet; those join once RunStarts has
        // handled them.
        if (c && c->started_) fn(c);
    }
    --iterating_;
    CompactUpdates();
}

void Scene::RunStarts() {
    // Taken out first, so components enabled by a Start are queued for the next call rather than
    // added to the list being walked.
    auto due = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : due) {
        // Null when the component was destroyed after it was queued.
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even when the start is skipped below; otherwise EnableCallbacks would not queue
        // the component again.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->callbacksEnabled_) continue;  // disabled before its start: starts when enabled again
        c->started_ = true;
        c->Start();
    }
}

void Scene::FixedUpdate() {
    ForEachUpdatable([](Component* c) { c->FixedUpdate(); });
}

void Scene::Update() {
    ForEachUpdatable([](Component* c) { c->Update(); });
}

void Scene::LateUpdate() {
    ForEachUpdatable([](Component* c) { c->LateUpdate(); });
}

// ---- destruction ----

void Scene::DestroyObject(GameObject* go) {
    if (!go || go->destroyed()) return;
    // The whole subtree is marked before any callback runs, so every Ref into it reads null from
    // here on. callbacksEnabled_ is left set on purpose: it tells FlushDestroyed that OnDisable is
    // still due.
    for (GameObject* g : Subtree(go)) {
        g->destroyed_ = true;
        for (auto& c : g->components_) {
            c->destroyed_ = true;
            routines_.StopAll(c.get());
            RemoveFromUpdates(c.get());
        }
    }
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = go->parent_) {
        auto& list = parent->children_;
        auto it = std::find_if(list.begin(), list.end(), [go](const auto& c) { return c.get() == go; });
        owned = std::move(*it);
        list.erase(it);
        go->parent_ = nullptr;
        for (auto& c : parent->components_)
            if (!c->destroyed()) c->OnTransformChildrenChanged();
    } else {
        owned = TakeRoot(go);
    }
    MarkChanged();
    // Ownership moves to the doomed list, which keeps raw pointers to the object usable until the
    // flush. A child destroyed before its parent is already detached, so it has its own entry and
    // is not visited twice.
    if (owned) doomedObjects_.push_back(std::move(owned));
}

void Scene::DestroyComponent(Component* c) {
    if (!c || c->destroyed()) return;
    GameObject* g = c->gameObject_;
    if (IsTransform(c)) {
        LogError(Concat("Scene: the Transform of \"", g->name(), "\" cannot be destroyed on its own"));
        return;
    }
    // Only marked and unlinked here; OnDisable and OnDestroy wait for FlushDestroyed.
    c->destroyed_ = true;
    routines_.StopAll(c);
    RemoveFromUpdates(c);
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        doomedComponents_.push_back(std::move(*it));
        list.erase(it);
    }
    MarkChanged();
}

void Scene::FlushDestroyed() {
    // OnDisable/OnDestroy may destroy more; keep going until nothing is left.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Works on a batch taken out of the members, so anything destroyed by a callback lands in
        // the emptied lists and is handled by the next round.
        auto objects = std::move(doomedObjects_);
        auto components = std::move(doomedComponents_);
        doomedObjects_.clear();
        doomedComponents_.clear();
        for (auto& c : components) {
            if (c->callbacksEnabled_) {
                c->callbacksEnabled_ = false;
                c->OnDisable();
            }
            // OnDestroy pairs with Awake: a component that was never awoken gets neither.
            if (c->awoken_) c->OnDestroy();
        }
        for (auto& root : objects) {
            auto all = Subtree(root.get());
            // Two passes over the tree: every OnDisable runs before the first OnDestroy, and
            // nothing is freed until both are done.
            for (GameObject* g : all)
                for (Component* c : ComponentsOf(g))
                    if (c->callbacksEnabled_) {
                        c->callbacksEnabled_ = false;
                        if (!IsTransform(c)) c->OnDisable();
                    }
            for (GameObject* g : all)
                for (Component* c : ComponentsOf(g))
                    if (c->awoken_ && !IsTransform(c)) c->OnDestroy();
        }
        components.clear();
        objects.clear();
    }
}

void Scene::LoadFresh() {
    // Collected first because DestroyObject erases from roots_. A root destroyed meanwhile by a
    // callback is still held in the doomed list, and DestroyObject then returns early.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r.get());
    for (GameObject* g : doomed) DestroyObject(g);
    FlushDestroyed();
}

void Scene::Clear() {
    while (!roots_.empty()) DestroyObject(roots_.back().get());
    FlushDestroyed();
}

// ---- application events ----

std::vector<Ref<Component>> Scene::AwakeComponents() const {
    // Weak handles, because one listener may destroy another during a broadcast; the broadcasts
    // skip those that resolve to null.
    std::vector<Ref<Component>> out;
    for (const auto& r : roots_)
        for (GameObject* g : Subtree(r.get()))
            if (g->activeInHierarchy_)
                for (const auto& c : g->components_)
                    if (c->awoken_ && !IsTransform(c.get())) out.emplace_back(c.get());
    return out;
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (auto& ref : AwakeComponents())
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationFocus(bool focused) {
    for (auto& ref : AwakeComponents())
        if (Component* c = ref.Get()) c->OnApplicationFocus(focused);
}

// ---- free functions ----

void Destroy(Object* object) {
    if (!object || object->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Objects without a scene are templates and are refused, as no scene owns them or would
        // flush them.
        if (!go->scene()) {
            LogError(Concat("Scene: \"", go->name(), "\" is a template, not a scene object; not destroyed"));
            return;
        }
        go->scene()->DestroyObject(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        GameObject* g = c->gameObject();
        if (!g || !g->scene()) {
            LogError(Concat("Scene: component of template \"", c->name(), "\" not destroyed"));
            return;
        }
        g->scene()->DestroyComponent(c);
    }
}

void DontDestroyOnLoad(Object* object) {
    // Accepts a component too and uses its object. A null argument fails both casts and ends in
    // the logged error.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go || !go->scene()) {
        LogError("Scene: DontDestroyOnLoad needs a scene object");
        return;
    }
    go->scene()->SetDontDestroyOnLoad(go);
}

}  // namespace engine
