/*
 * Turns the spawner's burst reports into score; without a spawner nothing is hooked up.
 */
#include "hub/balloons/AirBallGame.h"

#include "engine/scene/ComponentRegistry.h"
#include "hub/balloons/AirBallProductor.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AirBallGame, BStudyGameBase>([](auto& type) {
    type.Field("productor", &AirBallGame::productor);
    type.Field("scoreOneBall", &AirBallGame::scoreOneBall);
    type.Field("scoreOneBallSub", &AirBallGame::scoreOneBallSub);
    type.Field("maxScore", &AirBallGame::maxScore);
});
}  // namespace

void AirBallGame::DoInit() {
    AirBallProductor* p = productor.Get();
    if (!p) return;
    p->OnBomb = [this](int type, engine::Vector3) {
        // With the default values a popped balloon adds 3, and one that flew away adds 3 and then
        // -1, so 2 in all.
        AddScore(scoreOneBall);
        if (type == -1) AddScore(scoreOneBallSub);
    };
}
