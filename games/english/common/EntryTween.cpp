/*
 * Shows a list item after a delay through a routine on the host, while the tween waits out the
 * same delay by itself. Play and Stop both begin by stopping the host's routines, so a reveal
 * still pending from an earlier Play cannot fire later.
 */
#include "games/english/common/EntryTween.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/window/Window.h"

void EntryTween::Play(engine::Component* host, engine::GameObject* content, ZinTweenBase* tw, float delay) {
    if (host) host->StopAllRoutines();
    // Without a host no routine can run, so the content shows at once even for a positive delay.
    if (delay <= 0.0f || !host) {
        Window::SetActive(content, true);
    } else {
        Window::SetActive(content, false);
        engine::Ref<engine::GameObject> shown(content);
        host->StartRoutine([shown, delay]() -> engine::Routine {
            co_await engine::WaitSeconds{delay};
            Window::SetActive(shown.Get(), true);
        });
    }
    if (tw) {
        tw->delay = delay;
        tw->PlayFromStart();
    }
}

void EntryTween::Stop(engine::Component* host, engine::GameObject* content, ZinTweenBase* tw) {
    if (host) host->StopAllRoutines();
    Window::SetActive(content, true);
    if (!tw) return;
    tw->Stop();
    tw->transform()->SetLocalPosition({0, 0, 0});
    tw->transform()->SetLocalScale({1, 1, 1});
}
