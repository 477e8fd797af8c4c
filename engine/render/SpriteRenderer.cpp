/*
 * Turns a sprite and its transform into one textured quad. The setters store a value and mark the
 * scene changed; Draw takes the corners from GetWorldCorners, projects them through the camera and
 * pairs them with texture coordinates in the same corner order. Enabling and disabling put the
 * component into the drawables and take it out.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/AssetProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Runs during static initialisation. Properties go through the setters, so a value set by name
// marks the scene changed too.
const bool kRegistered = RegisterComponent<SpriteRenderer>([](TypeBuilder<SpriteRenderer>& t) {
    t.Property<std::shared_ptr<Sprite>>("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite);
    t.Property<Color>("color", &SpriteRenderer::color, &SpriteRenderer::SetColor);
    t.Property<bool>("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX);
    t.Property<bool>("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY);
    t.Property<int>("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder);
    t.Property<int>("sortingLayer", &SpriteRenderer::sortingLayer, &SpriteRenderer::SetSortingLayer);
    t.Property<std::shared_ptr<Material>>("material", &SpriteRenderer::material, &SpriteRenderer::SetMaterial);
});

}  // namespace

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    Scene::MarkChanged();
}
void SpriteRenderer::SetColor(Color color) {
    color_ = color;
    Scene::MarkChanged();
}
void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    Scene::MarkChanged();
}
void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    Scene::MarkChanged();
}
void SpriteRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Scene::MarkChanged();
}
void SpriteRenderer::SetSortingLayer(int layer) {
    sortingLayer_ = layer;
    Scene::MarkChanged();
}
void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    Scene::MarkChanged();
}

void SpriteRenderer::OnEnable() { Drawable::Register(this); }
void SpriteRenderer::OnDisable() { Drawable::Unregister(this); }

bool SpriteRenderer::overlay() const { return OverlayAt(*gameObject()); }

bool SpriteRenderer::DrawnBy(const Camera& camera) const { return DrawnAt(*gameObject(), camera); }

// The pivot is the local origin: a sprite of 2 x 1 units with pivot (0.5, 0) spans x -1 to 1 and y
// 0 to 1. Without a sprite the size is zero and all four corners fall on the transform's position.
void SpriteRenderer::GetWorldCorners(Vector3 corners[4]) const {
    Vector2 size = sprite_ ? sprite_->worldSize() : Vector2{};
    Vector2 pivot = sprite_ ? sprite_->normalizedPivot() : Vector2{0.5f, 0.5f};
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(local[i]);
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera* camera) {
    if (!sprite_ || !sprite_->texture()) return;
    Vector3 corners[4];
    GetWorldCorners(corners);
    Rect uv = sprite_->uvRect();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps texture coordinates and leaves the corners alone, so the picture mirrors
    // inside its own rectangle, not around the pivot.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    // Must follow the order of GetWorldCorners, or the picture would be twisted on the quad.
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    Color32 c = Color32::From(color_);
    RenderVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // Without a camera the corners are taken as screen positions as they are. Depth is dropped
        // either way.
        Vector3 p = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        vertices[i] = {{p.x, p.y}, c, uvs[i]};
    }
    // Two triangles sharing the diagonal from bottom-left to top-right.
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 2, 3, 0};
    renderer.DrawMesh(sprite_->texture().get(), vertices, kQuad, material_.get());
}

}  // namespace engine
