/*
 * Sorts each engine tick into the playing or the stopped hook by the status of the linked game,
 * read afresh on each call.
 */
#include "core/timers/GameElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<GameElement>([](auto& type) { type.Field("game", &GameElement::game); });
}  // namespace

bool GameElement::isStop() const {
    ZinGame* g = game.Get();
    return g && g->status == ZinGame::GameStatus::Stop;
}

bool GameElement::isGaming() const {
    ZinGame* g = game.Get();
    // With no game this is true while isStop is false; in UnStart and Over both are false.
    return !g || g->status == ZinGame::GameStatus::Gaming;
}

void GameElement::Update() {
    if (isGaming()) {
        DoUpdate();
    } else {
        DoUpdateWhenStop();
    }
}

void GameElement::FixedUpdate() {
    if (isGaming()) {
        DoFixedUpdate();
    } else {
        DoFixedUpdateWhenStop();
    }
}
