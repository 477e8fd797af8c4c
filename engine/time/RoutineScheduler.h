#pragma once
// Owns every running routine and resumes them at the loop's phases. Hosts are opaque keys (the scene
// passes its components); the scene stops a host's routines when the host's object is deactivated or
// destroyed, so the scheduler never touches a dead host.

#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

struct RoutineTask {
    std::uint64_t id = 0;
    const void* host = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    int frame = 0;
    long long fixedStep = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool failed = false;
    bool stopped = false;
    bool running = false;
    std::any keepAlive;  // a lambda whose captures the coroutine refers to
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; a routine that ends at once gives a handle that is not running.
    RoutineHandle Start(const void* host, Routine routine, std::any keepAlive = {});

    // Keeps the callable alive for the routine's life, then calls it to make the routine.
    template <typename F>
    RoutineHandle StartLambda(const void* host, F&& factory) {
        auto holder = std::make_shared<std::decay_t<F>>(std::forward<F>(factory));
        Routine routine = (*holder)();
        return Start(host, std::move(routine), std::any(std::move(holder)));
    }

    void Stop(RoutineHandle handle);
    void StopAll(const void* host);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const;
    bool HasRoutines(const void* host) const;

    // Loop phases.
    void ResumeFrame();
    void ResumeFixed();
    void ResumeEndOfFrame();

private:
    bool Ready(const RoutineTask& task, WaitKind phase) const;
    void ResumePhase(WaitKind phase);
    void Resume(RoutineTask& task);
    void Release(RoutineTask& task);
    void Reap();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<const void*, int> hostCounts_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
