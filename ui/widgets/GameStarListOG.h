#pragma once
// A row of stars lit against a total (the time or score a game measures them by).

#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/GameStarOG.h"

class GameStarListOG : public engine::Component {
    ENGINE_COMPONENT(GameStarListOG)

public:
    std::vector<engine::Ref<GameStarOG>> stars;

    // Every star's threshold = its rate x toltime.
    void SetTimes(float toltime);
    // Each star lit when t reaches its threshold, dark otherwise.
    void Fresh(float t, bool force);
};
