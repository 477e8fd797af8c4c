#pragma once
// Two parallel lists set in a layout, names and their elements; kept for layouts, nothing reads them.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ZinListItemElement : public engine::Component {
    ENGINE_COMPONENT(ZinListItemElement)

public:
    std::vector<std::string> keys;
    std::vector<engine::Ref<engine::GameObject>> eles;
};
