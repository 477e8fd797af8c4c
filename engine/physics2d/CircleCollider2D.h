#pragma once
// A circle of `radius` local units around the offset.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void CollectShapes(Shapes& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
