#pragma once
// A row of max dots with the first value of them lit. The dots are clones of item (its first child is the
// lit part) made on the first refresh; lowering max later hides dots without destroying them.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class PointProgressBar : public engine::Component {
    ENGINE_COMPONENT(PointProgressBar)

public:
    // The dot template; hidden once the dots are made.
    engine::Ref<engine::GameObject> item;
    // A layout group to put the dots in (optional; else the template's parent).
    engine::Ref<engine::Component> group;
    int max = 5;
    std::vector<engine::Ref<engine::GameObject>> backs;
    std::vector<engine::Ref<engine::GameObject>> lights;
    engine::Ref<engine::Transform> par;
    int value = 0;

    void SetValue(int v);

private:
    void Refresh();
};
