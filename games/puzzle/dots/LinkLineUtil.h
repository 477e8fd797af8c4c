#pragma once
// Lays a line image (pivot at its left end) from one local point to another.

#include "engine/base/Vector3.h"

namespace engine {
class RectTransform;
}

class LinkLineUtil {
public:
    // Nothing for no image: otherwise at from, turned toward to, as long as the distance and lineWidth thick.
    static void Link(engine::RectTransform* line, engine::Vector3 from, engine::Vector3 to, float lineWidth);
};
