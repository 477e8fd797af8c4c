#pragma once
// The weight level file: its bands in order; a band's number is its position.

#include <vector>

#include "games/math/weight/WeightLvlData.h"

struct WeightGameLvls {
    std::vector<WeightLvlDataPtr> lvls;
};
