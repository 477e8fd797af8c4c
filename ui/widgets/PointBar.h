#pragma once
// A row of page dots: max copies of a template dot, the one at value lit (its first child), none lit when
// value is outside the row. Copies are made as needed and never removed.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LayoutGroup;
}

class PointBar : public engine::Component {
    ENGINE_COMPONENT(PointBar)

public:
    // The template dot; its first child is the lit part.
    engine::Ref<engine::GameObject> item;
    // Receives the dots when set.
    engine::Ref<engine::LayoutGroup> group;
    int max = 5;
    std::vector<engine::Ref<engine::GameObject>> backs;
    std::vector<engine::Ref<engine::GameObject>> lights;
    // Where the dots are made.
    engine::Ref<engine::Transform> par;
    int value = 0;

    void SetValue(int v);
    void Fresh();

private:
    bool isInit_ = false;
};
