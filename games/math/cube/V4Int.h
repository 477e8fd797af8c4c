#pragma once
// Four whole numbers, a value type for settings rows.

struct V4Int {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    constexpr bool operator==(const V4Int&) const = default;
};
