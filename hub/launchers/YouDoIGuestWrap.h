#pragma once
// The party guessing game: the teams (saved ones over the defaults), the team panel, the turn panel, then the
// game on the deck of every English word outside the number group, built once a process.

#include <vector>

#include "hub/records/GuestGameAnswerData.h"
#include "hub/records/GuestGamePlayerData.h"

class YouDoIGuestWrap {
public:
    // The deck; empty until the first launch.
    static inline GuestGameAnswerDatas ques;
    static inline bool quesBuilt = false;
    // The how-to-play pages of the game.
    static inline const std::vector<int> guidePage = {9};
    static constexpr int kNumberGroupType = 7;
    static constexpr int kDefaultTimeIdx = 5;

    static void Jump(int lvl);
    // The how-to-play pager on guidePage.
    static void showGuide();
    static GuestGamePlayerDatas DefaultTeams();
};
