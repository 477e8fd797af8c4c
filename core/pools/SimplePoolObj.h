#pragma once
// One item of a SimplePool: its scene object (may be none) and whatever its owner attaches.

#include <any>

#include "engine/scene/GameObject.h"

class SimplePoolObj {
public:
    engine::Ref<engine::GameObject> gameObject;
    std::any data;
};
