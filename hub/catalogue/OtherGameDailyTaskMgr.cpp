/*
 * Keeps the completed and shown marks of the daily tasks as date strings in the preferences and
 * joins them with the table rows loaded by Init. Nothing is reset at midnight: a mark lapses
 * because its stored text no longer equals Today(). The marks work without Init, but row lookups
 * give null until it has run.
 */
#include "hub/catalogue/OtherGameDailyTaskMgr.h"

#include <ctime>

#include "engine/platform/WallClock.h"
#include "engine/storage/Prefs.h"

namespace {

std::string KeyOf(std::string_view prefix, OtherGameDailyTaskType type) {
    return std::string(prefix) + std::to_string(static_cast<int>(type));
}

bool IsToday(std::string_view key) {
    const std::string stored = engine::Prefs::GetString(key, "");
    // An absent key reads as an empty string and counts as not today. The comparison is on text,
    // so a change to the format of Today() makes dates already stored stop matching.
    return !stored.empty() && stored == OtherGameDailyTaskMgr::Today();
}

}  // namespace

std::string OtherGameDailyTaskMgr::Today() {
    const std::time_t now = engine::WallClock::Clock::to_time_t(engine::WallClock::Now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900: 2025 is held as 125, and 125 % 100 gives 25. For 2005 the result
    // is 5, which the padding below turns into "05". Month and day stay unpadded.
    const int yy = tm.tm_year % 100;
    return std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday) + "/" + (yy < 10 ? "0" : "") +
           std::to_string(yy);
}

void OtherGameDailyTaskMgr::Init() {
    dailyTasks.clear();
    for (const auto& row : OtherGameDailyTaskList::inst().list)
        if (row) dailyTasks[static_cast<OtherGameDailyTaskType>(row->type)] = row;
}

std::shared_ptr<OtherGameDailyTask> OtherGameDailyTaskMgr::GetTaskTableData(OtherGameDailyTaskType type) const {
    auto it = dailyTasks.find(type);
    return it == dailyTasks.end() ? nullptr : it->second;
}

bool OtherGameDailyTaskMgr::IsComplected(OtherGameDailyTaskType type) const {
    return IsToday(KeyOf(KEY_PREV, type));
}

bool OtherGameDailyTaskMgr::IsShowed(OtherGameDailyTaskType type) const {
    return IsToday(KeyOf(KEY_PREV_Show, type));
}

void OtherGameDailyTaskMgr::SetComplected(OtherGameDailyTaskType type) {
    // Stored before the callback, so a handler that asks IsComplected already gets true.
    engine::Prefs::SetString(KeyOf(KEY_PREV, type), Today());
    if (OnDailyTaskComplected) OnDailyTaskComplected(GetTaskTableData(type));
}

void OtherGameDailyTaskMgr::SetShowed(OtherGameDailyTaskType type) {
    engine::Prefs::SetString(KeyOf(KEY_PREV_Show, type), Today());
    if (OnDailyTaskShowed) OnDailyTaskShowed(type);
}

void OtherGameDailyTaskMgr::CleanState(OtherGameDailyTaskType type) {
    engine::Prefs::DeleteKey(KeyOf(KEY_PREV, type));
    engine::Prefs::DeleteKey(KeyOf(KEY_PREV_Show, type));
}
