#pragma once
// Jittered grid points over a rectangle (the find-the-letter game's letter places). With W and H the zone's
// size truncated to whole units: U = W - xSpace - 2 xOffset and V = H - ySpace - 2 yOffset; U / xSpace
// columns and V / ySpace rows (0 for a spacing of 0), spaced U / (columns - 1) and V / (rows - 1) (0 for one);
// point (row i, column j) = (-U/2 + j _xSpace + a, -V/2 + i _ySpace + b, 0), the halves truncated, a and b
// drawn per point from [-xOffset, xOffset) and [-yOffset, yOffset). Listed row by row.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

class ScatterComponent : public engine::Component {
    ENGINE_COMPONENT(ScatterComponent)

public:
    // Its own rectangle when unset.
    engine::Ref<engine::RectTransform> zone;
    int xSpace = 0;
    int ySpace = 0;
    int xOffset = 0;
    int yOffset = 0;
    // The steps of the last Scatter.
    int _xSpace = 0;
    int _ySpace = 0;

    std::vector<engine::Vector3> Scatter();
    // Layout-editing aid: an empty child "temp" at every point.
    void Show_EDITOR();
};
