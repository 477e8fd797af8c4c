#pragma once
// Position lists read from transforms (the tracing windows read strokes this way: each child of the
// stroke layout is a stroke, its children the stroke's points).

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Transform.h"

class TransformToVector {
public:
    // Positions of the transforms in list order (none entries give the origin).
    static std::vector<engine::Vector3> GetByTransforms(const std::vector<engine::Transform*>& tfs, bool isLocal);
    static std::vector<std::vector<engine::Vector3>> GetByTransforms(
        const std::vector<std::vector<engine::Transform*>>& tfs, bool isLocal);
    // Positions of the parent's direct children in child order; empty for none.
    static std::vector<engine::Vector3> GetListByTransforms(const engine::Transform* parent, bool isLocal);
    // One list per direct child, holding the positions of that child's own children.
    static std::vector<std::vector<engine::Vector3>> GetListListByTransforms(const engine::Transform* parent,
                                                                             bool isLocal);
};
