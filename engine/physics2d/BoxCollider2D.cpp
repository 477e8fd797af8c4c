/*
 * Registers the box component with its size property and describes it as one four-cornered polygon
 * around the local origin.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<BoxCollider2D, Collider2D>([](TypeBuilder<BoxCollider2D>& type) {
    type.Property<Vector2>("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
});
}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    // Signs are dropped, keeping the corner order below the same.
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::CollectShapes(Shapes& out) const {
    float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // Counter-clockwise from bottom left; size (2, 1) starts at (-1, -0.5).
    out.polygons.push_back({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

}  // namespace engine
