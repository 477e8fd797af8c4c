#pragma once
// One frame of the engine, in this order:
//   Input → FrameStart → (FixedUpdate, FixedRoutines) × n → Update → Routines → LateUpdate → PreRender →
//   Render → EndOfFrame → Cleanup
// n fixed steps catch fixed time up with scaled time; a frame longer than Time::maximumDeltaTime() is counted
// as that long, so a stall never turns into a burst of catch-up steps. Modules add their work as hooks.

#include <functional>
#include <vector>

namespace engine {

class Clock;

enum class LoopPhase { Input, FrameStart, FixedUpdate, FixedRoutines, Update, Routines, LateUpdate, PreRender,
                       Render, EndOfFrame, Cleanup };

class MainLoop {
public:
    // Resets the frame counters and time; the clock must outlive the loop.
    explicit MainLoop(const Clock& clock);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Hooks of one phase run by ascending order, then in the order added. Returns an id for RemoveHook.
    int AddHook(LoopPhase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(int id);

    void RunFrame();

private:
    struct Hook {
        int id;
        LoopPhase phase;
        int order;
        std::function<void()> fn;
    };
    void RunPhase(LoopPhase phase);

    const Clock& clock_;
    std::vector<Hook> hooks_;
    int nextId_ = 1;
    double lastNow_ = 0.0;
};

}  // namespace engine
