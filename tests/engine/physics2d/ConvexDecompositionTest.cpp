/*
 * Splits outlines into convex pieces and checks the count, corner limit, winding and total area of
 * what comes back. The expected area is that of the input outline, so gaps and lost corners show
 * up without fixing where the cuts fall.
 */
#include "engine/physics2d/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The sum is signed, so a piece wound clockwise lowers the total instead of being hidden by it.
float TotalArea(const std::vector<std::vector<Vector2>>& pieces) {
    float a = 0;
    for (const auto& p : pieces) a += ConvexDecomposition::SignedArea(p);
    return a;
}

// Corners run counter-clockwise from (radius, 0); four corners at radius 1 give (1,0), (0,1),
// (-1,0), (0,-1).
std::vector<Vector2> RegularPolygon(int corners, float radius) {
    std::vector<Vector2> out;
    for (int i = 0; i < corners; ++i) {
        float t = 2 * Mathf::PI * i / corners;
        out.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return out;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverThePolygon) {
    struct Case {
        const char* name;
        std::vector<Vector2> polygon;
        std::size_t minPieces, maxPieces;
    };
    std::vector<Vector2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same corners reversed: the signed area turns from 3 to -3, which is why the check below
    // takes fabs.
    std::vector<Vector2> clockwiseL(lShape.rbegin(), lShape.rend());
    std::vector<Vector2> cup{{0, 0}, {3, 0}, {3, 3}, {2.5f, 3}, {2.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 3}, {0, 3}};
    // An egg outline with a dent, as drawn around a sprite.
    std::vector<Vector2> dented = RegularPolygon(20, 1);
    // Corner 5 sits at 90 degrees, so it moves from (0, 1) to (0, 0.4) and becomes a concave
    // corner.
    dented[5] = dented[5] * 0.4f;
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"L", lShape, 2, 2},
        {"clockwise L", clockwiseL, 2, 2},
        {"cup", cup, 3, 4},
        {"12-gon", RegularPolygon(12, 1), 2, 2},
        {"dented 20-gon", dented, 3, 6},
    };
    for (const auto& c : cases) {
        auto pieces = ConvexDecomposition::Split(c.polygon);
        EXPECT_GE(pieces.size(), c.minPieces) << c.name;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
        for (const auto& p : pieces) {
            // Convex outlines are cut too when they exceed eight corners: one cut adds two, so a
            // 12-gon can become 7 + 7.
            EXPECT_LE(p.size(), 8u) << c.name;
            EXPECT_TRUE(ConvexDecomposition::IsConvex(p)) << c.name;
            EXPECT_GT(ConvexDecomposition::SignedArea(p), 0) << c.name << ": pieces wind counter-clockwise";
        }
        EXPECT_NEAR(TotalArea(pieces), std::fabs(ConvexDecomposition::SignedArea(c.polygon)), 1e-4) << c.name;
    }
}

TEST(ConvexDecomposition, DegenerateOutlinesGiveNoPieces) {
    EXPECT_TRUE(ConvexDecomposition::Split({}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(ConvexDecomposition::Split({{0, 0}, {0, 0}, {0, 0}}).empty());
}

}  // namespace
