/*
 * Puts a liveness check in front of tween calls, so callers can pass a tween or object that is
 * null. The three list forms all end in the single DisabledTween, which checks each element by
 * itself, so one missing entry does not keep the rest from being stopped.
 */
#include "ui/tween/UtilsTween.h"

#include "core/utils/UtilsGameObject.h"

void UtilsTween::PlayTween(ZinTweenBase* tween) {
    if (UtilsGameObject::Alive(tween)) tween->Replay();
}

void UtilsTween::DisabledTween(ZinTweenBase* tween) {
    if (UtilsGameObject::Alive(tween)) tween->Stop();
}

void UtilsTween::DisabledTweens(const std::vector<ZinTweenBase*>& tweens) {
    for (ZinTweenBase* tw : tweens) DisabledTween(tw);
}

void UtilsTween::DisabledTweens(const std::vector<engine::Ref<ZinTweenBase>>& tweens) {
    for (const auto& tw : tweens) DisabledTween(tw.Get());
}

void UtilsTween::DisabledTweens(engine::GameObject* go) {
    if (!UtilsGameObject::Alive(go)) return;
    for (ZinTweenBase* tw : go->GetComponents<ZinTweenBase>()) DisabledTween(tw);
}

void UtilsTween::SetTweenFinishEvent(ZinTweenBase* tween, ZinTweenBase::EndAction onFinish) {
    if (UtilsGameObject::Alive(tween)) tween->OnEnd = std::move(onFinish);
}

// An empty onFinish is skipped here, whereas SetTweenFinishEvent passes it on.
void UtilsTween::AddTweenFinishEvent(ZinTweenBase* tween, ZinTweenBase::EndAction onFinish) {
    if (UtilsGameObject::Alive(tween) && onFinish) tween->OnEnd.Add(std::move(onFinish));
}
