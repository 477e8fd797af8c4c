#pragma once
// A pair of integers kept as floats. The integer reads truncate toward zero; the float fields keep whatever
// was stored, fractions included. Integers beyond 2^24 in magnitude come back rounded to a float.

#include "engine/base/Vector2.h"

struct IntVector2 {
    float fx = 0;
    float fy = 0;

    IntVector2() = default;
    IntVector2(float x, float y) : fx(x), fy(y) {}
    IntVector2(int x, int y) : fx(static_cast<float>(x)), fy(static_cast<float>(y)) {}

    int x() const { return static_cast<int>(fx); }
    int y() const { return static_cast<int>(fy); }
    void SetX(int v) { fx = static_cast<float>(v); }
    void SetY(int v) { fy = static_cast<float>(v); }

    static IntVector2 ParseVector2(engine::Vector2 v) { return IntVector2(v.x, v.y); }
    engine::Vector2 ToVector2() const { return {fx, fy}; }

    bool operator==(const IntVector2&) const = default;
};
