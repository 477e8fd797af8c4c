#pragma once
// Where a refill puts its eggs in the spawner's local space: a grid of columns spaceX apart, centred on x = 0,
// filled from the bottom row upward, left to right, each egg moved by a jitter the caller draws from
// [-randOffset, randOffset). A 1080-unit zone with the default spacing has 5 columns, centred by 340.
//   cols = (2 x int(w/2 - spaceX/2)) / spaceX      half = int(spaceX x (cols - 1) / 2)
// A zone narrower than one column (or a spacing of 0 or less) gets one column; fellBack() says so.

struct DollEggGridPoint {
    float x = 0;
    float y = 0;
};

class DollEggGrid {
public:
    static constexpr int kSpaceX = 170;
    static constexpr int kSpaceY = 200;
    static constexpr int kRandOffset = 30;

    explicit DollEggGrid(float zoneWidth, int spaceX = kSpaceX, int spaceY = kSpaceY);

    int columns() const { return columns_; }
    int half() const { return half_; }
    bool fellBack() const { return fellBack_; }

    // Egg index (0-based) with its jitter: (rx + spaceX x col - half, ry + spaceY x row).
    DollEggGridPoint Position(int index, int rx, int ry) const;

private:
    int spaceX_;
    int spaceY_;
    int columns_ = 1;
    int half_ = 0;
    bool fellBack_ = false;
};
