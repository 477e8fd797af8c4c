#pragma once
// The weight view ("gameWeight"): one to three balances with pictures of things on their pans and the things
// as picture answers. Each question shuffles the pictures, so an id shows the same picture on the balances
// and the buttons within a question and another one in the next.

#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "games/math/view/BaseGameUI.h"
#include "games/math/weight/WeightQuesionMgr.h"

namespace engine {
class Sprite;
}  // namespace engine

class BalanceWrap;

class WeightGameUI : public BaseGameUI {
    ENGINE_COMPONENT(WeightGameUI)

public:
    engine::Ref<engine::Transform> balancePar;
    engine::Ref<engine::GameObject> balanceSrc;
    engine::Vector3 posOne;
    std::vector<engine::Vector3> posTwo;
    std::vector<engine::Vector3> posThree;
    // For one, two and three balances.
    std::vector<float> scales;
    // The pictures of things; an id is an index into them.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    std::vector<engine::Ref<BalanceWrap>> wraps;
    WeightQuesionMgr::Balances data;

    // The picture of an answer's id; none for an answer that is not an id of a picture.
    std::shared_ptr<engine::Sprite> IconOf(const std::string& answer) const;

protected:
    void DoAwake() override;
    void doSetData() override;
    void _setQuesion(const CalGameDataPtr& data) override;

private:
    void ShowBalances();
    bool loggedEmpty_ = false;
};
