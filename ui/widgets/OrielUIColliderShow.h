#pragma once
// A layout-editing aid: in an editor it outlines the hit areas of the UI graphics below it. The app has no
// editor, so at run time it does nothing; layouts may still carry it.

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

class OrielUIColliderShow : public engine::Component {
    ENGINE_COMPONENT(OrielUIColliderShow)

public:
    engine::Vector3 poses[4];
};
