/*
 * Switches a light by comparing a value with a threshold that SetValue derives from a total: a
 * rate of 0.5 and a total of 60 give 30, so Fresh opens at 30 and closes at 29.9.
 */
#include "ui/widgets/GameStarOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameStarOG>([](engine::TypeBuilder<GameStarOG>& type) {
    type.Field("light", &GameStarOG::light);
    type.Field("openValue", &GameStarOG::openValue);
    type.Field("openValueRate", &GameStarOG::openValueRate);
    type.Field("isOpen", &GameStarOG::isOpen);
});
}  // namespace

void GameStarOG::SetValue(float totalTime) { openValue = openValueRate * totalTime; }

void GameStarOG::Open() {
    isOpen = true;
    if (engine::GameObject* go = light.Get()) go->SetActive(true);
}

void GameStarOG::Close() {
    isOpen = false;
    if (engine::GameObject* go = light.Get()) go->SetActive(false);
}

void GameStarOG::Fresh(float curTime, bool force) {
    if (curTime >= openValue) {
        // force applies the state to the light even when isOpen already agrees, for a light that
        // may not match the flag.
        if (!isOpen || force) Open();
    } else if (isOpen || force) {
        Close();
    }
}
