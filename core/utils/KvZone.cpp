/*
 * Keeps a closed integer range in order by sending each change through the two-integer SetZone,
 * which sorts the ends.
 */
#include "core/utils/KvZone.h"

#include <algorithm>

KvZone::KvZone(int min, int max) { SetZone(min, max); }

void KvZone::SetZone(int min, int max) { zone_ = IntVector2(std::min(min, max), std::max(min, max)); }

// On 1..5, SetMin(8) sorts 8 and 5 and leaves 5..8.
void KvZone::SetMin(int v) { SetZone(v, Max()); }

void KvZone::SetMax(int v) { SetZone(Min(), v); }

void KvZone::SetZone(IntVector2 zone) { SetZone(zone.x(), zone.y()); }

bool KvZone::IsInZone(int num) const { return Min() <= num && num <= Max(); }

bool KvZone::IsInZone(int num, int min, int max) {
    if (min > max) std::swap(min, max);
    return min <= num && num <= max;
}
