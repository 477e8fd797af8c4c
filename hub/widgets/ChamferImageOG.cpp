/*
 * Slants an image's top edge by editing the mesh that the base class has just built.
 */
#include "hub/widgets/ChamferImageOG.h"

#include "engine/gui/VertexHelper.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChamferImageOG, engine::Image>(
    [](engine::TypeBuilder<ChamferImageOG>& type) { type.Field("offset", &ChamferImageOG::offset); });
}  // namespace

void ChamferImageOG::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Image::OnPopulateMesh(vh);
    for (int i : {1, 2}) {
        // Stops at the end of a short mesh, so one with fewer than two vertices is left unchanged.
        if (i >= vh.currentVertCount()) break;
        engine::UIVertex v;
        vh.PopulateUIVertex(v, i);
        v.position.y += offset;
        vh.SetUIVertex(v, i);
    }
}
