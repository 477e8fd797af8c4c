/*
 * Turns an object by blending three Euler angles as plain numbers and writing them to its
 * transform. The static starters go through StartOn and the member starters through Play. The
 * numbers in from and to decide the direction and how many turns are made, not just the final
 * pose.
 */
#include "ui/tween/ZinTweenRot.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;
using engine::Vector3;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenRot, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenRot::from);
    type.Field("to", &ZinTweenRot::to);
});

}  // namespace

void ZinTweenRot::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    // From 350 to 10 the halfway angle is 180, the long way back; from 350 to 370 it is 360, a
    // short turn forward.
    Vector3 e = Vector3::LerpUnclamped(from, to, value);
    if (spaceType == SpaceType::World) {
        transform()->SetEulerAngles(e);
    } else {
        transform()->SetLocalEulerAngles(e);
    }
}

Vector3 ZinTweenRot::CurrentAngles() const {
    return spaceType == SpaceType::World ? transform()->eulerAngles() : transform()->localEulerAngles();
}

ZinTweenRot* ZinTweenRot::RotateTo(GameObject* go, Vector3 target, float second, EndAction onEnd, float delay,
                                   SpaceType spaceType, EaseType easeType) {
    // The start is read through go below, so a dead object has to be turned away first.
    if (!UtilsGameObject::Alive(go)) return nullptr;
    Vector3 start =
        spaceType == SpaceType::World ? go->transform()->eulerAngles() : go->transform()->localEulerAngles();
    return RotateTo(go, start, target, second, std::move(onEnd), delay, spaceType, easeType);
}

ZinTweenRot* ZinTweenRot::RotateTo(GameObject* go, Vector3 start, Vector3 target, float second, EndAction onEnd,
                                   float delay, SpaceType spaceType, EaseType easeType) {
    return StartOn<ZinTweenRot>(go, start, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

void ZinTweenRot::RotateTo(Vector3 start, Vector3 target, float second, EndAction onEnd, float delay_) {
    from = start;
    to = target;
    Play(second, std::move(onEnd), delay_);
}

void ZinTweenRot::RotateTo(Vector3 target, float second, EndAction onEnd, float delay_) {
    // The start comes from the transform, whose angles may differ from those last written. Pass a
    // start to fix the direction.
    RotateTo(CurrentAngles(), target, second, std::move(onEnd), delay_);
}
