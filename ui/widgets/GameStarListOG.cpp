/*
 * Passes a total and then a current value on to each star that is set, skipping empty references.
 * SetTimes goes before Fresh, which compares against the thresholds it computes.
 */
#include "ui/widgets/GameStarListOG.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GameStarListOG>(
    [](engine::TypeBuilder<GameStarListOG>& type) { type.Field("stars", &GameStarListOG::stars); });
}  // namespace

void GameStarListOG::SetTimes(float toltime) {
    for (const auto& star : stars)
        if (GameStarOG* s = star.Get()) s->SetValue(toltime);
}

void GameStarListOG::Fresh(float t, bool force) {
    for (const auto& star : stars)
        if (GameStarOG* s = star.Get()) s->Fresh(t, force);
}
