#pragma once
// One math question. Questions come from the object pool and go back to it without a reset, so every
// generator sets every field of each question it makes.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/math/common/CalGameTypes.h"

class CalGameData {
public:
    static constexpr std::string_view kClassName = "CalGameData";

    CalGameHardType hard = CalGameHardType::VeryEasy;
    // The choices in button order.
    std::vector<std::string> answers;
    // Index of the right choice in answers; -1 when the question has none.
    int rightIndex = -1;
    // The question text, for games that show one.
    std::string askTitle;
    // The game's own content: cube rows, balances, numbers to sort, the missing number.
    std::any ext;
};

using CalGameDataPtr = std::shared_ptr<CalGameData>;
