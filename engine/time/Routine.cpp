/*
 * Passes control between nested coroutines and records what a routine waits for. The task's leaf
 * is the innermost coroutine, the one the scheduler resumes: awaiting a routine moves it down,
 * finishing moves it back up, and SetWait fills in the conditions that RoutineScheduler::Ready
 * tests later.
 */
#include "engine/time/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TimeState.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    RoutineTask* task = promise.task;
    // After a failure the parent is not continued: an exception in a nested routine ends the whole
    // chain, and the task is marked finished below.
    if (promise.continuation && task && !task->failed) {
        task->leaf = promise.continuation;
        return promise.continuation;
    }
    if (task) task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& inner = handle_.promise();
    inner.task = parent.promise().task;
    inner.continuation = parent;
    // Without this the next resume would hit the parent, which is still suspended in its co_await.
    if (inner.task) inner.task->leaf = handle_;
    return handle_;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogException(Concat("Routine: ", e.what()));
    } catch (...) {
        LogException("Routine: unknown exception");
    }
    if (task) task->failed = true;
}

namespace detail {

void SetWait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> predicate) {
    RoutineTask* task = h.promise().task;
    if (!task) {
        LogError("Routine: waited outside a scheduler; it will never resume");
        return;
    }
    const auto& times = Times();
    task->wait = kind;
    // Stamped now, so that a zero-second wait begun in frame 7 is ready in frame 8 at the
    // earliest.
    task->frame = times.frameCount;
    task->fixedStep = times.fixedStepCount;
    task->predicate = std::move(predicate);
    switch (kind) {
        case WaitKind::Seconds: task->until = Time::timeAsDouble() + amount; break;
        case WaitKind::RealSeconds: task->until = Time::realtimeSinceStartupAsDouble() + amount; break;
        default: task->until = 0.0; break;
    }
}

}  // namespace detail
}  // namespace engine
