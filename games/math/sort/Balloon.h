#pragma once
// A drifting, spinning balloon of the sorting game carrying one number. Speeds are per frame; the view moves
// it (Step) and bounces it off the others and the area's edges. A click on the balloon itself (ball) raises
// OnClick; a popped balloon hides ball, so it takes no more taps.

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "games/math/sort/FenShu.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class BalloonBomb;
class FenShuComponent;
class ZinClickComponentOG;
class ZinTweenScale;

class Balloon : public engine::Component {
    ENGINE_COMPONENT(Balloon)

public:
    engine::Ref<engine::Image> ballIcon;
    engine::Ref<FenShuComponent> numFenShu;
    // The spinning part.
    engine::Ref<engine::Transform> tf;
    engine::Ref<ZinTweenScale> twShow;
    engine::Ref<ZinTweenScale> twCollition;
    float rotSpeedMax = 2;
    engine::Vector2 speedZone{1, 2};
    engine::Vector2 radiusZone{80, 100};
    // The picture, scaled by radius / 256; it is 512 units across, so its radius is the balloon's.
    engine::Ref<engine::Transform> ballTf;
    engine::Ref<ZinClickComponentOG> btn;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<BalloonBomb> bombEff;
    std::shared_ptr<engine::AudioClip> se;

    float lineSpeed = 0;
    // Degrees a frame.
    engine::Vector3 zRotSpeed;
    // Units a frame.
    engine::Vector3 speed;
    float radius = 0;
    bool isPlaying = false;
    bool isDead = false;
    engine::Color c = engine::Color::white();
    FenShuPtr fenShu;
    std::function<void(const FenShuPtr&, Balloon*)> OnClick;

    // New radius, spin and speed for a new question.
    void Init();
    void ShowNumber(const FenShuPtr& number);
    // Shown in that colour with a new direction; moves once its appear tween ended.
    void StartPlay(engine::Color color);
    // One frame's spin and move.
    void Step();
    void Bomb();
    void PlayCollision();

    void Awake() override;
};
