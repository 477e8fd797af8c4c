#pragma once
// A marker naming a component type and a name on a layout object, for the layout's binding tools; nothing
// reads it at run time.

#include <string>

#include "engine/scene/Component.h"

class ZinUIElement : public engine::Component {
    ENGINE_COMPONENT(ZinUIElement)

public:
    std::string ComponentClassName = "GameObject";
    std::string ComponentName;
};
