#pragma once
// What the player has seen: whether each game was ever launched (its new-game badge), and two level numbers
// kept for the picture games. Preferences integers:
//   "OtherGameNewOpen_Key_" + game number    1 once launched, 0 not (also the event key)
//   "findDiffLvl_KEY", "findOutLvl_KEY"      a level number (also their event keys)
// The seen map holds the values read at start-up: a launch stores and announces the flag but leaves the map,
// so a game launched again in the same run is marked again.

#include <map>
#include <string>
#include <string_view>

#include "hub/catalogue/OtherGameType.h"

class UserDataHelper {
public:
    static constexpr std::string_view OtherGameNewSee = "OtherGameNewOpen_Key_";
    static constexpr std::string_view FindDiffLvl_KEY = "findDiffLvl_KEY";
    static constexpr std::string_view FindOutLvl_KEY = "findOutLvl_KEY";

    static inline std::map<OtherGameType, int> otherGameIsSee;
    static inline int FindDiffLvl = 0;
    static inline int FindOutLvl = 0;

    static std::string SeeKey(OtherGameType type);

    // Reads the two levels (0 when absent).
    static void Init();
    // Reads the seen flag of every catalogue row (0 when absent).
    static void Init2();
    // The start-up value; 0 for a type without a row.
    static int GetOtherGameSeeState(OtherGameType type);
    // Stores 1, then raises "OtherGameNewOpen_Key_" with the type.
    static void SetOtherGameSee(OtherGameType type);
    // Stores 0 for every row and reads the map again; for one game, stores 0 only.
    static void CleanOtherGameSee();
    static void CleanOtherGameSee(OtherGameType type);
    // A different level is kept, stored and announced (no payload); the same one does nothing.
    static void SetFindDiffencesSeeLv(int lv);
    static void SetFindOutSeeLv(int lv);
};
