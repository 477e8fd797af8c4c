/*
 * Checks that float colours may hold values outside 0 to 1 until clamping is asked for, and that
 * converting to bytes clamps, rounds and survives a round trip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Color.h"

using namespace engine;

TEST(Color, StoredUnclampedClampedOnlyOnRequest) {
    Color over = Color::LerpUnclamped(Color::black(), Color::white(), 1.5f);
    EXPECT_FLOAT_EQ(over.r, 1.5f);
    Color under{-0.25f, 2.0f, 0.5f, 1.25f};
    // Scaling by 1 would expose any hidden clamp in the arithmetic.
    EXPECT_EQ(under * 1.0f, under);
    EXPECT_EQ(under.Clamped(), Color(0, 1, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 1.5f), Color::white());  // Lerp clamps t
    // Alpha is blended like the other channels, from 0 to 1 here, hence 0.5.
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
}

TEST(Color, Color32ConversionClampsAndRounds) {
    struct Case {
        float in;
        int out;
    };
    // Scaled by 255, 0.5 is 127.5 and rounds up to 128, while the cases around it fall to either
    // side. NaN has to come out as 0.
    const Case cases[] = {{0.0f, 0},       {1.0f, 255},          {-0.5f, 0},           {7.0f, 255},
                          {0.5f, 128},     {127.49f / 255, 127}, {127.51f / 255, 128}, {1.0f / 255, 1},
                          {0.4f / 255, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        Color32 q = Color32::From({c.in, c.in, c.in, c.in});
        EXPECT_EQ(q, Color32(c.out, c.out, c.out, c.out)) << c.in;
    }
    // Every byte survives a round trip through floats.
    for (int v = 0; v < 256; ++v) {
        // The loop counter is an int because a byte could never reach 256 and end the loop.
        auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32::From(Color32(b, b, b, b).ToColor()), Color32(b, b, b, b)) << v;
    }
    EXPECT_EQ(Color32(255, 0, 51).ToColor(), Color(1, 0, 0.2f, 1));
}
