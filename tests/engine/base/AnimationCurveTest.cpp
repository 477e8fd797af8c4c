/*
 * Pins down how a keyed curve stores its keys and what it evaluates to between, on and beyond
 * them. Keys are given as time, value, in tangent and out tangent; the tests build small curves
 * and compare against values that can be worked out by hand. Wrap modes are set separately for
 * times before the first key and after the last. Rejected keys are checked through the log, using
 * a helper that collects errors while console output is silenced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Reduces a curve to its key times, so order and dropped keys show in one comparison.
std::vector<float> Times(const AnimationCurve& c) {
    std::vector<float> out;
    for (const Keyframe& k : c.keys()) out.push_back(k.time);
    return out;
}

// Counts errors logged while it lives, printing none.
class ErrorCounter {
 public:
    // The old level is saved before it is changed. Hooks must still be called at the silent level,
    // or the counts would stay at zero.
    ErrorCounter() : level_(GetLogLevel()) {
        SetLogLevel(LogLevel::Silent);
        hook_ = AddLogHook([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error) messages.emplace_back(message);
        });
    }
    ~ErrorCounter() {
        // The hook captures `this`, so it must not outlive the object.
        RemoveLogHook(hook_);
        SetLogLevel(level_);
    }
    std::vector<std::string> messages;

 private:
    LogLevel level_;
    int hook_ = 0;
};

}  // namespace

TEST(AnimationCurve, EmptyAndSingleKey) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

    AnimationCurve one{Keyframe{2.0f, 7.0f, 3.0f, 3.0f}};
    // A single key spans no time, so looping over it has no period to divide by; the key's value
    // is expected everywhere.
    one.SetPreWrapMode(WrapMode::Loop);
    one.SetPostWrapMode(WrapMode::PingPong);
    for (float t : {-5.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve c{{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}};
    EXPECT_EQ(Times(c), (std::vector<float>{0, 1, 2}));
    // AddKey returns the index where the key landed: 1.5 goes between 1 and 2, so 2.
    EXPECT_EQ(c.AddKey(1.5f, 15.0f), 2);
    EXPECT_EQ(c.AddKey(-1.0f, -10.0f), 0);
    EXPECT_EQ(c.AddKey(Keyframe{5.0f, 50.0f, 1.0f, 2.0f}), 5);
    EXPECT_EQ(Times(c), (std::vector<float>{-1, 0, 1, 1.5f, 2, 5}));
    EXPECT_EQ(c.keys()[5].outTangent, 2.0f);
    // The key added at index 2 now sits at 3, because the one at -1 was inserted before it.
    // Indexes hold only until the next insertion in front.
    EXPECT_EQ(c.keys()[3].value, 15.0f);

    ErrorCounter errors;
    // A NaN time has no place in the order, so the key is refused with -1 and the curve stays as
    // it was.
    EXPECT_EQ(c.AddKey(std::nanf(""), 1.0f), -1);
    EXPECT_EQ(c.keys().size(), 6u);
    AnimationCurve dropped{{0.0f, 1.0f}, {kInf, 2.0f}, {1.0f, 3.0f}};
    EXPECT_EQ(Times(dropped), (std::vector<float>{0, 1}));
    // One error came from AddKey and one from the constructor, which drops the infinite key but
    // keeps its neighbours.
    ASSERT_EQ(errors.messages.size(), 2u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (const std::string& m : errors.messages) EXPECT_EQ(m.rfind("AnimationCurve: ", 0), 0u) << m;
}

TEST(AnimationCurve, HermiteSegmentsHitKeysAndFollowTangents) {
    // Midpoint of a Hermite segment: (v0 + v1) / 2 + dt * (out0 - in1) / 8.
    AnimationCurve c{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, -1.0f, 0.0f}, {3.0f, 4.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 0.0f);
    // With values 0 and 1, a span of 2, and tangents 2 out and -1 in, this is 0.5 + 2 * 3 / 8 =
    // 1.25.
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 0.5f + 2.0f * 3.0f / 8.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.5f), 2.5f);  // flat tangents: symmetric ease
    EXPECT_FLOAT_EQ(c.Evaluate(3.0f), 4.0f);
    // Slope just after the first key follows its out tangent.
    EXPECT_NEAR((c.Evaluate(1e-3f) - c.Evaluate(0.0f)) / 1e-3f, 2.0f, 1e-2f);

    AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    for (float s : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(line.Evaluate(1.0f + 2.0f * s), 10.0f + 10.0f * s, 1e-4f) << s;
        EXPECT_NEAR(ease.Evaluate(s), s * s * (3.0f - 2.0f * s), 1e-6f) << s;  // smoothstep
    }
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    // An infinite tangent on either side of a segment, whatever its sign, holds the left key's
    // value until the right key's time. The first segment steps because of its out tangent, the
    // second because of the in tangent at time 2.
    AnimationCurve c{{0.0f, 0.0f, 0.0f, kInf}, {1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, -kInf, 0.0f}, {3.0f, 5.0f}};
    struct Case {
        float t, v;
    };
    for (Case k : {Case{0.0f, 0.0f}, Case{0.99f, 0.0f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{1.999f, 1.0f},
                   Case{2.0f, 2.0f}, Case{3.0f, 5.0f}}) {
        EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << k.t;
    }
    EXPECT_GT(c.Evaluate(2.5f), 2.0f);  // the last segment is smooth again

    // Two keys at one time jump: the later one holds from that time on.
    AnimationCurve jump = AnimationCurve::Linear(1.0f, 0.0f, 1.0f, 9.0f);
    EXPECT_EQ(jump.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(jump.Evaluate(1.0f), 9.0f);
    EXPECT_EQ(jump.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    // Runs from time 1 to 3, value = time - 1.
    struct Case {
        WrapMode mode;
        float t, v;
    };
    // Times fold around the start, 1, with length 2. Loop at 6.25: 5.25 past the start, less two
    // lengths, gives 1.25. PingPong repeats every 4: at 5.5 it is 4.5 past the start, which folds
    // to 0.5.
    const Case after[] = {
        {WrapMode::Clamp, 3.5f, 2.0f},    {WrapMode::Clamp, 100.0f, 2.0f},  {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, 6.25f, 1.25f},   {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 5.5f, 0.5f},
        {WrapMode::PingPong, 7.0f, 2.0f},
    };
    // Negative offsets must fold upwards: Loop at 0.5 is -0.5 from the start, which becomes 1.5,
    // not -0.5.
    const Case before[] = {
        {WrapMode::Clamp, 0.5f, 0.0f}, {WrapMode::Clamp, -50.0f, 0.0f},  {WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::Loop, -2.0f, 1.0f}, {WrapMode::PingPong, 0.5f, 0.5f}, {WrapMode::PingPong, -1.5f, 1.5f},
    };
    for (const Case& c : after) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.t), c.v, 1e-5f) << "post " << int(c.mode) << " t " << c.t;
        // Time 0 lies before the keys, so this shows that the post mode leaves the other side at
        // its clamped default.
        EXPECT_NEAR(curve.Evaluate(0.0f), 0.0f, 1e-5f) << "pre stays clamped";
    }
    for (const Case& c : before) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
        curve.SetPreWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.t), c.v, 1e-5f) << "pre " << int(c.mode) << " t " << c.t;
        EXPECT_NEAR(curve.Evaluate(4.0f), 2.0f, 1e-5f) << "post stays clamped";
    }
}

TEST(AnimationCurve, NonFiniteTimeGivesAnEndValueNotACrash) {
    AnimationCurve c = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    // Wrapping modes are set so that a non-finite time would reach the folding arithmetic if it
    // were not caught first.
    c.SetPreWrapMode(WrapMode::Loop);
    c.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_EQ(c.Evaluate(std::nanf("")), 1.0f);
    // Even positive infinity gives the first key's value, 1, rather than the last one's, 2.
    EXPECT_EQ(c.Evaluate(kInf), 1.0f);
    EXPECT_EQ(c.Evaluate(-kInf), 1.0f);
}
