#pragma once
// The star progress bar with a star counter of the English games: a right answer flies a star from where
// the child answered to the counter, which counts it on landing, then the slider follows; a wrong answer
// plays the error sound and only moves the slider.

#include <string>

#include "engine/base/Vector3.h"
#include "hub/progress/OtherGameStarProgressBase.h"

namespace engine {
class LayoutGroup;
class Text;
}  // namespace engine

class OtherGameStarProgress2 : public OtherGameStarProgressBase {
    ENGINE_COMPONENT(OtherGameStarProgress2)

public:
    // Shows the star count.
    engine::Ref<engine::Text> starTxt;
    // Where a flying star lands.
    engine::Ref<engine::Transform> starTarget;
    // Around the counter; refreshed when the count changes.
    engine::Ref<engine::LayoutGroup> layout;
    std::string errSoundPath = "se/error";
    int getedStar = 0;

    void SetStar(int count);
    void addStar(int n);
    // The layout group off and on, now and again one frame later.
    void freshLayout();
    void SetValue(float val);
    // getStar 1 for a right answer, 0 (or less) for a wrong one.
    void PlayAnimal(float val, int getStar, engine::Vector3 posWorldStart);
    void PlayAnimal(float val, int getStar);

private:
    void ToggleLayout();
};
