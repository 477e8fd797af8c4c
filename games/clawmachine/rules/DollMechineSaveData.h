#pragma once
// The saved state of one machine: the eggs lying in it and the time of its last refill. Stored as JSON under
// "DOLL_MECHINE_DATA_" + machine id (see DollJson for the text).

#include <cstdint>
#include <optional>
#include <vector>

struct DollMechineEggData {
    struct Pos {
        float x = 0;
        float y = 0;
        bool operator==(const Pos&) const = default;
    };

    int eggId = 0;
    Pos pos;      // local position inside the machine's egg area
    int rot = 0;  // rotation about the screen axis, whole degrees truncated toward zero

    bool operator==(const DollMechineEggData&) const = default;
};

struct DollMechineSaveData {
    std::optional<std::vector<DollMechineEggData>> eggs;  // absent until the first save
    // Device-clock time of the last refill in whole seconds since 0001-01-01 (UtilsTime::GetNowSecond); 0 for a
    // machine never filled.
    std::int64_t prevTime = 0;

    bool operator==(const DollMechineSaveData&) const = default;
};
