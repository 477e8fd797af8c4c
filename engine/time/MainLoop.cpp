/*
 * Keeps hooks sorted by phase and order, and runs them frame by frame against the shared time
 * state. RunFrame samples the clock once, updates the times, then runs the phases, with fixed
 * steps catching up before Update.
 */
#include "engine/time/MainLoop.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/time/TimeState.h"

namespace engine {

MainLoop::MainLoop(const Clock& clock) : clock_(clock) {
    auto& t = detail::Times();
    int fps = t.targetFrameRate;
    float fixed = t.fixedDeltaTime;
    // Times start afresh with a new loop; only the frame rate and fixed step set earlier are kept.
    t = detail::TimeState{};
    t.targetFrameRate = fps;
    t.fixedDeltaTime = fixed;
    t.clock = &clock_;
    t.clockStart = clock_.Now();
    lastNow_ = t.clockStart;
}

MainLoop::~MainLoop() {
    auto& t = detail::Times();
    // A newer loop may have installed its own clock, which must stay.
    if (t.clock == &clock_) t.clock = nullptr;
}

int MainLoop::AddHook(LoopPhase phase, std::function<void()> hook, int order) {
    int id = nextId_++;
    Hook h{id, phase, order, std::move(hook)};
    // upper_bound places a hook after its equals, so hooks of the same phase and order run in the
    // order they were added.
    auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(pos, std::move(h));
    return id;
}

void MainLoop::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void MainLoop::RunPhase(LoopPhase phase) {
    // Copy: a hook may add or remove hooks.
    std::vector<std::function<void()>> due;
    for (const auto& h : hooks_)
        if (h.phase == phase) due.push_back(h.fn);
    // A hook removed during this pass still runs in it; one added waits for the phase's next run.
    for (auto& fn : due) fn();
}

void MainLoop::RunFrame() {
    auto& t = detail::Times();
    double now = clock_.Now();
    double raw = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    // Time beyond the maximum is dropped: with a maximum of 0.1, a 2 s stall advances 0.1 s.
    double unscaled = std::min(raw, static_cast<double>(t.maximumDeltaTime));

    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(unscaled);
    t.deltaTime = static_cast<float>(unscaled * t.timeScale);
    t.unscaledTime += unscaled;
    t.time += unscaled * t.timeScale;
    t.frameStartReal = now - t.clockStart;

    RunPhase(LoopPhase::Input);
    RunPhase(LoopPhase::FrameStart);
    // The epsilon keeps 1/60 s frames from losing a step to rounding (50 steps a second, not 49).
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
        // With a 0.02 step and 1/60 s frames, the first frame runs no step and the second runs
        // one.
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.inFixedStep = true;
        RunPhase(LoopPhase::FixedUpdate);
        RunPhase(LoopPhase::FixedRoutines);
        t.inFixedStep = false;
    }
    RunPhase(LoopPhase::Update);
    RunPhase(LoopPhase::Routines);
    RunPhase(LoopPhase::LateUpdate);
    RunPhase(LoopPhase::PreRender);
    RunPhase(LoopPhase::Render);
    RunPhase(LoopPhase::EndOfFrame);
    RunPhase(LoopPhase::Cleanup);
}

}  // namespace engine
