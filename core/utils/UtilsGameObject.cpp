/*
 * Wraps common scene operations so that a null or destroyed object makes them do nothing or return
 * an empty result. Each one tests its arguments with Alive before touching them, and callers need
 * no check of their own.
 */
#include "core/utils/UtilsGameObject.h"

#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

using engine::Component;
using engine::GameObject;

GameObject* UtilsGameObject::Clone(const GameObject* go, bool sameParent) {
    if (!Alive(go)) return nullptr;
    engine::Transform* parent = go->transform()->parent();
    if (sameParent && parent) return engine::Instantiate(go, parent);
    return engine::Instantiate(go);
}

bool UtilsGameObject::IsActive(const GameObject* go) { return Alive(go) && go->activeSelf(); }

void UtilsGameObject::SetActive(GameObject* go, bool isActive) {
    if (Alive(go)) go->SetActive(isActive);
}

void UtilsGameObject::SetActive(Component* com, bool isActive) {
    // The object overload checks the owner again, so a component without a live owner is also
    // ignored.
    if (Alive(com)) SetActive(com->gameObject(), isActive);
}

void UtilsGameObject::SetEnabled(Component* wid, bool flag) {
    if (Alive(wid)) wid->SetEnabled(flag);
}

void UtilsGameObject::SetParent(GameObject* go, GameObject* parent, bool isSameLayer, bool isResetTf) {
    if (!Alive(go) || !Alive(parent)) return;
    engine::Transform* tf = go->transform();
    // Local scale and position are read before the move and written back after it, so they survive
    // whatever SetParent does to them. The rotation is not saved and stays as SetParent leaves it,
    // unless isResetTf clears it.
    engine::Vector3 scale = tf->localScale();
    engine::Vector3 position = tf->localPosition();
    tf->SetParent(parent->transform(), true);
    tf->SetLocalScale(scale);
    tf->SetLocalPosition(position);
    if (isSameLayer) go->SetLayer(parent->layer());
    if (isResetTf) {
        tf->SetLocalScale(engine::Vector3::one());
        tf->SetLocalPosition(engine::Vector3{});
        tf->SetLocalEulerAngles(engine::Vector3{});
    }
}

std::string UtilsGameObject::GetScenePath(const GameObject* go) {
    if (!Alive(go)) return {};
    std::vector<const GameObject*> chain;
    // The walk goes from the object up to the root, so the chain is read backwards below: B under
    // A gives the chain B, A and the path "A/B".
    for (const GameObject* o = go; o; o = o->parentObject()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += (*it)->name();
    }
    return path;
}

void UtilsGameObject::SetPosition(GameObject* go, engine::Vector3 pos, bool isLocal) {
    if (!Alive(go)) return;
    if (isLocal) {
        go->transform()->SetLocalPosition(pos);
    } else {
        go->transform()->SetPosition(pos);
    }
}
