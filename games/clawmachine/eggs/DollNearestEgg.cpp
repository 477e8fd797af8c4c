/*
 * Picks the closest egg within a radius in a single linear pass over the candidates.
 */
#include "games/clawmachine/eggs/DollNearestEgg.h"

#include <cmath>

std::optional<std::size_t> DollNearestEgg::Find(const DollEggPoint& grabPoint, const std::vector<DollEggPoint>& eggs,
                                                float checkDis) {
    std::optional<std::size_t> best;
    float bestDistance = 0;
    for (std::size_t i = 0; i < eggs.size(); ++i) {
        float dx = eggs[i].x - grabPoint.x;
        float dy = eggs[i].y - grabPoint.y;
        float dz = eggs[i].z - grabPoint.z;
        float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // An egg exactly at checkDis still counts; a negative radius matches nothing.
        if (d > checkDis) continue;
        // bestDistance means nothing until best is set, so the empty test comes first.
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}
