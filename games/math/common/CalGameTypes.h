#pragma once
// The numbers that name a math game, its mode and its difficulty. They are stored in keys and compared in
// code, so every value is fixed; the game numbers are the hub's game types.

#include <string_view>

enum class OperationGameType : int { Weigth = 6, Sort = 7, CalCube = 8, MulCal = 9, Find = 10 };

enum class CalGameModeType : int { Timer = 0, Endless = 1, Extrain = 2, Double = 3 };

// No generator has settings for Master.
enum class CalGameHardType : int { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, Master = 4 };

// The names used in analytics events and best-score keys; empty for a value outside the enumeration.
constexpr std::string_view ToName(OperationGameType type) {
    switch (type) {
        case OperationGameType::Weigth:
            return "Weigth";
        case OperationGameType::Sort:
            return "Sort";
        case OperationGameType::CalCube:
            return "CalCube";
        case OperationGameType::MulCal:
            return "MulCal";
        case OperationGameType::Find:
            return "Find";
    }
    return {};
}

constexpr std::string_view ToName(CalGameModeType mode) {
    switch (mode) {
        case CalGameModeType::Timer:
            return "Timer";
        case CalGameModeType::Endless:
            return "Endless";
        case CalGameModeType::Extrain:
            return "Extrain";
        case CalGameModeType::Double:
            return "Double";
    }
    return {};
}
