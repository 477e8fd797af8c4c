/*
 * Starts, resumes and frees routine tasks for hosts that serve only as keys. The three phase
 * methods share one pass, which tests each task with Ready and resumes its leaf. Finishing and
 * stopping only set flags; Reap frees the flagged tasks once no routine is on the stack, which
 * depth_ tells it. hostCounts_ holds the number of unreaped tasks per host, so a host without
 * routines is answered without a scan.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/time/TimeState.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const void* host, Routine routine, std::any keepAlive) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->host = host;
    task->root = std::move(routine);
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    task->keepAlive = std::move(keepAlive);
    // Stays valid if the routine starts others while it runs: the vector holds pointers, so its
    // growth does not move the task itself.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    ++hostCounts_[host];
    Resume(ref);
    // The id is copied before Reap, which may free a task that already ended in its first run.
    RoutineHandle handle{ref.id};
    Reap();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& task : tasks_) {
        if (task->id == handle.id) {
            // Only a flag, because a routine may stop itself and its frame must not be destroyed
            // while it runs.
            task->stopped = true;
            break;
        }
    }
    Reap();
}

void RoutineScheduler::StopAll(const void* host) {
    auto it = hostCounts_.find(host);
    if (it == hostCounts_.end() || it->second == 0) return;
    for (auto& task : tasks_)
        if (task->host == host) task->stopped = true;
    Reap();
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks_) task->stopped = true;
    Reap();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& task : tasks_)
        if (task->id == handle.id) return !task->finished && !task->stopped;
    return false;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished && !t->stopped; }));
}

bool RoutineScheduler::HasRoutines(const void* host) const {
    auto it = hostCounts_.find(host);
    return it != hostCounts_.end() && it->second > 0;
}

bool RoutineScheduler::Ready(const RoutineTask& task, WaitKind phase) const {
    const auto& times = detail::Times();
    switch (task.wait) {
        // A wait begun in frame 7 can end in the EndOfFrame phase of frame 7 itself, hence >=
        // here; the per-frame waits below need a later frame.
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && times.frameCount >= task.frame;
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && times.fixedStepCount > task.fixedStep;
        case WaitKind::None: return false;
        default: break;
    }
    if (phase != WaitKind::NextFrame || times.frameCount <= task.frame) return false;
    switch (task.wait) {
        case WaitKind::NextFrame: return true;
        // The small margin absorbs rounding: a wait due at 1.5 is not put off by a frame when time
        // reads 1.4999999999.
        case WaitKind::Seconds: return Time::timeAsDouble() + 1e-9 >= task.until;
        case WaitKind::RealSeconds: return Time::realtimeSinceStartupAsDouble() + 1e-9 >= task.until;
        case WaitKind::Until: return !task.predicate || task.predicate();
        case WaitKind::While: return !task.predicate || !task.predicate();
        default: return false;
    }
}

void RoutineScheduler::ResumeFrame() { ResumePhase(WaitKind::NextFrame); }
void RoutineScheduler::ResumeFixed() { ResumePhase(WaitKind::FixedUpdate); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(WaitKind::EndOfFrame); }

void RoutineScheduler::ResumePhase(WaitKind phase) {
    // Tasks are only appended while a phase runs (freeing waits for Reap), so indices stay valid. Routines
    // started during the pass, or resumed and waiting again, are past the snapshot or already visited.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.stopped || task.running || !Ready(task, phase)) continue;
        Resume(task);
    }
    Reap();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Cleared before the resume, as the routine may set its next wait during it. A task left at
    // None is never Ready.
    task.wait = WaitKind::None;
    task.predicate = nullptr;
    task.running = true;
    // A count and not a flag: a routine may start another, whose Resume nests in this one, and
    // Reap has to hold off until the outermost returns.
    ++depth_;
    task.leaf.resume();
    --depth_;
    task.running = false;
    if (task.failed) task.finished = true;
}

void RoutineScheduler::Release(RoutineTask& task) {
    auto it = hostCounts_.find(task.host);
    // Dropping the entry at zero keeps the map from growing with hosts that are gone.
    if (it != hostCounts_.end() && --it->second <= 0) hostCounts_.erase(it);
}

void RoutineScheduler::Reap() {
    if (depth_ > 0) return;  // never free a frame while a routine runs
    // Destroying a frame runs destructors that may start or stop routines; take the dead ones out first.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    for (auto& task : tasks_) {
        if ((task->finished || task->stopped) && !task->running) {
            Release(*task);
            dead.push_back(std::move(task));
        }
    }
    if (dead.empty()) return;
    std::erase_if(tasks_, [](const auto& t) { return !t; });
    // Raised so that a Start or Stop called from a destructor does not enter a second Reap while
    // this one is clearing; tasks flagged meanwhile go at the next Reap.
    ++depth_;
    dead.clear();
    --depth_;
}

}  // namespace engine
