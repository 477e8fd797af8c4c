#pragma once
// A rectangle of `size` local units centred on the offset.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void CollectShapes(Shapes& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
