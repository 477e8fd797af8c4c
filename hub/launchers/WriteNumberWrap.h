#pragma once
// Number writing: the numbers of word group (7, 1), then tracing the picked one three times, then
// the result window.

class WriteNumberWrap {
public:
    static void Jump(int lvl);
    // The word group of the numbers.
    static constexpr int kNumberType = 7;
    static constexpr int kNumberSmallType = 1;
};
