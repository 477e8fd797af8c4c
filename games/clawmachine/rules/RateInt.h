#pragma once
// One weighted entry of a draw: an egg id in a machine's egg list, a group number in an egg's group list.

#include <vector>

struct RateInt {
    int num = 0;   // what is drawn
    int rate = 0;  // its weight
    int ext = 0;   // running sum of the weights up to and including this entry; filled at load, not in the JSON
};

// The JSON shapes that carry rate lists: an egg's `group` {"rate": [...]} and a machine's `eggs` {"eggs": [...]}.
struct RateGroup {
    std::vector<RateInt> rate;
};

struct DollMechineEggRate {
    std::vector<RateInt> eggs;
};
