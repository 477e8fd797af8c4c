#pragma once
// One weight puzzle: its balances and the id of the thing that is the right answer.

#include <memory>
#include <vector>

#include "games/math/weight/BalanceData.h"

struct WeightLvlUnitData {
    int weight = 0;
    std::vector<BalanceDataPtr> list{std::make_shared<BalanceData>()};
};

using WeightLvlUnitDataPtr = std::shared_ptr<WeightLvlUnitData>;
