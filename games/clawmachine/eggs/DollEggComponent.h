#pragma once
// One egg lying in the machine: a dynamic 2D body with a polygon outline that falls and settles. A caught
// egg turns static and glides to the claw's grab point; ResetStatus makes it a loose egg again (pooled eggs
// come back through it).

#include "engine/scene/Component.h"

namespace engine {
class Image;
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace engine
class ZinTweenPos;

class DollEggComponent : public engine::Component {
    ENGINE_COMPONENT(DollEggComponent)

public:
    static constexpr float kGlideDelay = 0.1f;
    static constexpr float kGlideSeconds = 0.15f;

    int id = 0;  // the egg's DollEggData id
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Rigidbody2D> r2d;
    engine::Ref<engine::PolygonCollider2D> collider;
    // Made on the first catch.
    engine::Ref<ZinTweenPos> twPos;

    // Caught: static, then after kGlideDelay a world-space glide to where the grab point is now.
    void MoveTo(engine::Transform* checkPoint);
    // Loose again: dynamic and at rest, the glide stopped.
    void ResetStatus();
};
