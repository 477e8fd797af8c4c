#pragma once
// A ludo seat's road: from its start cell around the common ring (the ring's own cell objects) and up its
// home stretch to its final cell, with its base and its final counter.

#include "games/board/path/ChessRoad.h"

class LudoCoreBulider;
class LudoFinalPoint;

class LudoChessRoad : public ChessRoad {
    ENGINE_COMPONENT(LudoChessRoad)

public:
    engine::Ref<LudoCoreBulider> coreBuilder;
    engine::Ref<LudoFinalPoint> finalPoint;

    void ResetState();
    engine::Transform* GetCoreBuilderPos(int slot) const;
};
