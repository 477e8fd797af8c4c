/*
 * Hands its points to the base class as one open chain, which becomes two-sided segments between
 * neighbouring points; setting the points rebuilds a collider that is already placed.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<EdgeCollider2D, Collider2D>([](TypeBuilder<EdgeCollider2D>& type) {
    type.Property<std::vector<Vector2>>("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints);
});
}  // namespace

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::CollectShapes(Shapes& out) const { out.chains.push_back(points_); }

}  // namespace engine
