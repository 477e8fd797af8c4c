#pragma once
// A mesh effect that draws four shadow copies (offset both ways on each axis) under the graphic's mesh.

#include "engine/gui/Shadow.h"

namespace engine {

class Outline : public Shadow {
    ENGINE_COMPONENT(Outline)

public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
