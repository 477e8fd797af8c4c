#pragma once
// The slots a game's launch goes through, so a catalogue row is shown only once its game can open: a row
// whose game has a missing slot would open nothing when tapped.

#include <string_view>
#include <vector>

#include "hub/catalogue/OtherGameType.h"

class LaunchSlots {
public:
    struct Slot {
        std::string_view name;
        bool filled = false;
    };
    // Stands for the slots of a game that has no window to open.
    static constexpr std::string_view kNoLauncher = "<no launcher>";

    // Every slot the type's launch calls (the English group's window for the English games); a game with
    // nothing to open gives one unfilled kNoLauncher.
    static std::vector<Slot> Of(OtherGameType type);
    // The names of the unfilled ones.
    static std::vector<std::string_view> Missing(OtherGameType type);
};
