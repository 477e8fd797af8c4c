/*
 * Checks where eggs are laid out in the machine and which egg the claw takes. The grid derives its
 * columns from the zone width and spacing, then turns an egg's index into a position with jitter
 * added. The search returns the index of the closest egg within a radius, or nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/clawmachine/eggs/DollEggGrid.h"
#include "games/clawmachine/eggs/DollNearestEgg.h"

namespace {

TEST(DollEggGridTest, ColumnsAndCentre) {
    struct Case {
        float width;
        int spaceX;
        int columns;
        int half;
        bool fellBack;
    };
    // For width 1000, int(500 - 85) = 415 and 830 / 170 gives 4 columns; half is the distance from
    // the centre to an outer column, 3 * 170 / 2 = 255. At width 339 the division gives 0 columns,
    // hence the fallback to one.
    const Case cases[] = {
        {1080, 170, 5, 340, false},                              // int(540 - 85) = 455; 910 / 170 = 5
        {1000, 170, 4, 255, false}, {1080, 171, 5, 342, false},  // spaceX / 2 is a whole division
        {340, 170, 1, 0, false},                                 // the narrowest zone with a column of its own
        {339, 170, 1, 0, true},                                  // narrower: one column, and the caller logs it
        {0, 170, 1, 0, true},       {1080, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        DollEggGrid grid(c.width, c.spaceX);
        EXPECT_EQ(grid.columns(), c.columns) << c.width << " / " << c.spaceX;
        EXPECT_EQ(grid.half(), c.half) << c.width << " / " << c.spaceX;
        EXPECT_EQ(grid.fellBack(), c.fellBack) << c.width << " / " << c.spaceX;
    }
}

TEST(DollEggGridTest, TwelveEggsFillFromTheBottomRowLeftToRight) {
    DollEggGrid grid(1080);
    std::string rows;
    for (int i = 0; i < 12; ++i) {
        DollEggGridPoint p = grid.Position(i, 0, 0);
        rows += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) +
                (i % 5 == 4 ? "\n" : " ");
    }
    EXPECT_EQ(rows,
              "-340,0 -170,0 0,0 170,0 340,0\n"
              "-340,200 -170,200 0,200 170,200 340,200\n"
              "-340,400 -170,400 ");
    // Index 7 is column 2 of row 1, at (0, 200) before the jitter is added.
    DollEggGridPoint jittered = grid.Position(7, -30, 29);
    EXPECT_FLOAT_EQ(jittered.x, -30);
    EXPECT_FLOAT_EQ(jittered.y, 229);

    // In the one-column fallback each egg gets its own row, so index 3 sits at 3 * 200.
    DollEggGrid narrow(100);
    EXPECT_FLOAT_EQ(narrow.Position(3, 0, 0).x, 0);
    EXPECT_FLOAT_EQ(narrow.Position(3, 0, 0).y, 600);
}

TEST(DollNearestEggTest, NearestWithinTheRadiusEarlierOnTies) {
    struct Case {
        const char* what;
        std::vector<DollEggPoint> eggs;
        // An index into eggs. Index 0 is a valid catch, so test for a value rather than for
        // non-zero.
        std::optional<std::size_t> taken;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"all beyond 150", {{151, 0, 0}, {0, -160, 0}}, std::nullopt},
        {"exactly 150 counts", {{0, 150, 0}}, 0},
        {"the nearest", {{100, 0, 0}, {0, 40, 0}, {-60, 0, 0}}, 1},
        {"a tie goes to the earlier", {{-30, 40, 0}, {50, 0, 0}, {0, -50, 0}}, 0},
        {"depth counts", {{0, 10, 149}, {0, 0, 200}, {0, 100, 0}}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(DollNearestEgg::Find({0, 0, 0}, c.eggs, 150), c.taken) << c.what;
    // Distances are measured from the claw, not the origin: about 22 to the second egg and 707 to
    // the first.
    EXPECT_EQ(DollNearestEgg::Find({500, 500, 0}, {{0, 0, 0}, {490, 480, 0}}, 150), 1u);
}

}  // namespace
