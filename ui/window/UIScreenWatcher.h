#pragma once
// On the UI root: has UIManager take its screen measures again in the frame the screen changes size (a turn
// between portrait and landscape, a resized desktop window).

#include "engine/scene/Component.h"

class UIScreenWatcher : public engine::Component {
    ENGINE_COMPONENT(UIScreenWatcher)

public:
    void Update() override;
};
