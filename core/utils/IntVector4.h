#pragma once
// Four integers kept as floats; see IntVector2. The engine has no 4D vector type, so the float form is a
// plain array in x, y, z, w order.

#include <array>

struct IntVector4 {
    float fx = 0;
    float fy = 0;
    float fz = 0;
    float fw = 0;

    IntVector4() = default;
    IntVector4(float x, float y, float z, float w) : fx(x), fy(y), fz(z), fw(w) {}
    IntVector4(int x, int y, int z, int w)
        : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)), fw(static_cast<float>(w)) {}

    int x() const { return static_cast<int>(fx); }
    int y() const { return static_cast<int>(fy); }
    int z() const { return static_cast<int>(fz); }
    int w() const { return static_cast<int>(fw); }
    void SetX(int v) { fx = static_cast<float>(v); }
    void SetY(int v) { fy = static_cast<float>(v); }
    void SetZ(int v) { fz = static_cast<float>(v); }
    void SetW(int v) { fw = static_cast<float>(v); }

    static IntVector4 ParseVector4(const std::array<float, 4>& v) { return IntVector4(v[0], v[1], v[2], v[3]); }
    std::array<float, 4> ToVector4() const { return {fx, fy, fz, fw}; }

    bool operator==(const IntVector4&) const = default;
};
