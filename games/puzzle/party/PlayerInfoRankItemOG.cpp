/*
 * Adds the rank number to the team row: the base OnDisplay sets sd first, and the rank text is
 * written only when sd holds a team.
 */
#include "games/puzzle/party/PlayerInfoRankItemOG.h"

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace {
const bool kRegistered = engine::RegisterComponent<PlayerInfoRankItemOG, PlayerInfoItemOG>(
    [](engine::TypeBuilder<PlayerInfoRankItemOG>& type) { type.Field("rank", &PlayerInfoRankItemOG::rank); });
}  // namespace

void PlayerInfoRankItemOG::OnDisplay(const std::any& datum) {
    PlayerInfoItemOG::OnDisplay(datum);
    if (sd)
        if (engine::Text* t = rank.Get()) t->SetText(std::to_string(sd->rank));
}
