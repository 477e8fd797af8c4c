#pragma once
// One balloon of the win window: it rises at its own speed (each component drawn between speedMin and
// speedMax when it is let go) and bursts when tapped (OnBomb with its type) or once higher than maxHight
// (OnBomb with -1); either way it hides and, when bombEffSrc is set, leaves that effect under its parent.

#include <functional>

#include "engine/base/Vector3.h"
#include "hub/studygame/BStudyGameEle.h"

namespace engine {
class Image;
}

class ZinClickComponentOG;

class AirBall : public BStudyGameEle {
    ENGINE_COMPONENT(AirBall)

public:
    engine::Ref<engine::Image> img;
    engine::Ref<ZinClickComponentOG> btn;
    int type = 1;
    engine::Vector3 speed;
    engine::Vector3 speedMin{0, 120, 0};
    engine::Vector3 speedMax{0, 220, 0};
    int maxHight = 600;
    engine::Ref<engine::GameObject> bombEffSrc;
    // (type, world position); type -1 for a balloon that flew away.
    std::function<void(int, engine::Vector3)> OnBomb;

    // Lets the balloon go: sprite "airBall/<type>", at that local position, with a new speed.
    void Play(int type, float x, float y, float z);

    void Awake() override;

protected:
    void DoUpdate(float deltaTime) override;

private:
    void Bomb(int reportedType);
};
