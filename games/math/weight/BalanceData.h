#pragma once
// One balance of a weight puzzle: the ids of the things on each pan and which side is heavier.

#include <memory>
#include <vector>

#include "games/math/weight/WeightType.h"

struct BalanceData {
    std::vector<int> left{1};
    std::vector<int> right{2};
    WeightType weight = WeightType::Left;
};

using BalanceDataPtr = std::shared_ptr<BalanceData>;
