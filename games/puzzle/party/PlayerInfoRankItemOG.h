#pragma once
// A team in the ranking list: the team view with its rank number.

#include "games/puzzle/party/PlayerInfoItemOG.h"

class PlayerInfoRankItemOG : public PlayerInfoItemOG {
    ENGINE_COMPONENT(PlayerInfoRankItemOG)

public:
    engine::Ref<engine::Text> rank;

    void OnDisplay(const std::any& datum) override;
};
