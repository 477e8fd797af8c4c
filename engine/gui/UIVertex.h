#pragma once
// One vertex of a UI mesh, in the graphic's local space.

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector3 tangent{1, 0, 0};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;  // text: the glyph atlas page in x

    static UIVertex simpleVert() { return {}; }
};

}  // namespace engine
