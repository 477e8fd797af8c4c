/*
 * Recolours a mesh by height, scaled from 0 at its lowest vertex to 1 at its highest. Each vertex
 * takes the colour of one stop whole, with no mixing of two, and its former colour is lost.
 */
#include "ui/FontGradientEx.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FontGradientEx, engine::BaseMeshEffect>(
    [](auto& type) { type.Field("colors", &FontGradientEx::colors); });

constexpr engine::Color32 kWhite{255, 255, 255, 255};
}  // namespace

void FontGradientEx::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    int count = vh.currentVertCount();
    if (count == 0) return;
    const auto& verts = vh.vertices();
    float lowest = verts[0].position.y, highest = lowest;
    for (const auto& v : verts) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    engine::UIVertex vertex;
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(vertex, i);
        engine::Color32 color = kWhite;
        // A flat mesh would divide by zero here, so it stays white.
        if (highest != lowest) {
            float t = (vertex.position.y - lowest) / (highest - lowest);
            const ColorData* below = nullptr;
            bool stopped = false;
            for (const auto& stop : colors) {
                // The walk ends at the first stop not below the vertex, so stops must be in
                // ascending height. With stops at 0, 0.5 and 1, a vertex at 0.5 takes the colour
                // of stop 0.
                if (stop.height < t) {
                    below = &stop;
                    continue;
                }
                stopped = true;
                break;
            }
            // Every stop below the vertex leaves it white, like no stop at all.
            if (stopped && below) color = below->color;
        }
        vertex.color = color;
        vh.SetUIVertex(vertex, i);
    }
}
