#pragma once
// The hub's daily tasks: per kind, the date it was last completed and last shown, as the device's local date
// in the pattern "M/d/yy" (3 July 2025 reads "7/3/25"), under "OG_DailyTask_" and "OG_DailyTask_Showed_"
// followed by the kind's number. A kind counts as done (shown) today while its stored date is today's.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/entry/SingerObject.h"
#include "core/table/OtherGameDailyTask.h"
#include "hub/catalogue/OtherGameDailyTaskType.h"

class OtherGameDailyTaskMgr : public SingerObject<OtherGameDailyTaskMgr> {
public:
    static constexpr std::string_view KEY_PREV = "OG_DailyTask_";
    static constexpr std::string_view KEY_PREV_Show = "OG_DailyTask_Showed_";
    static constexpr std::string_view FORMAT = "M/d/yy";

    std::map<OtherGameDailyTaskType, std::shared_ptr<OtherGameDailyTask>> dailyTasks;
    // With the kind's row (null when none).
    std::function<void(const std::shared_ptr<OtherGameDailyTask>&)> OnDailyTaskComplected;
    std::function<void(OtherGameDailyTaskType)> OnDailyTaskShowed;

    // The rows by kind; a later row of a kind replaces an earlier one.
    void Init();
    std::shared_ptr<OtherGameDailyTask> GetTaskTableData(OtherGameDailyTaskType type) const;
    bool IsComplected(OtherGameDailyTaskType type) const;
    bool IsShowed(OtherGameDailyTaskType type) const;
    // Stores today, then calls its callback when set.
    void SetComplected(OtherGameDailyTaskType type);
    void SetShowed(OtherGameDailyTaskType type);
    // Deletes both dates of the kind.
    void CleanState(OtherGameDailyTaskType type);

    // The device's local date today in FORMAT.
    static std::string Today();
};
