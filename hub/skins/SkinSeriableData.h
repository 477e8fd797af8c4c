#pragma once
// The saved skin unlocks: JSON {"unlockSkin": [keys...]}, members in declaration order.

#include <string>
#include <vector>

struct SkinSeriableData {
    std::vector<std::string> unlockSkin;
};
