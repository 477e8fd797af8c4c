/*
 * Holds one process-wide record that callers fill through its public vectors and counters.
 */
#include "engine/platform/StandInRecord.h"

#include <algorithm>

namespace engine {

std::string IntentRecord::extra(std::string_view name) const {
    // A linear scan: where a name occurs twice, the first pair wins.
    for (const auto& [key, value] : extras) {
        if (key == name) return value;
    }
    return {};
}

StandInRecord& StandInRecord::Get() {
    static StandInRecord record;
    return record;
}

// Assigning a fresh record also resets the counters to 0.
void StandInRecord::Clear() { *this = StandInRecord{}; }

int StandInRecord::CountCalls(std::string_view prefix) const {
    return static_cast<int>(
        std::count_if(bridgeCalls.begin(), bridgeCalls.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
}

}  // namespace engine
