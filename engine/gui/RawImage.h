#pragma once
// Shows a texture (or a part of it, uvRect) stretched over the element's rectangle, as one quad.

#include <memory>

#include "engine/gui/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
    ENGINE_COMPONENT(RawImage)

public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect uv);

    const Texture* mainTexture() const override { return texture_.get(); }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
