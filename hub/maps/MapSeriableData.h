#pragma once
// The saved map unlocks: JSON {"unlockMap": [ids...]}, members in declaration order.

#include <vector>

struct MapSeriableData {
    std::vector<int> unlockMap;
};
