/*
 * Blends two colours over a text's height: each vertex's place in the block becomes a factor from
 * 0 to 1, which Channel applies to the four colour channels in turn. A flat block turns white.
 */
#include "ui/effects/FontGradientOG.h"

#include "engine/base/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/TextBlockHeight.h"

namespace {
const bool kRegistered = engine::RegisterComponent<FontGradientOG, engine::BaseMeshEffect>([](auto& type) {
    type.Field("topColor", &FontGradientOG::topColor);
    type.Field("bottomColor", &FontGradientOG::bottomColor);
});

// Works in float, so top may be lower than bottom. From 0 to 255 at t = 0.5 the result is 127.5,
// stored as 127.
std::uint8_t Channel(std::uint8_t bottom, std::uint8_t top, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(bottom) + (static_cast<float>(top) - bottom) * t);
}
}  // namespace

void FontGradientOG::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    int count = vh.currentVertCount();
    if (count == 0) return;
    TextBlockHeight block(vh);
    engine::UIVertex vertex;
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(vertex, i);
        if (block.flat()) {
            vertex.color = {255, 255, 255, 255};
        } else {
            // The clamp keeps each channel between its two ends, and so within a byte.
            float t = engine::Mathf::Clamp01(block.At(vertex.position.y));
            vertex.color = {Channel(bottomColor.r, topColor.r, t), Channel(bottomColor.g, topColor.g, t),
                            Channel(bottomColor.b, topColor.b, t), Channel(bottomColor.a, topColor.a, t)};
        }
        vh.SetUIVertex(vertex, i);
    }
}
