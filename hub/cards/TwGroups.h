#pragma once
// Reveals a list's cards one by one in random order (the memory game): Excute hides every card (its pop
// tween's object at scale 0) and plays their pop tweens in a shuffled order, one every cd seconds, the first
// after cd seconds (all at once when cd is 0 or less). A new Excute starts over.

#include <vector>

#include "engine/scene/Component.h"

class ListView;
class ZinTweenBase;

class TwGroups : public engine::Component {
    ENGINE_COMPONENT(TwGroups)

public:
    std::vector<engine::Ref<ZinTweenBase>> tws;
    bool isInit = false;
    // Play order.
    std::vector<int> nums;
    // The next in order.
    int ci = 0;
    float cd = 0.2f;

    // The pop tweens (tw2) of the list's cards, in item order.
    void ResetTws(ListView* listView);
    void Excute();

private:
    void PlayNext();
    void Schedule();

    engine::RoutineHandle pending_;
};
