#pragma once
// A podium place of the ranking: avatar, the team's name as it is, and its score "x3".

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "hub/records/GuestGamePlayerData.h"

namespace engine {
class Text;
}
class AutoIconSizeComponentOG;
class ZinTextOG;

class PlayerRankInfoComponentOG : public engine::Component {
    ENGINE_COMPONENT(PlayerRankInfoComponentOG)

public:
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::Text> nam;
    engine::Ref<ZinTextOG> txt;

    void SetData(const std::shared_ptr<GuestGamePlayerData>& team);
};
