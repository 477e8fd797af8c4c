/*
 * Releases pooled balloons at a steady rate for a set time and shows a burst where one ends.
 * StartProduce resets the clocks and clears the air, DoUpdate counts the time and calls Produce,
 * and a balloon reports back through OnBallBomb. A burst balloon only hides itself; StartProduce
 * and Close hand the balloons back to the pool.
 */
#include "hub/balloons/AirBallProductor.h"

#include "core/pools/GameObjectPoolManager.h"
#include "engine/base/Random.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/balloons/AirBall.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<AirBallProductor, BStudyGameEle>([](auto& type) {
    type.Field("airBallSrc", &AirBallProductor::airBallSrc);
    type.Field("airBallPar", &AirBallProductor::airBallPar);
    type.Field("effBomb", &AirBallProductor::effBomb);
    type.Field("effPar", &AirBallProductor::effPar);
    type.Field("startProduceBallX", &AirBallProductor::startProduceBallX);
    type.Field("endProduceBallX", &AirBallProductor::endProduceBallX);
    type.Field("startY", &AirBallProductor::startY);
    type.Field("airBallTypeCount", &AirBallProductor::airBallTypeCount);
    type.Field("oneBallPerSec", &AirBallProductor::oneBallPerSec);
});
}  // namespace

// The instance id keeps spawners apart, so returning one spawner's balloons leaves those of
// another alone. kBombPool has no id and is common to all spawners.
std::string AirBallProductor::poolKey() const {
    return "AirBall" + std::to_string(GetInstanceID());
}

void AirBallProductor::Awake() {
    // Nothing spawns before StartProduce.
    isStop = true;
    if (AirBall* src = airBallSrc.Get()) src->gameObject()->SetActive(false);
}

void AirBallProductor::StartProduce(int seconds) {
    curSec = 0;
    sec = seconds;
    curSecFromStart = 0;
    if (!airBallPar)
        if (AirBall* src = airBallSrc.Get()) airBallPar = src->transform()->parent();
    Window::SetActive(effBomb.Get(), false);
    isStop = false;
    GameObjectPoolManager::inst()->ReturnAllObjes(poolKey());
    // A rate of 2 gives 0.5 s between balloons; a rate of 0 or less falls back to 1 s, which
    // avoids a division by zero.
    oneBallTime = oneBallPerSec > 0 ? 1.0f / oneBallPerSec : 1.0f;
}

void AirBallProductor::Close() {
    isStop = true;
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    pools->ReturnAllObjes(poolKey());
    pools->ReturnAllObjes(kBombPool);
}

void AirBallProductor::DoUpdate(float deltaTime) {
    curSec += deltaTime;
    curSecFromStart += deltaTime;
    // The clock is not reset here, so OnEnd is called again next frame until it stops or restarts
    // the spawner.
    if (curSecFromStart > static_cast<float>(sec)) {
        if (OnEnd) {
            OnEnd();
        } else {
            Close();
        }
        return;
    }
    if (curSec >= oneBallTime) {
        // Keeps the remainder so the rate does not drift: at 0.52 s with a 0.5 s interval, 0.02 s
        // carries over. At most one balloon leaves per frame.
        curSec -= oneBallTime;
        Produce();
    }
}

void AirBallProductor::Produce() {
    AirBall* src = airBallSrc.Get();
    if (!src) return;
    engine::GameObject* go =
        GameObjectPoolManager::inst()->GetGameObjectFromPool(src->gameObject(), poolKey(), airBallPar.Get());
    AirBall* ball = go ? go->GetComponent<AirBall>() : nullptr;
    if (!ball) return;
    const int x = engine::Random::Range(startProduceBallX, endProduceBallX);
    const int type = engine::Random::Range(0, airBallTypeCount) + 1;
    ball->OnBomb = [this](int t, engine::Vector3 at) { OnBallBomb(t, at); };
    ball->Play(type, static_cast<float>(x), static_cast<float>(startY), 0);
}

void AirBallProductor::OnBallBomb(int type, engine::Vector3 worldPos) {
    if (engine::GameObject* src = effBomb.Get()) {
        engine::GameObject* eff = GameObjectPoolManager::inst()->GetGameObjectFromPool(src, kBombPool, effPar.Get());
        if (eff) {
            eff->transform()->SetPosition(worldPos);
            if (auto* particles = eff->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
        }
    }
    // Runs even without a burst effect, and passes on -1 for a balloon that flew away.
    if (OnBomb) OnBomb(type, worldPos);
}
