/*
 * Registers the circle component with its radius property and describes it as one circle at the
 * local origin.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<CircleCollider2D, Collider2D>([](TypeBuilder<CircleCollider2D>& type) {
    type.Property<float>("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
});
}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    // A negative radius is mirrored, so -2 is stored as 2.
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CircleCollider2D::CollectShapes(Shapes& out) const { out.circles.emplace_back(Vector2{}, radius_); }

}  // namespace engine
