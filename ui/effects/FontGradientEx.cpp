/*
 * Recolours a text's vertices in bands: the height of each vertex within the block picks a stop
 * from `colors`, and the result is written back to the mesh.
 */
#include "ui/effects/FontGradientEx.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/TextBlockHeight.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FontGradientEx, engine::BaseMeshEffect>(
    [](auto& type) { type.Field("colors", &FontGradientEx::colors); });

constexpr engine::Color32 kWhite{255, 255, 255, 255};
}  // namespace

void FontGradientEx::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    int count = vh.currentVertCount();
    if (count == 0) return;
    TextBlockHeight block(vh);
    engine::UIVertex vertex;
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(vertex, i);
        engine::Color32 color = kWhite;
        if (!block.flat()) {
            float t = block.At(vertex.position.y);
            const ColorData* below = nullptr;
            bool stopped = false;
            // The stops must be in rising order of height, as the search ends at the first one not
            // below t. With stops at 0 and 1, t = 0.5 takes the colour of the first; t = 0 has
            // none below it and stays white.
            for (const auto& stop : colors) {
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
