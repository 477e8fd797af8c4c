/*
 * Builds the mesh of a ring or pie around the local origin, one textured quad per filled segment.
 * The setters store a value and mark the graphic dirty, and OnPopulateMesh later rebuilds the
 * whole mesh from the fields. Writing a public field directly marks nothing dirty, so such a
 * change shows only at the next rebuild. m_positions and m_vertexes are scratch space for one
 * quad, while m_uvs is filled once in the constructor.
 */
#include "ui/widgets/Annulus.h"

#include <cmath>

#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

using engine::Vector2;

template <>
struct engine::EnumNames<Annulus::ShapeType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Annulus::ShapeType> kNames[] = {
        {"Annulus", Annulus::ShapeType::Annulus}, {"Circle", Annulus::ShapeType::Circle}};
};

template <>
struct engine::EnumNames<Annulus::OriginType> {
    static constexpr bool kDefined = true;
    static constexpr std::pair<const char*, Annulus::OriginType> kNames[] = {{"Bottom", Annulus::OriginType::Bottom},
                                                                             {"Right", Annulus::OriginType::Right},
                                                                             {"Top", Annulus::OriginType::Top},
                                                                             {"Left", Annulus::OriginType::Left}};
};

namespace {

const bool kRegistered = engine::RegisterComponent<Annulus, engine::MaskableGraphic>([](engine::TypeBuilder<Annulus>& type) {
    type.Property<std::shared_ptr<engine::Sprite>>("m_image", &Annulus::image, &Annulus::SetImage);
    type.Field("shapeType", &Annulus::shapeType);
    type.Field("annulusRadius", &Annulus::annulusRadius);
    type.Field("circleRadius", &Annulus::circleRadius);
    type.Field("whRate", &Annulus::whRate);
    type.Property<float>("m_fillAmount", &Annulus::fillAmount, &Annulus::SetFillAmount);
    type.Field("segments", &Annulus::segments);
    type.Field("m_originType", &Annulus::m_originType);
    type.Field("m_isClockwise", &Annulus::m_isClockwise);
    type.Field("m_originRadian", &Annulus::m_originRadian);
});

constexpr float kDegToRad = 0.017453292f;

}  // namespace

Annulus::Annulus() {
    // The order matches the corners in OnPopulateMesh: outer start, outer end, inner end, inner
    // start. The outer edge therefore takes v = 1 and the inner edge v = 0.
    m_uvs[0] = {0, 1};
    m_uvs[1] = {1, 1};
    m_uvs[2] = {1, 0};
    m_uvs[3] = {0, 0};
}

// The angles fit PointAt: for Bottom, 4.712389 is 270 degrees, where the sine is -1 and the point
// lies straight below the centre.
float Annulus::OriginRadianOf(OriginType type) {
    switch (type) {
        case OriginType::Bottom: return 4.712389f;
        case OriginType::Right: return 3.1415927f;
        case OriginType::Top: return 1.5707964f;
        case OriginType::Left: return 0.0f;
    }
    return 0.0f;
}

const engine::Texture* Annulus::mainTexture() const {
    return m_image && m_image->texture() ? m_image->texture().get() : nullptr;
}

void Annulus::SetFillAmount(float amount) {
    m_fillAmount = amount;
    SetVerticesDirty();
}

void Annulus::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite == m_image) return;
    m_image = std::move(sprite);
    // A new sprite can change the texture as well as the mesh, so more than the vertices is
    // marked.
    SetAllDirty();
}

void Annulus::SetOriginType(OriginType type) {
    // Setting the same type again leaves m_originRadian alone, including an angle that was set by
    // hand.
    if (type == m_originType) return;
    m_originType = type;
    SetOriginRadian();
    SetVerticesDirty();
}

void Annulus::SetIsClockwise(bool clockwise) {
    if (clockwise == m_isClockwise) return;
    m_isClockwise = clockwise;
    SetVerticesDirty();
}

void Annulus::SetOriginRadian() { m_originRadian = OriginRadianOf(m_originType); }

void Annulus::Start() {
    // Only the exact marker -1 is replaced; a start angle already given by a layout or by
    // SetOriginType stays.
    if (m_originRadian == -1.0f) {
        SetOriginRadian();
        SetVerticesDirty();
    }
}

Vector2 Annulus::PointAt(float angle, float rx, float ry) const {
    // The minus sign puts angle 0 on the left, and with y pointing up a growing angle then passes
    // top, right and bottom.
    return {-rx * std::cos(angle), ry * std::sin(angle)};
}

void Annulus::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (m_fillAmount == 0.0f || segments <= 0) return;
    // Only whole segments are drawn, as the product is truncated: 0.5 of 200 gives 100 quads,
    // while 0.004 gives 0.8 and so none.
    const int n = static_cast<int>(m_fillAmount * static_cast<float>(segments));
    if (n < 1) return;

    const float c = annulusRadius / 2.0f;
    const float r = circleRadius;
    const float k = whRate;
    const bool ring = shapeType == ShapeType::Annulus;
    // Half the thickness is added after the ratio, so the ring is equally thick at its sides and
    // at top and bottom. With radius 20, thickness 10 and whRate 2, x runs from 15 to 25 and y
    // from 35 to 45.
    const float outerX = ring ? r + c : r;
    const float outerY = ring ? r * k + c : r * k;
    const float innerX = r - c;
    const float innerY = r * k - c;
    // 200 segments give 1.8 degrees each; the sign sets the direction of filling.
    const float step = (360.0f / static_cast<float>(segments)) * kDegToRad * (m_isClockwise ? 1.0f : -1.0f);
    const engine::Color32 color = engine::Color32::From(color_);

    float prev = m_originRadian;
    for (int i = 1; i <= n; ++i) {
        // Computed from the origin each time, so rounding errors do not add up along the turn.
        const float a = m_originRadian + static_cast<float>(i) * step;
        m_positions[0] = PointAt(prev, outerX, outerY);
        m_positions[1] = PointAt(a, outerX, outerY);
        m_positions[2] = ring ? PointAt(a, innerX, innerY) : Vector2{0, 0};
        m_positions[3] = ring ? PointAt(prev, innerX, innerY) : Vector2{0, 0};
        const int start = vh.currentVertCount();
        for (int v = 0; v < 4; ++v) {
            m_vertexes[v] = engine::UIVertex::simpleVert();
            m_vertexes[v].position = {m_positions[v].x, m_positions[v].y, 0};
            m_vertexes[v].color = color;
            m_vertexes[v].uv0 = m_uvs[v];
            vh.AddVert(m_vertexes[v]);
        }
        vh.AddTriangle(start, start + 2, start + 1);
        // In a pie both inner corners are the centre, so this triangle would have no area.
        if (ring) vh.AddTriangle(start, start + 3, start + 2);
        prev = a;
    }
}
