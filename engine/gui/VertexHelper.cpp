/*
 * Builds an indexed triangle mesh and converts it to and from a flat list of triangle corners.
 * Calls that take an index check it first, and on a bad one log an error and change nothing.
 * Vertices therefore have to be added before the triangles that use them.
 */
#include "engine/gui/VertexHelper.h"

#include "engine/base/Log.h"

namespace engine {

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    if (i < 0 || i >= currentVertCount()) {
        LogError(Concat("VertexHelper: vertex ", i, " of ", currentVertCount()));
        return;
    }
    // On a bad index the caller's vertex keeps what it held before.
    vertex = vertices_[i];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i < 0 || i >= currentVertCount()) {
        LogError(Concat("VertexHelper: vertex ", i, " of ", currentVertCount()));
        return;
    }
    vertices_[i] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        LogError(Concat("VertexHelper: triangle (", a, ", ", b, ", ", c, ") with ", n, " vertices"));
        return;
    }
    indices_.push_back(static_cast<std::uint32_t>(a));
    indices_.push_back(static_cast<std::uint32_t>(b));
    indices_.push_back(static_cast<std::uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    const int start = currentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    // Indices count from the vertices already present: with 4 in the mesh, the new quad gets (4,
    // 5, 6) and (6, 7, 4).
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared corners are duplicated: a quad's 4 vertices and 6 indices give 6 entries, in the
    // order 0, 1, 2, 2, 3, 0.
    for (auto i : indices_) stream.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    const std::uint32_t start = static_cast<std::uint32_t>(vertices_.size());
    // One or two vertices left over at the end are dropped: of 8, 8 - 8 % 3 = 6 are taken. The
    // existing mesh stays, so replacing it takes a Clear first.
    const std::size_t whole = stream.size() - stream.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        vertices_.push_back(stream[i]);
        indices_.push_back(start + static_cast<std::uint32_t>(i));
    }
}

}  // namespace engine
