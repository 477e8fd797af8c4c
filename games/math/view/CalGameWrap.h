#pragma once
// The root component of a math game layout: names its game views (single-player layouts use gameUI1).

#include "engine/scene/Component.h"

class BaseGameUI;

class CalGameWrap : public engine::Component {
    ENGINE_COMPONENT(CalGameWrap)

public:
    engine::Ref<BaseGameUI> gameUI1;
    engine::Ref<BaseGameUI> gameUI2;
};
