#pragma once
// Sizes a list's content from its layout group and the number of items, for lists whose content has no
// size fitter: a row (horizontal), a column (vertical) or a grid of columnLimit cells per line.

#include "engine/scene/Component.h"

namespace engine {
class LayoutGroup;
}

class ZinGrid : public engine::Component {
    ENGINE_COMPONENT(ZinGrid)

public:
    int columnLimit = 1;
    // One cell with its spacing, computed by Refresh.
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;

    // Sets the group's rectangle for count items; nothing for a null group. A grid that fills columns
    // first (vertical start axis) gets width cellWidth x lines and height cellHeight x columnLimit.
    void Refresh(engine::LayoutGroup* group, int count);
};
