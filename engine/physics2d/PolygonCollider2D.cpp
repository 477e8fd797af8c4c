/*
 * Turns a list of local points into convex polygons for the base collider. SetPoints stores the
 * outline and reports the change through ShapeChanged; CollectShapes splits the stored points each
 * time it is asked.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/base/Log.h"
#include "engine/physics2d/ConvexDecomposition.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<PolygonCollider2D, Collider2D>([](TypeBuilder<PolygonCollider2D>& type) {
    type.Property<std::vector<Vector2>>("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
});
}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::CollectShapes(Shapes& out) const {
    auto pieces = ConvexDecomposition::Split(points_);
    // An empty point list is silent; points that give no piece are logged and add no shape.
    if (pieces.empty() && !points_.empty()) {
        LogWarning(Concat("PolygonCollider2D: the polygon of ", transform()->GetPath(), " has no area"));
    }
    for (auto& piece : pieces) out.polygons.push_back(std::move(piece));
}

}  // namespace engine
