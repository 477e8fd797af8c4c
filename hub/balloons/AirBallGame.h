#pragma once
// A balloon-popping study game over a spawner: every burst scores scoreOneBall, a balloon that flew away
// scoreOneBallSub more. No window uses it.

#include "hub/studygame/BStudyGameBase.h"

class AirBallProductor;

class AirBallGame : public BStudyGameBase {
    ENGINE_COMPONENT(AirBallGame)

public:
    engine::Ref<AirBallProductor> productor;
    int scoreOneBall = 3;
    int scoreOneBallSub = -1;
    int maxScore = 30;

protected:
    void DoInit() override;
};
