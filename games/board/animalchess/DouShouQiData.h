#pragma once
// An animal-chess piece: num is the animal (1 rat ... 8 elephant); a face-down piece can neither eat nor be
// eaten, and nobody sees its animal.

#include <memory>

#include "games/board/common/ChessData.h"

class DouShouQiData : public ChessData {
public:
    bool isHide = false;
};

using DouShouQiDataPtr = std::shared_ptr<DouShouQiData>;
