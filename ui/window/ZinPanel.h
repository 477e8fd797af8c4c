#pragma once
// Marks a window's content root: the part that window slides move. Its fields are layout notes only.

#include <string>

#include "engine/scene/Component.h"

class ZinPanel : public engine::Component {
    ENGINE_COMPONENT(ZinPanel)

public:
    std::string customPath;
    std::string baseWindow = "Window";
};
