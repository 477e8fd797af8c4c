#pragma once
// A list of objects set in a layout, for code that wants them by index; no behaviour of its own.

#include <vector>

#include "engine/scene/Component.h"

class ListGameObject : public engine::Component {
    ENGINE_COMPONENT(ListGameObject)

public:
    std::vector<engine::Ref<engine::GameObject>> objs;
};
