#pragma once
// One team row of the set-up panel: the name field (a typed name goes into the team at once), the avatar
// (its button opens the avatar picker without robot heads or level label) and the remove button, which asks
// on EventBroader under DeletPlayer with the team.

#include <functional>
#include <memory>
#include <string_view>

#include "hub/records/GuestGamePlayerData.h"
#include "ui/lists/ListItem.h"

namespace engine {
class InputField;
}
class AutoIconSizeComponentOG;
class ZinClickComponentOG;

class SetPlayerNoSexItem : public ListItem {
    ENGINE_COMPONENT(SetPlayerNoSexItem)

public:
    static constexpr std::string_view DeletPlayer = "DelePlayer";

    engine::Ref<engine::InputField> input;
    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<ZinClickComponentOG> btnDele;
    engine::Ref<ZinClickComponentOG> btnHead;
    std::shared_ptr<GuestGamePlayerData> spd;
    // After the avatar changed, with the row (the panel saves the roster).
    std::function<void(SetPlayerNoSexItem*)> OnChangeHead;

    void DoInit(ListView* list) override;
    // The datum is a team (std::shared_ptr<GuestGamePlayerData>).
    void OnDisplay(const std::any& datum) override;
    // The field shows the team's name, the avatar its head.
    void ResetStatus();
    void OpenHead();
};
