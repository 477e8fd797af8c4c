#pragma once
// The egg the claw takes: the nearest within the grab radius of the grab point (3D distance in the spawner's
// local space), in list order with strict comparison, so of two eggs at the same distance the earlier wins.

#include <cstddef>
#include <optional>
#include <vector>

struct DollEggPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

class DollNearestEgg {
public:
    // The index in eggs of the egg to take, or none when no egg lies within checkDis.
    static std::optional<std::size_t> Find(const DollEggPoint& grabPoint, const std::vector<DollEggPoint>& eggs,
                                           float checkDis);
};
