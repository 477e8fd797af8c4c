#pragma once
// One balance on the weight layout: the beam and, per pan, a variant for one, two and three things
// (entry k shows k + 1 things).

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "games/math/weight/WeightType.h"

namespace engine {
class Sprite;
}  // namespace engine

class BalanceComponent;
class BalanceThing;

class BalanceWrap : public engine::Component {
    ENGINE_COMPONENT(BalanceWrap)

public:
    engine::Ref<BalanceComponent> balance;
    std::vector<engine::Ref<BalanceThing>> thing1s;
    std::vector<engine::Ref<BalanceThing>> thing2s;

    // Every variant hidden, then on each side the one for that many things with their pictures; the weight
    // goes to the beam.
    void SetData(const std::vector<std::shared_ptr<engine::Sprite>>& left,
                 const std::vector<std::shared_ptr<engine::Sprite>>& right, WeightType weight);

private:
    static void ShowSide(const std::vector<engine::Ref<BalanceThing>>& variants,
                         const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
};
