#pragma once
// Turning an object to face a point on the screen plane: the object's up axis (y) is pointed at it, with a
// turn about z only, as everything here is flat.

#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}

class TransformFacing {
public:
    // Nothing when the point is (almost) where the object stands.
    static void FaceUp(engine::Transform* transform, engine::Vector3 worldTarget);
};
