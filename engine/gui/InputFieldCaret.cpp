/*
 * Turns the rectangles it is given into one-colour quads, marking the mesh dirty only when the
 * list or the colour differs from what it holds.
 */
#include "engine/gui/InputFieldCaret.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<InputFieldCaret, MaskableGraphic>();
}

void InputFieldCaret::SetRects(std::vector<Rect> rects, Color color) {
    if (rects == rects_ && color == color_) return;
    rects_ = std::move(rects);
    color_ = color;
    SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
    const Color32 c = Color32::From(color_);
    for (const Rect& r : rects_) {
        // Indices are relative to what the helper already holds: starting from an empty one, the
        // second rectangle's triangles use vertices 4 to 7.
        const int start = vh.currentVertCount();
        vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
        vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
        vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
        vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
        vh.AddTriangle(start, start + 1, start + 2);
        vh.AddTriangle(start + 2, start + 3, start);
    }
}

}  // namespace engine
