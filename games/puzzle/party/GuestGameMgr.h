#pragma once
// The party game's deck, turn clock and saved roster. The deck handed over by the launcher is copied into the
// draw pile, so every game deals the whole deck and the launcher's list is never reordered. The clock and
// the preferences store are injected (tests pass fakes); by default the clock is the monotonic one, so a
// change of the device clock neither ends nor stretches a turn.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/SingerObject.h"
#include "hub/records/GuestGameAnswerData.h"
#include "hub/records/GuestGamePlayerData.h"

class GuestGameMgr : public SingerObject<GuestGameMgr> {
public:
    using Card = std::shared_ptr<GuestGameAnswerData>;
    struct Store {
        std::function<std::string(std::string_view key)> get;
        std::function<bool(std::string_view key, std::string_view value)> set;
    };

    GuestGameMgr();

    // Milliseconds, monotonic.
    std::function<std::int64_t()> now;
    Store prefs;

    // Raised on every deal, with null when the pile is used up.
    std::function<void(const Card&)> OnGetNewQuesion;
    GuestGameAnswerDatas quesions;
    GuestGameAnswerDatas used;
    std::vector<int> playTimes = {30, 60, 90, 120, 150, 180, 210, 240, 300, 360, 420, 480, 600};
    int playTime = 0;
    std::int64_t endTime = 0;
    std::int64_t stopTime = 0;

    void SetQuesions(const GuestGameAnswerDatas& deck);
    // The used cards back under the pile, then the whole pile shuffled.
    void ResetQuesions();
    // The first card of the pile moved to used; null (also reported) when the pile is empty.
    Card GetQuesion();

    void StartCalTime(int sec);
    // Negative once the turn is over.
    std::int64_t GetCutdownMilSec() const;
    // Never more than the turn's length.
    std::int64_t GetCurUseMilSec() const;

    // The teams saved under key; the defaults (logged) when the text does not read or holds no team, and
    // (silently) when nothing is saved. Defaults are not saved here.
    GuestGamePlayerDatas GetPlayerSets(std::string_view key, const GuestGamePlayerDatas& defaultPs) const;
    bool SavePlayerSets(std::string_view key, const GuestGamePlayerDatas& list) const;
};
