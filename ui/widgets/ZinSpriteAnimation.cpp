/*
 * Steps through a sprite array at a fixed rate by adding up elapsed time. Start or ResetAndPlay
 * prepares the state through Reset, and DoFixedUpdate then advances curIndex and draws at most
 * once per step. length and delta are computed only in Reset, so a change to sps or Fps needs
 * another Reset.
 */
#include "ui/widgets/ZinSpriteAnimation.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/render/AssetProperty.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ZinSpriteAnimation, GameElement>([](engine::TypeBuilder<ZinSpriteAnimation>& type) {
        type.Field("sps", &ZinSpriteAnimation::sps);
        type.Field("Fps", &ZinSpriteAnimation::Fps);
        type.Field("IsPlayOnStart", &ZinSpriteAnimation::IsPlayOnStart);
        type.Field("IsLoop", &ZinSpriteAnimation::IsLoop);
        type.Field("sprite", &ZinSpriteAnimation::sprite);
    });
}  // namespace

void ZinSpriteAnimation::Start() {
    Reset();
    if (IsPlayOnStart) isPlaying = true;
}

// Leaves isPlaying as it is, so an animation that is running carries on from frame 0.
void ZinSpriteAnimation::Reset() {
    if (!sprite) sprite = UtilsGameObject::MayComponent<engine::Image>(gameObject());
    curIndex = 0;
    curDelta = 0.0f;
    length = static_cast<int>(sps.size());
    delta = Fps > 0 ? 1.0f / static_cast<float>(Fps) : 0.0f;
    if (length > 0) Show(0);
}

void ZinSpriteAnimation::ResetAndPlay() {
    Reset();
    isPlaying = true;
}

void ZinSpriteAnimation::Show(int index) {
    if (engine::Image* image = sprite.Get()) image->SetSprite(sps[static_cast<std::size_t>(index)]);
}

void ZinSpriteAnimation::DoFixedUpdate() {
    if (!isPlaying || length <= 0 || delta <= 0.0f) return;
    curDelta += engine::Time::deltaTime();
    isChange = false;
    // One step may cover several frames: with delta at 0.1, a curDelta of 0.25 advances two and
    // keeps 0.05 for the next step. isPlaying is tested each round because reaching the end clears
    // it.
    while (isPlaying && curDelta >= delta) {
        curDelta -= delta;
        ++curIndex;
        isChange = true;
        if (curIndex >= length) {
            if (IsLoop) {
                curIndex = 0;
            } else {
                curIndex = length - 1;
                isPlaying = false;
            }
            // The index and isPlaying are settled before the callback, so it can call ResetAndPlay
            // to start over.
            if (OnPlayCompeleted) OnPlayCompeleted();
        }
    }
    if (isChange) Show(curIndex);
}
