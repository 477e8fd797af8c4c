/*
 * Carries three whole numbers in float fields, so that they pass to and from the engine's vector
 * without conversion, and truncates only when a component is read as an integer.
 */
#pragma once
// Three integers kept as floats; see IntVector2.

#include "engine/base/Vector3.h"

struct IntVector3 {
    float fx = 0;
    float fy = 0;
    float fz = 0;

    IntVector3() = default;
    IntVector3(float x, float y, float z) : fx(x), fy(y), fz(z) {}
    IntVector3(int x, int y, int z)
        : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)) {}

    int x() const { return static_cast<int>(fx); }
    int y() const { return static_cast<int>(fy); }
    int z() const { return static_cast<int>(fz); }
    void SetX(int v) { fx = static_cast<float>(v); }
    void SetY(int v) { fy = static_cast<float>(v); }
    void SetZ(int v) { fz = static_cast<float>(v); }

    static IntVector3 ParseVector3(engine::Vector3 v) { return IntVector3(v.x, v.y, v.z); }
    engine::Vector3 ToVector3() const { return {fx, fy, fz}; }

    // Compares the float fields, not the integer reads: 1.2 and 1.0 differ although x() gives 1
    // for both.
    bool operator==(const IntVector3&) const = default;
};
