#pragma once
// Lets balloons go from the bottom of the win window: oneBallPerSec a second for sec seconds, each of a
// random type (1 to airBallTypeCount) at a random x in [startProduceBallX, endProduceBallX) and startY.
// Balloons come from the pool "AirBall" + this spawner's instance id, bursts from the pool "BOMB". After
// its time the spawner runs OnEnd every frame (or, without one, closes); balloons in the air fly on.
// Close returns every balloon and burst to its pool.

#include <functional>
#include <string>

#include "engine/base/Vector3.h"
#include "hub/studygame/BStudyGameEle.h"

class AirBall;

class AirBallProductor : public BStudyGameEle {
    ENGINE_COMPONENT(AirBallProductor)

public:
    static constexpr const char* kBombPool = "BOMB";

    engine::Ref<AirBall> airBallSrc;
    engine::Ref<engine::Transform> airBallPar;
    engine::Ref<engine::GameObject> effBomb;
    engine::Ref<engine::Transform> effPar;
    int startProduceBallX = -460;
    int endProduceBallX = 460;
    int startY = -400;
    int airBallTypeCount = 5;
    float oneBallPerSec = 1.0f;
    int sec = 0;
    float curSec = 0;
    float curSecFromStart = 0;
    float oneBallTime = 1.0f;
    std::function<void()> OnEnd;
    std::function<void(int, engine::Vector3)> OnBomb;

    void StartProduce(int seconds);
    void Close();
    // "AirBall" + instance id.
    std::string poolKey() const;

    void Awake() override;

protected:
    void DoUpdate(float deltaTime) override;

private:
    void Produce();
    void OnBallBomb(int type, engine::Vector3 worldPos);
};
