#pragma once
// The outline of a picture as connect-the-dots points: the outer edge of its largest shape, simplified to
// its corners, spread apart and ordered clockwise from the top.

#include <cstddef>
#include <vector>

#include "../sheetpack/Image.h"

namespace linktrace {

struct Point {
    float x = 0;
    float y = 0;
};

struct OutlineRules {
    int minDots = 8;
    int maxDots = 20;
    float minSpacing = 60;
};

class Outline {
public:
    // Pixels of the picture's edge in order, in image coordinates (y down); empty for a blank picture.
    static std::vector<Point> TraceEdge(const sheetpack::Image& image);
    // The dots for an edge in placement coordinates (centre origin, y up), clockwise from the topmost; empty
    // when the rules cannot be met.
    static std::vector<Point> Dots(const std::vector<Point>& edge, int width, int height, const OutlineRules& rules);
};

}  // namespace linktrace
