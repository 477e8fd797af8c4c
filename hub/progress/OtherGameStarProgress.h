#pragma once
// The star progress bar of the English game windows: a slider that fills as the child answers, with
// starCount stars spread along it; star k of n sits at k/n of the slider's length from its left end and
// opens at a value of k/n - 0.0001. A right step (PlayAnimal) flies the highest newly passed star from where
// the child answered to its place, then the slider follows; without a new star only the slider moves.
//
//   bar->SetStarCount(3); bar->SetValue(0);
//   stars += bar->PlayAnimal(right / asked, answerWorldPos);   // after each right answer

#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "hub/progress/OtherGameStarProgressBase.h"

class GameStarOG;

class OtherGameStarProgress : public OtherGameStarProgressBase {
    ENGINE_COMPONENT(OtherGameStarProgress)

public:
    // Template of a bar star (hidden).
    engine::Ref<GameStarOG> starSrc;
    int starCount = 3;
    // In use, in order along the bar.
    std::vector<engine::Ref<GameStarOG>> stars;
    // Hidden spares for reuse.
    std::vector<engine::Ref<GameStarOG>> stars_un;
    std::string starSoundPath = "se/right";

    // Places n stars (reusing spares, else cloning the template), then SetValue(curValue).
    void SetStarCount(int n);
    // The bar at val at once: every star whose threshold val reaches is open, the others closed.
    void SetValue(float val);
    // A right step to val, the star flying from a world position. True when a star flies.
    bool PlayAnimal(float val, engine::Vector3 posWorldStart);
    // The same from the flying star's own local origin.
    bool PlayAnimal(float val);
    const std::vector<engine::Ref<GameStarOG>>& GetAllStars() const { return stars; }

    void Awake() override;
};
