#pragma once
// The mesh a graphic builds (OnPopulateMesh) and mesh effects rewrite (ModifyMesh): vertices and triangles.
// A simple image is one quad with its vertices bottom-left, top-left, top-right, bottom-right and the
// triangles (0, 1, 2) (2, 3, 0); a text is one such quad per glyph.

#include <cstdint>
#include <vector>

#include "engine/gui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    // Four vertices and the two triangles (0, 1, 2) (2, 3, 0) over them.
    void AddUIVertexQuad(const UIVertex quad[4]);
    // Every triangle as three vertices of its own, in triangle order (what effects copy and shift).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends a list of triangles given as three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
