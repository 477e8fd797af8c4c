#pragma once
// Keeps one element's height equal to the span from the top reference down to the bottom reference plus that
// reference's own height and makeUpY, every frame. Both references are measured through the spare transform
// `empty`, so they are compared in one local space.

#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

class AutoCalHeight : public engine::Component {
    ENGINE_COMPONENT(AutoCalHeight)

public:
    engine::Ref<engine::RectTransform> matchEle;
    engine::Ref<engine::Transform> startEle;
    engine::Ref<engine::RectTransform> calEle;
    engine::Ref<engine::Transform> empty;
    int makeUpY = 20;

    void Update() override;

private:
    bool warned_ = false;
};
