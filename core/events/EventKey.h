#pragma once
// Key texts of the economy and task events (each value equals its name). Integer-array payloads are
// std::vector<int>.

#include <string_view>

struct EventKey {
    static constexpr std::string_view OnMoneyChange = "OnMoneyChange";
    static constexpr std::string_view OnItemCountChange = "OnItemCountChange";
    static constexpr std::string_view OnUseItem = "OnUseItem";
    static constexpr std::string_view CheckTaskCanComplete = "CheckTaskCanComplete";
    static constexpr std::string_view NotifyTaskComplete = "NotifyTaskComplete";
    static constexpr std::string_view OnLanguageChange = "OnLanguageChange";
    static constexpr std::string_view OnFocus = "OnFocus";
    static constexpr std::string_view OnPause = "OnPause";
};
