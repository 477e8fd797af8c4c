#pragma once
// Splits a simple polygon (no self-crossings, either winding) into convex pieces of at most maxVertices
// corners, as the physics engine needs: ear-clipping triangulation, then neighbouring pieces merged while
// the union stays convex. Pieces come out counter-clockwise. Degenerate input gives no pieces.

#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class ConvexDecomposition {
public:
    static std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& polygon, int maxVertices = 8);

    static float SignedArea(const std::vector<Vector2>& polygon);
    static bool IsConvex(const std::vector<Vector2>& polygon);
};

}  // namespace engine
