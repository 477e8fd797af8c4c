#pragma once
// An image with a slanted top: after the image builds its mesh, its vertices 1 and 2 (the top-left and
// top-right of a simple image) move up by offset units.

#include "engine/gui/Image.h"

class ChamferImageOG : public engine::Image {
    ENGINE_COMPONENT(ChamferImageOG)

public:
    float offset = 0.0f;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
