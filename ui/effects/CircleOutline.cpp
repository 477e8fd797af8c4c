#include "ui/effects/CircleOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/ComponentRegistry.h"

namespace {

// Colour, distance and the graphic-alpha switch are the shadow's properties.
const bool kRegistered = engine::RegisterComponent<CircleOutline, engine::Shadow>();

}  // namespace

int CircleOutline::SampleCount(engine::Vector2 distance) {
    const float radius = std::max(std::fabs(distance.x), std::fabs(distance.y));
    return std::clamp(static_cast<int>(std::ceil(radius)), 8, 32);
}

void CircleOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    const engine::Vector2 d = effectDistance();
    // Copies on top of the picture would only cost vertices.
    if (d.x == 0.0f && d.y == 0.0f) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    const int samples = SampleCount(d);
    for (int k = 0; k < samples; ++k) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(samples);
        // Each pass copies the original vertices, which stay at the end.
        const int start = static_cast<int>(stream.size()) - n;
        ApplyShadow(stream, start, start + n, std::fabs(d.x) * std::cos(angle), std::fabs(d.y) * std::sin(angle));
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
