#pragma once
// A ring or a pie drawn as its own mesh: one quad per segment of a full turn, filled from a start angle by
// fillAmount. Every segment shows the whole texture (the same four texture coordinates). Angle 0 is on the
// left and a growing angle runs clockwise; the origin types give the start angle.

#include <memory>

#include "engine/gui/MaskableGraphic.h"
#include "engine/gui/UIVertex.h"

namespace engine {
class Sprite;
}

class Annulus : public engine::MaskableGraphic {
    ENGINE_COMPONENT(Annulus)

public:
    enum class ShapeType { Annulus, Circle };
    // The toolkit's 360-degree fill origins.
    enum class OriginType { Bottom, Right, Top, Left };

    std::shared_ptr<engine::Sprite> m_image;
    ShapeType shapeType = ShapeType::Annulus;
    // The ring's thickness, half of it on each side of the middle line.
    float annulusRadius = 10.0f;
    // The radius of the ring's middle line, or of the disc.
    float circleRadius = 20.0f;
    // Height-to-width ratio of the middle line.
    float whRate = 1.0f;
    float m_fillAmount = 0.0f;
    int segments = 200;
    OriginType m_originType = OriginType::Bottom;
    bool m_isClockwise = true;
    // -1 takes the start angle from m_originType before the first frame.
    float m_originRadian = -1.0f;

    Annulus();

    const engine::Texture* mainTexture() const override;
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    const std::shared_ptr<engine::Sprite>& image() const { return m_image; }
    void SetImage(std::shared_ptr<engine::Sprite> sprite);
    OriginType originType() const { return m_originType; }
    void SetOriginType(OriginType type);
    bool isClockwise() const { return m_isClockwise; }
    void SetIsClockwise(bool clockwise);
    // The start angle from the current origin type; the mesh is not rebuilt.
    void SetOriginRadian();

    // Start angle in radians of an origin type.
    static float OriginRadianOf(OriginType type);

    void Start() override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Vector2 PointAt(float angle, float rx, float ry) const;

    engine::UIVertex m_vertexes[4];
    engine::Vector2 m_uvs[4];
    engine::Vector2 m_positions[4];
};
