/*
 * Holds calls back until a later frame. Posting stamps each call with a due frame and a running
 * number, and Tick advances the frame, takes out what is due and runs it. The state is one static
 * without a lock.
 */
#include "engine/platform/StandInScheduler.h"

#include <algorithm>

namespace engine {
namespace {

struct Pending {
    std::uint64_t due;
    std::uint64_t order;
    std::function<void()> fn;
};

struct State {
    std::uint64_t frame = 0;
    std::uint64_t nextOrder = 0;
    int answerFrames = StandInScheduler::kDefaultAnswerFrames;
    std::vector<Pending> pending;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void StandInScheduler::Post(std::function<void()> fn) { PostAfter(S().answerFrames, std::move(fn)); }

void StandInScheduler::PostAfter(int frames, std::function<void()> fn) {
    auto& s = S();
    // A delay below 1 counts as 1, so a call never runs in the tick it was posted from. At frame
    // 10, a delay of 0 gives due 11.
    s.pending.push_back({s.frame + static_cast<std::uint64_t>(std::max(1, frames)), s.nextOrder++, std::move(fn)});
}

void StandInScheduler::Tick() {
    auto& s = S();
    ++s.frame;
    // Due calls leave the list before any runs, so a call may post or Reset without upsetting this
    // loop.
    std::vector<Pending> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->due <= s.frame) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Calls due together run in the order they were posted.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
    for (auto& p : due) p.fn();
}

void StandInScheduler::SetAnswerFrames(int frames) { S().answerFrames = std::max(1, frames); }
int StandInScheduler::answerFrames() { return S().answerFrames; }
std::size_t StandInScheduler::pendingCount() { return S().pending.size(); }
void StandInScheduler::Reset() { S() = State{}; }

}  // namespace engine
