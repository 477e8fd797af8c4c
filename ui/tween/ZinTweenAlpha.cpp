/*
 * Turns the number tween into a fade: Awake finds the CanvasGroup and installs a DisplayLogic, and
 * each step of ZinTweenNumber::DoUpdate then hands its current number to that handler as the
 * alpha. The object starters go through StartOn, so a new fade on the same object reuses its
 * component and replaces the end handler.
 */
#include "ui/tween/ZinTweenAlpha.h"

#include "engine/base/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"

using engine::GameObject;

namespace {

const bool kRegistered =
    engine::RegisterComponent<ZinTweenAlpha, ZinTweenNumber>([](auto& type) { type.Field("cc", &ZinTweenAlpha::cc); });

ZinTweenAlpha* RefuseText() {
    engine::LogError("ZinTweenAlpha: TweenAlpha不适用该方法");
    return nullptr;
}

}  // namespace

void ZinTweenAlpha::Awake() {
    ZinTweenNumber::Awake();
    if (!cc) cc = GetComponent<engine::CanvasGroup>();
    if (!DisplayLogic) {
        // Added only when the default handler is going to need it; with a DisplayLogic set
        // beforehand, a missing group stays missing.
        if (!cc) cc = gameObject()->AddComponent<engine::CanvasGroup>();
        DisplayLogic = [](ZinTweenNumber* tw, float alpha) {
            auto* self = static_cast<ZinTweenAlpha*>(tw);
            if (engine::CanvasGroup* group = self->cc.Get()) group->SetAlpha(alpha);
        };
    }
}

ZinTweenAlpha* ZinTweenAlpha::To(GameObject* go, float target, float second, EndAction onEnd, float delay,
                                 SpaceType spaceType, EaseType easeType) {
    if (!UtilsGameObject::Alive(go)) return nullptr;
    // Fetched ahead of StartOn to read curNumber: a fade left at 0.3 and sent to 1 goes on from
    // 0.3.
    auto* tw = UtilsGameObject::MayComponent<ZinTweenAlpha>(go);
    return StartOn<ZinTweenAlpha>(go, tw->curNumber, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

ZinTweenAlpha* ZinTweenAlpha::To(GameObject* go, float start, float target, float second, EndAction onEnd, float delay,
                                 SpaceType spaceType, EaseType easeType) {
    return StartOn<ZinTweenAlpha>(go, start, target, second, std::move(onEnd), delay, easeType, &spaceType);
}

ZinTweenAlpha* ZinTweenAlpha::To(engine::Text*, float, float, EndAction, float, SpaceType, EaseType) {
    return RefuseText();
}

ZinTweenAlpha* ZinTweenAlpha::To(engine::Text*, float, float, float, EndAction, float, SpaceType, EaseType) {
    return RefuseText();
}
