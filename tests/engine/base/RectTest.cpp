/*
 * Pins the area rules of Rect: which edges count as inside, how a negative size is read, and when
 * two rects overlap.
 */
#include <gtest/gtest.h>

#include "engine/base/Rect.h"

using namespace engine;

TEST(Rect, ContainsLowerEdgesNotUpper) {
    const Rect r{10, 20, 30, 40};  // x 10..40, y 20..60
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The upper edges are exclusive: {40, 30} fails because x must stay below 10 + 30, while {10,
    // 20} lies on both lower edges and passes.
    const Case cases[] = {
        {{10, 20}, true},  {{25, 40}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},    {{40, 60}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    EXPECT_FALSE(Rect(5, 5, 0, 0).Contains({5, 5}));  // an empty rect holds nothing
}

TEST(Rect, NegativeSizeMeansTheSameArea) {
    // Runs back from the far corner: 40 - 30 = 10 and 60 - 40 = 20, so its min is plain's origin.
    const Rect flipped{40, 60, -30, -40};
    const Rect plain{10, 20, 30, 40};
    EXPECT_EQ(flipped.min(), plain.min());
    EXPECT_EQ(flipped.max(), plain.max());
    EXPECT_EQ(flipped.center(), plain.center());
    for (Vector2 p : {Vector2{10, 20}, Vector2{25, 40}, Vector2{40, 60}, Vector2{5, 30}}) {
        EXPECT_EQ(flipped.Contains(p), plain.Contains(p)) << p;
    }
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), plain);
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Touching is not overlapping: {10, 0, 5, 5} starts where r ends. {15, 5, -10, 2} covers x
    // 5..15, so it reaches into r.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},  {{2, 2, 2, 2}, true},    {{-5, -5, 30, 30}, true},
        {{10, 0, 5, 5}, false},  {{0, 10, 5, 5}, false},  {{-5, 0, 5, 5}, false},
        {{20, 20, 1, 1}, false}, {{15, 5, -10, 2}, true}, {{9.9f, 9.9f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
    }
}
