#pragma once
// A mesh effect that draws a copy of the graphic's mesh under it, offset and in one colour.

#include "engine/gui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow)

public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends a shifted, recoloured copy of stream[start, end) and moves the originals after it.
    void ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
