#pragma once
// A die: a click raises OnStartRoll (the window decides whether it counts). Roll(res) shows 8 to 15 rolling
// pictures, one every frameUpdate rendered frames, drawn in shuffled batches of the six that never repeat a
// picture where two batches meet; frameUpdate frames after the last it shows result[res], and showEndSec
// later raises RollEnd(res, index). The report waits as a routine on the die.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class ZinClickComponentOG;

class DiceComponent : public engine::Component {
    ENGINE_COMPONENT(DiceComponent)

public:
    engine::Event<int> OnStartRoll;
    // (result index, die index).
    engine::Event<int, int> RollEnd;
    int index = 0;
    engine::Ref<engine::Image> icon;
    // The rolling pictures (at least six) and the final faces (entry i shows face i + 1).
    std::vector<std::shared_ptr<engine::Sprite>> progress;
    std::vector<std::shared_ptr<engine::Sprite>> result;
    int frameUpdate = 20;
    float showEndSec = 1.0f;
    // Least and most rolling pictures, both inclusive.
    engine::Vector2 rollTimes{8, 15};
    std::string rollSe = "stepDice";
    engine::Ref<ZinClickComponentOG> btn;

    // Pictures still to show, frames since the last one.
    std::vector<int> p;
    int curFrame = 0;
    bool isRolling = false;
    int end = 0;

    void Show(int i);
    void Show3() { Show(2); }
    void Roll(int res);
    void Roll6() { Roll(5); }
    // The picture order of a roll of n pictures.
    static std::vector<int> RollSequence(int n);

    void Awake() override;
    void Update() override;

private:
    void ShowSprite(const std::vector<std::shared_ptr<engine::Sprite>>& list, int i);
    void Land();
};
