// The sheet packer's sizes: the width a power of two, the height cut to the used rows with the free ring
// below them and rounded up to four, never taller than the power of two the rectangles were packed on.

#include <gtest/gtest.h>

#include "Packer.h"

namespace content_test {
namespace {

using sheetpack::Packer;
using sheetpack::Placement;
using sheetpack::Size;

TEST(SheetPacker, CutsTheHeightToTheUsedRows) {
    struct Case {
        const char* what;
        std::vector<Size> sizes;
        int maxSize, sheetW, sheetH;
    };
    const Case cases[] = {
        {"free ring kept, then a multiple of 4", {{10, 10}}, 64, 16, 12},
        {"a rectangle down to the edge keeps the power of two", {{16, 16}}, 64, 16, 16},
        {"a wide strip", {{40, 8}}, 64, 64, 12},
        {"rows of a second shelf count", {{30, 30}, {30, 30}, {30, 9}}, 64, 64, 44},
    };
    for (const Case& c : cases) {
        std::vector<Placement> places;
        int w = 0, h = 0;
        ASSERT_TRUE(Packer::Pack(c.sizes, 2, c.maxSize, places, w, h)) << c.what;
        EXPECT_EQ(w, c.sheetW) << c.what;
        EXPECT_EQ(h, c.sheetH) << c.what;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_LE(places[i].x + c.sizes[i].w, w) << c.what;
            EXPECT_LE(places[i].y + c.sizes[i].h, h) << c.what;
        }
    }
}

TEST(SheetPacker, FailsWhenNothingUpToTheLimitHolds) {
    std::vector<Placement> places;
    int w = 0, h = 0;
    EXPECT_FALSE(Packer::Pack({{40, 70}}, 2, 64, places, w, h));
}

}  // namespace
}  // namespace content_test
