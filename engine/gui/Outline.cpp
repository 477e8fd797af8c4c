/*
 * Rebuilds the mesh as a triangle stream with four shadow passes, one for each sign combination of
 * the effect distance.
 */
#include "engine/gui/Outline.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<Outline, Shadow>();
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    const Vector2 d = effectDistance();
    // Each pass copies the original vertices, which stay at the end.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (int i = 0; i < 4; ++i) {
        // The originals are the last n vertices: with n = 6, start is 0, 6, 12, then 18.
        int start = static_cast<int>(stream.size()) - n;
        ApplyShadow(stream, start, start + n, offsets[i].x, offsets[i].y);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
