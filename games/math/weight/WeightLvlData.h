#pragma once
// One level band of the weight game: its puzzles.

#include <memory>
#include <vector>

#include "games/math/weight/WeightLvlUnitData.h"

struct WeightLvlData {
    std::vector<WeightLvlUnitDataPtr> balances;
};

using WeightLvlDataPtr = std::shared_ptr<WeightLvlData>;
