#pragma once
// A holder of layout-set values for a game.

#include <vector>

#include "engine/scene/Component.h"
#include "hub/widgets/UISeriableData.h"

class UISeriableComponent : public engine::Component {
    ENGINE_COMPONENT(UISeriableComponent)

public:
    std::vector<UISeriableData> datas;
};
