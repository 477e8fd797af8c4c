/*
 * A second thread waits on a condition variable for either the limit or the destructor's signal,
 * and ends the process if the limit comes first.
 */
#include "engine/testing/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace engine::testing {

Watchdog::Watchdog(std::string what, std::chrono::milliseconds limit) {
    thread_ = std::thread([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        // Returns done_, so a disarm that came before the wait began also counts.
        if (disarmed_.wait_for(lock, limit, [this] { return done_; })) return;
        std::fprintf(stderr, "watchdog: %s still running after %lld ms; ending the test\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // The hung thread cannot be joined or unwound; leave without running destructors.
        std::_Exit(EXIT_FAILURE);
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    // Wakes the thread at once; otherwise join would wait out the limit.
    disarmed_.notify_one();
    thread_.join();
}

}  // namespace engine::testing
