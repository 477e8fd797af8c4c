#pragma once
// Kinds of the hub's daily tasks; a daily-task row's `type`.

enum class OtherGameDailyTaskType : int {
    NONE = 0,
    EnglishGame = 1,
};
