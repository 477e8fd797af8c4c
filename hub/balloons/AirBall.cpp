/*
 * Moves a balloon at a constant random velocity until a tap or the height limit ends its flight.
 * Both endings go through Bomb, which reports, hides the object and leaves an optional effect;
 * Play sets up the next flight.
 */
#include "hub/balloons/AirBall.h"

#include "core/assets/AssetsManager.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {

const bool kRegistered = engine::RegisterComponent<AirBall, BStudyGameEle>([](auto& type) {
    type.Field("img", &AirBall::img);
    type.Field("btn", &AirBall::btn);
    type.Field("speedMin", &AirBall::speedMin);
    type.Field("speedMax", &AirBall::speedMax);
    type.Field("maxHight", &AirBall::maxHight);
    type.Field("bombEffSrc", &AirBall::bombEffSrc);
});

// The bounds may come in either order; equal ones, such as the default x and z of 0, return that
// value without a random draw.
float Between(float a, float b) {
    return a == b ? a : engine::Random::Range(std::min(a, b), std::max(a, b));
}

}  // namespace

void AirBall::Awake() {
    // The type is read at the tap, so a reused balloon reports the type of its latest Play.
    Window::SetOnClick(btn.Get(), [this] { Bomb(type); });
}

void AirBall::Play(int type_, float x, float y, float z) {
    isStop = false;
    type = type_;
    if (engine::Image* image = img.Get())
        image->SetSprite(AssetsManager::inst().Load<engine::Sprite>("airBall/" + std::to_string(type)));
    transform()->SetLocalPosition({x, y, z});
    speed = {Between(speedMin.x, speedMax.x), Between(speedMin.y, speedMax.y), Between(speedMin.z, speedMax.z)};
}

void AirBall::DoUpdate(float deltaTime) {
    transform()->SetLocalPosition(transform()->localPosition() + speed * deltaTime);
    if (transform()->localPosition().y > static_cast<float>(maxHight)) Bomb(-1);
}

void AirBall::Bomb(int reportedType) {
    const engine::Vector3 at = transform()->position();
    if (OnBomb) OnBomb(reportedType, at);
    gameObject()->SetActive(false);
    if (const engine::GameObject* eff = bombEffSrc.Get()) {
        // The copy goes under the parent, since a child of the balloon just hidden would not be
        // seen.
        engine::GameObject* copy = engine::Instantiate(eff, transform()->parent());
        copy->SetActive(true);
        copy->transform()->SetPosition(at);
    }
}
