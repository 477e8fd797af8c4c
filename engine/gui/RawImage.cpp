/*
 * Draws a texture as a single tinted quad over the element's rectangle, with uvRect choosing the
 * part shown. Changing the texture dirties everything, while changing uvRect dirties only the
 * vertices.
 */
#include "engine/gui/RawImage.h"

#include "engine/gui/RectTransform.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<RawImage, MaskableGraphic>([](TypeBuilder<RawImage>& t) {
    t.Property<std::shared_ptr<Texture>>("texture", &RawImage::texture, &RawImage::SetTexture);
    t.Property<Rect>("uvRect", &RawImage::uvRect, &RawImage::SetUVRect);
});
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUVRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // With both anchors at one point the parent's size drops out, so the size delta is the whole
    // size.
    rt->SetAnchorMax(rt->anchorMin());
    // A texture 256 wide with a uvRect width of 0.5 gives 128.
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Color32 c = Color32::From(color_);
    // Corners run clockwise from the bottom left; the triangle indices below depend on this order.
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uvRect_.xMin(), uvRect_.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uvRect_.xMin(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uvRect_.xMax(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uvRect_.xMax(), uvRect_.yMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
