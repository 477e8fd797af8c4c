#pragma once
// A closed integer range min..max; every setter keeps min <= max.

#include "core/utils/IntVector2.h"

class KvZone {
public:
    KvZone(int min, int max);

    int Min() const { return zone_.x(); }
    int Max() const { return zone_.y(); }
    // A minimum above the maximum becomes the maximum, and the old maximum the minimum.
    void SetMin(int v);
    // The mirror of SetMin.
    void SetMax(int v);
    const IntVector2& zone() const { return zone_; }
    // Both components truncated, then ordered.
    void SetZone(IntVector2 zone);
    void SetZone(int min, int max);

    // Both ends included.
    bool IsInZone(int num) const;
    static bool IsInZone(int num, int min, int max);

private:
    IntVector2 zone_;
};
