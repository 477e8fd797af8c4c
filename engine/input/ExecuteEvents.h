#pragma once
// Delivers one event kind to objects: Execute calls every enabled handler of that kind on the object;
// ExecuteHierarchy walks up from the object to the first that has one. Handlers may destroy objects or
// deactivate them; a handler that died meanwhile is skipped.

#include <vector>

#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"

namespace engine::ExecuteEvents {

template <typename Handler>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

template <typename Handler, typename Data>
bool Execute(GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    bool any = false;
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<Handler*>(c)->*method)(data);
        any = true;
    }
    return any;
}

// The object itself or the nearest ancestor with an enabled handler of the kind; null when none.
template <typename Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->parentObject())
        if (CanHandle<Handler>(go)) return go;
    return nullptr;
}

// Runs the event on GetEventHandler(go); returns that object or null.
template <typename Handler, typename Data>
GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute(target, data, method);
    return target;
}

}  // namespace engine::ExecuteEvents
