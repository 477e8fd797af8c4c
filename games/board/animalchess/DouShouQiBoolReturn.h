#pragma once
// What one rule of the computer player found: flag when it delivered a move, and a fallback move it found but
// did not deliver.

#include <optional>

#include "games/board/animalchess/DouShouQiCtrl.h"

struct DouShouQiBoolReturn {
    bool flag = false;
    std::optional<DouShouQiCtrl> backupCtrl;
};
