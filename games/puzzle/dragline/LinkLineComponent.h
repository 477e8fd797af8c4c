#pragma once
// A line stretched between two followed transforms: each frame its end markers move onto them and the line
// image is laid between the markers.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class LinkLineComponent : public engine::Component {
    ENGINE_COMPONENT(LinkLineComponent)

public:
    static constexpr float kWidth = 20.0f;

    engine::Ref<engine::Transform> p1;
    engine::Ref<engine::Transform> p2;
    engine::Ref<engine::Transform> tf1;
    engine::Ref<engine::Transform> tf2;
    engine::Ref<engine::RectTransform> img;
    // Not read: lines are kWidth wide.
    float lineWidth = 15.0f;

    void SetLink(engine::Transform* from, engine::Transform* to);
    void LateUpdate() override;
};
