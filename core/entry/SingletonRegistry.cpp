#include "core/entry/SingletonRegistry.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void SingletonRegistry::Track(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::TrackAlways(std::function<void()> reset) {
    Track([reset] {
        reset();
        TrackAlways(reset);
    });
}

void SingletonRegistry::ResetForTests() {
    // A destructor may touch another singleton and so create it again; that one is tracked anew.
    std::vector<std::function<void()>> resets;
    resets.swap(Resets());
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
