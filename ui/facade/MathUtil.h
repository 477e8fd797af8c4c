#pragma once
// The facade's maths helper.

class MathUtil {
public:
    // start + (end - start) x step, the step clamped to 0..1.
    static float lerp(float start, float end, float step);
};
