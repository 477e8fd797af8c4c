#pragma once
// The heights a text's gradients run over: the lowest and highest y of all its vertices (the whole block,
// not per line or letter), and where a vertex stands between them.

#include <algorithm>

#include "engine/gui/VertexHelper.h"

class TextBlockHeight {
public:
    explicit TextBlockHeight(const engine::VertexHelper& vh) {
        const auto& verts = vh.vertices();
        if (verts.empty()) return;
        lowest_ = highest_ = verts[0].position.y;
        for (const auto& v : verts) {
            lowest_ = std::min(lowest_, v.position.y);
            highest_ = std::max(highest_, v.position.y);
        }
    }
    // No height to run over: every vertex is white.
    bool flat() const { return highest_ == lowest_; }
    // 0 at the bottom, 1 at the top (not clamped).
    float At(float y) const { return (y - lowest_) / (highest_ - lowest_); }

private:
    float lowest_ = 0.0f;
    float highest_ = 0.0f;
};
