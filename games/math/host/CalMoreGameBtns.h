#pragma once
// A row of buttons on a layout whose clicks do nothing.

#include <vector>

#include "engine/scene/Component.h"

class ZinClickComponentOG;

class CalMoreGameBtns : public engine::Component {
    ENGINE_COMPONENT(CalMoreGameBtns)

public:
    std::vector<engine::Ref<ZinClickComponentOG>> btns;

    void Awake() override;
};
