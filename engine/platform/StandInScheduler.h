#pragma once
// Calls the stand-ins make later, on the main thread: an answer from the "network" or the "store" arrives
// a few frames after the request, never inside it. The engine ticks it once a frame.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class StandInScheduler {
public:
    static constexpr int kDefaultAnswerFrames = 6;

    // After the answer delay.
    static void Post(std::function<void()> fn);
    static void PostAfter(int frames, std::function<void()> fn);
    // Runs what became due; calls posted while running wait for a later tick.
    static void Tick();

    static void SetAnswerFrames(int frames);
    static int answerFrames();
    static std::size_t pendingCount();
    static void Reset();
};

}  // namespace engine
