/*
 * Passes delayed actions to one shared routine host, looked up at each call; without a host the
 * action is dropped.
 */
#include "games/board/pacing/GameWindowPacer.h"

#include <utility>

#include "core/timers/CoroutinesManagerOG.h"
#include "engine/scene/Ref.h"

CoroutinesManagerOG* GameWindowPacer::Host() {
    return CoroutinesManagerOG::GetMgr(kToken);
}

void GameWindowPacer::WaitToDo(const engine::Object* owner, std::function<void()> action, float seconds) {
    if (CoroutinesManagerOG* host = Host()) host->WaitToDo(owner, std::move(action), seconds);
}

AiAgent::Later GameWindowPacer::LaterFor(const engine::Object* owner) {
    // The returned function can outlive the owner, so it keeps a reference and tests it at each
    // call.
    engine::Ref<const engine::Object> alive(owner);
    return [alive](float seconds, std::function<void()> action) {
        if (const engine::Object* o = alive.Get()) WaitToDo(o, std::move(action), seconds);
    };
}

void GameWindowPacer::StopAll() {
    if (CoroutinesManagerOG* host = Host()) host->StopAllRoutines();
}
