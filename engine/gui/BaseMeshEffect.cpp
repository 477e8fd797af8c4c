/*
 * Asks the graphic on the same object to rebuild its vertices when a mesh effect is switched on or
 * off; without a graphic nothing happens.
 */
#include "engine/gui/BaseMeshEffect.h"

#include "engine/gui/Graphic.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const bool kRegistered = RegisterComponent<BaseMeshEffect, UIBehaviour>();
}

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { SetGraphicDirty(); }
void BaseMeshEffect::OnDisable() { SetGraphicDirty(); }

}  // namespace engine
