/*
 * Builds a drop shadow by putting shifted, single-colour copies of the graphic's triangles ahead
 * of the originals in one mesh. The setters mark the graphic dirty, so a change reaches the screen
 * when the mesh is next built through ModifyMesh, which leaves the mesh as it is while the
 * component is off.
 */
#include "engine/gui/Shadow.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<Shadow, BaseMeshEffect>([](TypeBuilder<Shadow>& t) {
    t.Property<Color>("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor);
    t.Property<Vector2>("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance);
    t.Property<bool>("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
});
}

void Shadow::SetEffectColor(Color color) {
    effectColor_ = color;
    SetGraphicDirty();
}
void Shadow::SetEffectDistance(Vector2 distance) {
    // Larger offsets are surely a mistake in the layout.
    effectDistance_ = {Mathf::Clamp(distance.x, -600.0f, 600.0f), Mathf::Clamp(distance.y, -600.0f, 600.0f)};
    SetGraphicDirty();
}
void Shadow::SetUseGraphicAlpha(bool use) {
    useGraphicAlpha_ = use;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const {
    // The copies go first so the originals draw over them.
    std::vector<UIVertex> copies(stream.begin() + start, stream.begin() + end);
    const Color32 c = Color32::From(effectColor_);
    for (auto& v : copies) {
        v.position.x += x;
        v.position.y += y;
        // The product is computed as an int, so it does not wrap at 255, and the 127 rounds to
        // nearest. With c.a at 128, a vertex alpha of 255 gives 128 and one of 128 gives 64.
        std::uint8_t a = useGraphicAlpha_ ? static_cast<std::uint8_t>((c.a * v.color.a + 127) / 255) : c.a;
        v.color = {c.r, c.g, c.b, a};
    }
    // The originals move up by end - start, so indices taken before the call no longer point at
    // them.
    stream.insert(stream.begin() + start, copies.begin(), copies.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, 0, static_cast<int>(stream.size()), effectDistance_.x, effectDistance_.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
