#pragma once
// Fresh pools and singletons and a seeded generator for each test, and the checks every generator's
// questions share.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "games/math/common/CalGameData.h"

namespace math_test {

// Questions drawn per difficulty in the generator tables.
inline constexpr int kDraws = 10000;

class MathFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        engine::Random::InitState(26);
    }
    void TearDown() override { SingletonRegistry::ResetForTests(); }
};

// The choices hold no text twice and the right one at rightIndex.
inline void ExpectChoices(const CalGameData& q, const std::string& right, std::size_t count) {
    EXPECT_EQ(q.answers.size(), count);
    EXPECT_EQ(std::set<std::string>(q.answers.begin(), q.answers.end()).size(), q.answers.size()) << "a choice twice";
    ASSERT_GE(q.rightIndex, 0);
    ASSERT_LT(q.rightIndex, static_cast<int>(q.answers.size()));
    EXPECT_EQ(q.answers[static_cast<std::size_t>(q.rightIndex)], right);
}

// hits out of kDraws lies within tolerance of share.
inline void ExpectShare(int hits, double share, double tolerance, const std::string& what) {
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, share, tolerance) << what;
}

}  // namespace math_test
