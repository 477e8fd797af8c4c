/*
 * Plays numbered frames loaded by path, without knowing how many there are. Reset probes frame 0
 * and records the result in hasFrames_, which DoFixedUpdate requires before it advances. From then
 * on a failed Show marks the end of the sequence. Frames are requested from AssetsManager as they
 * come up, not gathered beforehand.
 */
#include "ui/widgets/ZinSpriteAnimationResources.h"

#include <cstdio>

#include "core/assets/AssetsManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ZinSpriteAnimationResources, GameElement>(
    [](engine::TypeBuilder<ZinSpriteAnimationResources>& type) {
        type.Field("resources_path", &ZinSpriteAnimationResources::resources_path);
        type.Field("StartIndex", &ZinSpriteAnimationResources::StartIndex);
        type.Field("IntPos", &ZinSpriteAnimationResources::IntPos);
        type.Field("Fps", &ZinSpriteAnimationResources::Fps);
        type.Field("IsPlayOnStart", &ZinSpriteAnimationResources::IsPlayOnStart);
        type.Field("IsLoop", &ZinSpriteAnimationResources::IsLoop);
        type.Field("sprite", &ZinSpriteAnimationResources::sprite);
    });
}  // namespace

void ZinSpriteAnimationResources::Start() {
    Reset();
    if (IsPlayOnStart) isPlaying = true;
}

std::string ZinSpriteAnimationResources::FramePath(int i) const {
    const int digits = IntPos <= 0 ? 1 : IntPos;
    char number[32];
    // IntPos is a minimum width: with 2, frame 7 becomes "07" and frame 123 stays "123".
    std::snprintf(number, sizeof(number), "%0*d", digits, i);
    return resources_path + number;
}

// A missing object, a missing renderer and a renderer without a sprite all give null, and so all
// count as the end.
std::shared_ptr<engine::Sprite> ZinSpriteAnimationResources::LoadFrame(int i) const {
    engine::GameObject* frame = AssetsManager::inst().Load<engine::GameObject>(FramePath(i), false);
    if (!frame) return nullptr;
    auto* renderer = frame->GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite() : nullptr;
}

bool ZinSpriteAnimationResources::Show(int i) {
    std::shared_ptr<engine::Sprite> sp = LoadFrame(i);
    if (!sp) return false;
    if (engine::Image* image = sprite.Get()) image->SetSprite(std::move(sp));
    // True means that the frame exists, even when there is no image to put it on.
    return true;
}

void ZinSpriteAnimationResources::Reset() {
    if (!sprite) sprite = UtilsGameObject::MayComponent<engine::Image>(gameObject());
    curIndex = 0;
    // Zero or negative widths become 1, matching the fallback in FramePath.
    if (IntPos <= 0) IntPos = 1;
    hasFrames_ = Show(0);
    curDelta = 0.0f;
    delta = Fps > 0 ? 1.0f / static_cast<float>(Fps) : 0.0f;
}

void ZinSpriteAnimationResources::ResetAndPlay() {
    Reset();
    isPlaying = true;
}

void ZinSpriteAnimationResources::DoFixedUpdate() {
    if (!isPlaying || !hasFrames_ || delta <= 0.0f) return;
    curDelta += engine::Time::deltaTime();
    isChange = false;
    if (curDelta < delta) return;
    // Whole frames are taken in one jump: with delta at 0.05, a curDelta of 0.12 moves on two
    // frames and keeps about 0.02. Only the frame landed on is loaded; those jumped over are not
    // shown.
    const int frames = static_cast<int>(curDelta / delta);
    curIndex += frames;
    curDelta -= static_cast<float>(frames) * delta;
    isChange = true;
    if (Show(curIndex)) return;
    // The frame landed on does not exist. A loop restarts at exactly frame 0, however far the jump
    // overshot; otherwise the image keeps the last sprite shown and curIndex stays past the end.
    if (IsLoop) {
        curIndex = 0;
        if (!Show(0)) isPlaying = false;
    } else {
        isPlaying = false;
    }
    // Runs last, so a callback that calls ResetAndPlay is not overridden by the lines above.
    if (OnPlayCompeleted) OnPlayCompeleted();
}
