/*
 * Forwards delayed steps and the stop request to the shared host found under kToken; without such
 * a host both calls do nothing.
 */
#include "games/puzzle/party/PartyPacing.h"

#include <utility>

#include "core/timers/CoroutinesManagerOG.h"

void PartyPacing::WaitToDo(const engine::Object* owner, std::function<void()> action, float seconds) {
    if (CoroutinesManagerOG* host = CoroutinesManagerOG::GetMgr(kToken)) host->WaitToDo(owner, std::move(action), seconds);
}

void PartyPacing::StopAll() {
    if (CoroutinesManagerOG* host = CoroutinesManagerOG::GetMgr(kToken)) host->StopAllRoutines();
}
