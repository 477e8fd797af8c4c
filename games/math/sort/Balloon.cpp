/*
 * Runs one clickable number balloon through its life: Init draws size and speeds, StartPlay shows
 * it, Step moves it, and Bomb ends it. Two flags steer this: isPlaying lets Step move the balloon,
 * and isDead stops its clicks from being reported. The balloon does not move by itself, so its
 * owner has to keep calling Step. After Bomb, Init and StartPlay make it usable again.
 */
#include "games/math/sort/Balloon.h"

#include <cmath>

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/render/AssetProperty.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "games/math/sort/BalloonBomb.h"
#include "games/math/sort/FenShuComponent.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<Balloon>([](engine::TypeBuilder<Balloon>& type) {
    type.Field("ballIcon", &Balloon::ballIcon);
    type.Field("numFenShu", &Balloon::numFenShu);
    type.Field("tf", &Balloon::tf);
    type.Field("twShow", &Balloon::twShow);
    type.Field("twCollition", &Balloon::twCollition);
    type.Field("rotSpeedMax", &Balloon::rotSpeedMax);
    type.Field("speedZone", &Balloon::speedZone);
    type.Field("radiusZone", &Balloon::radiusZone);
    type.Field("ballTf", &Balloon::ballTf);
    type.Field("btn", &Balloon::btn);
    type.Field("ball", &Balloon::ball);
    type.Field("bombEff", &Balloon::bombEff);
    type.Field("se", &Balloon::se);
});

float Uniform(engine::Vector2 zone) {
    return engine::Random::Range(zone.x, zone.y);
}

float RandomSign() {
    // The whole-number Range leaves out its upper bound, so the draw is 0 or 1 and both signs are
    // equally likely.
    return engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}
}  // namespace

void Balloon::Awake() {
    if (ZinClickComponentOG* click = btn.Get()) {
        click->OnClick = [this](engine::GameObject*) {
            // Only isDead blocks the report, so a balloon still in its show tween can already be
            // clicked.
            if (OnClick && !isDead) OnClick(fenShu, this);
        };
    }
}

// Radius and speeds hold until the next Init. The picture is scaled by radius / 256, so a radius
// of 128 shows it at half size.
void Balloon::Init() {
    radius = Uniform(radiusZone);
    isPlaying = false;
    zRotSpeed = {0, 0, engine::Random::Range(-rotSpeedMax, rotSpeedMax)};
    if (engine::Transform* spin = tf.Get()) spin->SetLocalScale({1, 1, 1});
    lineSpeed = Uniform(speedZone);
    // z stays 1 so hit tests keep an invertible transform.
    if (engine::Transform* picture = ballTf.Get()) picture->SetLocalScale({radius / 256, radius / 256, 1});
    isDead = false;
}

void Balloon::ShowNumber(const FenShuPtr& number) {
    // Stored before the label check, so a click reports the number even when there is no label to
    // show it.
    fenShu = number;
    FenShuComponent* label = numFenShu.Get();
    if (!label || !number) return;
    // Numerator and denominator both at 0 mean a whole number; otherwise num is shown together
    // with the fraction.
    if (number->fenzi != 0 || number->fenmu != 0) {
        label->SetFenShu(number->num, number->fenzi, number->fenmu);
    } else {
        label->SetNumber(number->num);
    }
}

void Balloon::StartPlay(engine::Color color) {
    // Undoes what an earlier Bomb left behind: the ball is visible again and the burst hidden.
    if (engine::GameObject* go = ball.Get()) go->SetActive(true);
    if (BalloonBomb* bomb = bombEff.Get()) bomb->Hide();
    c = color;
    if (engine::Image* image = ballIcon.Get()) image->SetColor(color);
    const float horizontal = engine::Random::Range(0.0f, lineSpeed) * RandomSign();
    const float vertical = (lineSpeed - horizontal) * RandomSign();
    speed = {horizontal, vertical, 0};
    if (ZinTweenScale* show = twShow.Get()) {
        // Movement waits for the tween's callback; without a tween the balloon may move at once.
        show->Play(
            show->duration, [this](ZinTweenBase*) { isPlaying = true; }, show->delay);
    } else {
        isPlaying = true;
    }
}

// Turn and shift are fixed amounts per call, not per second, so the pace depends on how often Step
// is called.
void Balloon::Step() {
    if (!isPlaying) return;
    if (engine::Transform* spin = tf.Get()) spin->SetLocalEulerAngles(spin->localEulerAngles() + zRotSpeed);
    transform()->SetLocalPosition(transform()->localPosition() + speed);
}

void Balloon::Bomb() {
    if (engine::GameObject* go = ball.Get()) go->SetActive(false);
    // The burst takes the color kept by StartPlay.
    if (BalloonBomb* bomb = bombEff.Get()) bomb->Play(c);
    SoundManager::inst()->PlaySe(se);
    isDead = true;
    isPlaying = false;
}

void Balloon::PlayCollision() {
    if (ZinTweenScale* squash = twCollition.Get()) squash->PlayFromStart();
}
