/*
 * Reads positions into plain vectors that no longer depend on the transforms. The nested forms
 * build each inner list with the flat ones, so both treat missing objects alike.
 */
#include "core/gameplay/TransformToVector.h"

using engine::Transform;
using engine::Vector3;

namespace {

// A null or destroyed transform still yields an entry, the origin, so results keep the same
// indexes as the input.
Vector3 PositionOf(const Transform* tf, bool isLocal) {
    if (!tf || tf->destroyed()) return {};
    return isLocal ? tf->localPosition() : tf->position();
}

}  // namespace

std::vector<Vector3> TransformToVector::GetByTransforms(const std::vector<Transform*>& tfs, bool isLocal) {
    std::vector<Vector3> out;
    out.reserve(tfs.size());
    for (const Transform* tf : tfs) out.push_back(PositionOf(tf, isLocal));
    return out;
}

std::vector<std::vector<Vector3>> TransformToVector::GetByTransforms(const std::vector<std::vector<Transform*>>& tfs,
                                                                     bool isLocal) {
    std::vector<std::vector<Vector3>> out;
    out.reserve(tfs.size());
    for (const auto& inner : tfs) out.push_back(GetByTransforms(inner, isLocal));
    return out;
}

// A missing parent gives an empty list, not an origin entry.
std::vector<Vector3> TransformToVector::GetListByTransforms(const Transform* parent, bool isLocal) {
    std::vector<Vector3> out;
    if (!parent || parent->destroyed()) return out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(PositionOf(parent->GetChild(i), isLocal));
    return out;
}

// A child without children of its own keeps its place as an empty list: children holding 3 and 0
// points give lists of sizes 3 and 0.
std::vector<std::vector<Vector3>> TransformToVector::GetListListByTransforms(const Transform* parent, bool isLocal) {
    std::vector<std::vector<Vector3>> out;
    if (!parent || parent->destroyed()) return out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(GetListByTransforms(parent->GetChild(i), isLocal));
    return out;
}
