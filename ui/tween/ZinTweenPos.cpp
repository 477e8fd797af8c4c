/*
 * Moves an object by blending between two positions and writing the result to its transform. The
 * static starters settle the start position and hand over to StartOn, while the member starters
 * set both ends on this component and then call Play. spaceType decides both where a missing start
 * is read and where the result is written, so the two stay in one coordinate system.
 */
#include "ui/tween/ZinTweenPos.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;
using engine::Vector3;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenPos, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenPos::from);
    type.Field("to", &ZinTweenPos::to);
});

}  // namespace

void ZinTweenPos::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    // The blend is unclamped, so a value above 1 overshoots the target: from x 0 to x 10, a value
    // of 1.1 gives 11.
    Vector3 p = Vector3::LerpUnclamped(from, to, value);
    if (spaceType == SpaceType::World) {
        transform()->SetPosition(p);
    } else {
        transform()->SetLocalPosition(p);
    }
}

Vector3 ZinTweenPos::CurrentPosition() const {
    return spaceType == SpaceType::World ? transform()->position() : transform()->localPosition();
}

ZinTweenPos* ZinTweenPos::To(GameObject* go, Vector3 target, float second, EndAction onEnd, float delay,
                             SpaceType spaceType, EaseType easeType) {
    // The check has to come first because the start is read through go before StartOn is reached.
    if (!UtilsGameObject::Alive(go)) return nullptr;
    Vector3 start = spaceType == SpaceType::World ? go->transform()->position() : go->transform()->localPosition();
    return To(go, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

ZinTweenPos* ZinTweenPos::To(GameObject* go, Vector3 start, Vector3 target, float second, EndAction onEnd, float delay,
                             SpaceType spaceType, EaseType easeType) {
    return StartOn<ZinTweenPos>(go, start, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

ZinTweenPos* ZinTweenPos::ToWorld(GameObject* go, Vector3 start, Vector3 target, float second, EndAction onEnd,
                                  float delay, EaseType easeType) {
    return To(go, start, target, second, std::move(onEnd), delay, SpaceType::World, easeType);
}

void ZinTweenPos::To(Vector3 start, Vector3 target, float second, EndAction onEnd, float delay_) {
    // Both ends are set before Play so that the tween runs over the new range.
    from = start;
    to = target;
    Play(second, std::move(onEnd), delay_);
}

void ZinTweenPos::To(Vector3 target, float second, EndAction onEnd, float delay_) {
    To(CurrentPosition(), target, second, std::move(onEnd), delay_);
}
