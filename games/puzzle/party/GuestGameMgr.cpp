/*
 * Moves cards between a draw pile and a used pile, times a turn on an injected clock, and loads
 * and saves teams through an injected store. SetQuesions keeps the deck's order, so ResetQuesions
 * has to follow it for a shuffled game. StartCalTime comes before the two time getters, which both
 * work from endTime.
 */
#include "games/puzzle/party/GuestGameMgr.h"

#include <algorithm>

#include "core/utils/UtilsCollections.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/party/GuestGamePlayerDataList.h"

GuestGameMgr::GuestGameMgr()
    : now([] { return UtilsTime::GetMonotonicMilSecond(); }),
      prefs{[](std::string_view key) { return engine::Prefs::GetString(key, ""); },
            [](std::string_view key, std::string_view value) { return engine::Prefs::SetString(key, value); }} {}

void GuestGameMgr::SetQuesions(const GuestGameAnswerDatas& deck) {
    quesions = deck;
    used.clear();
}

void GuestGameMgr::ResetQuesions() {
    quesions.insert(quesions.end(), used.begin(), used.end());
    used.clear();
    UtilsCollections::getRandomFromArray(quesions);
}

GuestGameMgr::Card GuestGameMgr::GetQuesion() {
    if (quesions.empty()) {
        if (OnGetNewQuesion) OnGetNewQuesion(nullptr);
        return nullptr;
    }
    // The pointer is copied out first, since erase destroys the pile's front element.
    Card card = quesions.front();
    quesions.erase(quesions.begin());
    used.push_back(card);
    // Raised after the move, so a listener already finds the card in used.
    if (OnGetNewQuesion) OnGetNewQuesion(card);
    return card;
}

void GuestGameMgr::StartCalTime(int sec) {
    playTime = sec;
    stopTime = 0;
    endTime = now() + static_cast<std::int64_t>(sec) * 1000;
}

std::int64_t GuestGameMgr::GetCutdownMilSec() const {
    return endTime - now();
}

std::int64_t GuestGameMgr::GetCurUseMilSec() const {
    const std::int64_t length = static_cast<std::int64_t>(playTime) * 1000;
    // A 30 second turn started at 1000 ends at 31000: at 11000 it has used 10000, and at 40000 the
    // 39000 passed are cut to 30000.
    return std::clamp<std::int64_t>(now() - (endTime - length), 0, length);
}

GuestGamePlayerDatas GuestGameMgr::GetPlayerSets(std::string_view key, const GuestGamePlayerDatas& defaultPs) const {
    // A store without a getter counts as nothing saved.
    const std::string text = prefs.get ? prefs.get(key) : std::string();
    if (text.empty()) return defaultPs;
    std::optional<GuestGamePlayerDataList> saved = GuestGamePlayerDataList::Parse(text);
    if (!saved) {
        engine::LogError(
            engine::Concat("GuestGameMgr: the teams saved under \"", key, "\" do not read; using the defaults"));
        return defaultPs;
    }
    if (saved->list.empty()) {
        engine::LogError(engine::Concat("GuestGameMgr: no team saved under \"", key, "\"; using the defaults"));
        return defaultPs;
    }
    return std::move(saved->list);
}

bool GuestGameMgr::SavePlayerSets(std::string_view key, const GuestGamePlayerDatas& list) const {
    GuestGamePlayerDataList saved;
    saved.list = list;
    return prefs.set && prefs.set(key, saved.ToJson());
}
