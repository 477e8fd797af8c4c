#pragma once
// A list of colours set in a layout (seat colours, letter colours).

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class ColorList : public engine::Component {
    ENGINE_COMPONENT(ColorList)

public:
    std::vector<engine::Color> colors;

    // The colour at index, or (0, 0, 0, 0) outside the list.
    engine::Color GetColor(int index) const;
};
