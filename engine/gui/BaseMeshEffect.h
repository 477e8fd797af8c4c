#pragma once
// A component that rewrites the mesh of the graphic on its object every time the graphic rebuilds it
// (outlines, shadows, gradients, bends). Effects run in the order they were added to the object.

#include "engine/gui/UIBehaviour.h"
#include "engine/gui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour {
    ENGINE_COMPONENT(BaseMeshEffect)

public:
    // Only called while the effect is enabled on an active object.
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    Graphic* graphic() const;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Asks the graphic to rebuild (after a setting of the effect changed).
    void SetGraphicDirty() const;
};

}  // namespace engine
