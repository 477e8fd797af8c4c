#pragma once
// One object under a pointer, as a raycaster found it.

#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;  // order of the hit in its raycaster's list
    int depth = 0;       // drawing order inside its canvas: higher is on top
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const;
    void Clear() { *this = {}; }
};

}  // namespace engine
