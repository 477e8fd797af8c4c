#pragma once
// A seeded monkey for the whole app: every 6 to 60 frames one action, drawn from its own generator, sent as a
// finger or the back key through the real event system. Half the actions tap something that takes taps and
// is not covered there; the rest are random points, drags (free or along a scroll list), holds of 0.3 to 3 s
// and back keys. While the picture puzzle is on top it mostly makes right swaps, read from the tiles, so
// pictures get solved. The same seed on the same app gives the same actions; the last 200 are kept for the
// failure report.

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"

namespace engine {
class GameObject;
}

class Monkey {
public:
    static constexpr std::size_t kHistory = 200;

    explicit Monkey(std::uint32_t seed) : rng_(seed) {}

    // Frames to wait before the next action.
    int NextPause() { return Between(6, 60); }
    // One action on the app in the harness (frame: for the record); steps the frames the gesture takes.
    void Act(engine::testing::Harness& harness, long frame);

    // Escape helpers, also noted: the right-hand button of the top box, a hold on the child lock.
    static bool AnswerTopBoxRight(engine::testing::Harness& harness);
    static bool HoldChildLock(engine::testing::Harness& harness, double seconds);

    void Note(std::string what);
    const std::deque<std::string>& history() const { return history_; }

    // Objects that take taps, are active, and are what a finger at their centre hits (or an ancestor of it).
    static std::vector<engine::GameObject*> Reachable(engine::testing::Harness& harness);

private:
    int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    double Fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    engine::Vector2 RandomPoint();

    void TapSomething(engine::testing::Harness& harness, engine::testing::UiDriver& ui);
    void TapPoint(engine::testing::UiDriver& ui);
    void Drag(engine::testing::Harness& harness, engine::testing::UiDriver& ui);
    void Hold(engine::testing::Harness& harness, engine::testing::UiDriver& ui);
    // True when the puzzle was on top and a right swap was made.
    bool RightSwap(engine::testing::UiDriver& ui);

    std::mt19937 rng_;
    std::deque<std::string> history_;
    long frame_ = 0;
};
