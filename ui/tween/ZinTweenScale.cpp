/*
 * Scales an object by blending between two local scales. The static starters go through StartOn
 * and the member starters through Play, with the current local scale filling in for a missing
 * start.
 */
#include "ui/tween/ZinTweenScale.h"

#include "core/utils/UtilsGameObject.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;
using engine::Vector3;

namespace {

const bool kRegistered = engine::RegisterComponent<ZinTweenScale, ZinTweenBase>([](auto& type) {
    type.Field("from", &ZinTweenScale::from);
    type.Field("to", &ZinTweenScale::to);
});

}  // namespace

void ZinTweenScale::DoUpdate(float progress, float value) {
    ZinTweenBase::DoUpdate(progress, value);
    // The blend is unclamped, so from 1 to 2 a value of 1.1 gives 2.1.
    transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, value));
}

ZinTweenScale* ZinTweenScale::Scale(GameObject* go, Vector3 target, float second, EndAction onEnd, float delay,
                                    EaseType easeType) {
    // Guards the read of localScale below, which happens before StartOn gets the object.
    if (!UtilsGameObject::Alive(go)) return nullptr;
    return Scale(go, go->transform()->localScale(), target, second, std::move(onEnd), delay, easeType);
}

ZinTweenScale* ZinTweenScale::Scale(GameObject* go, Vector3 start, Vector3 target, float second, EndAction onEnd,
                                    float delay, EaseType easeType) {
    // No space is passed on, unlike in the position and rotation starters, since only the local
    // scale is written.
    return StartOn<ZinTweenScale>(go, start, target, second, std::move(onEnd), delay, easeType);
}

void ZinTweenScale::Scale(Vector3 start, Vector3 target, float second, EndAction onEnd, float delay_) {
    from = start;
    to = target;
    Play(second, std::move(onEnd), delay_);
}

void ZinTweenScale::Scale(Vector3 target, float second, EndAction onEnd, float delay_) {
    Scale(transform()->localScale(), target, second, std::move(onEnd), delay_);
}
