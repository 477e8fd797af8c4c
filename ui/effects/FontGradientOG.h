#pragma once
// A two-colour gradient over a UI text's whole block: bottomColor at its lowest vertex, topColor at its
// highest, each channel (alpha included) blended linearly and cut to a whole number.

#include "engine/gui/BaseMeshEffect.h"
#include "ui/effects/UiPropertyTraits.h"

class FontGradientOG : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(FontGradientOG)

public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::VertexHelper& vh) override;
};
