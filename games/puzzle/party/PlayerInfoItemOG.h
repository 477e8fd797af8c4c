#pragma once
// One team in a list: avatar, name (or "Player" + number while it has none), the score "x3" when the item has
// a score text, and the current-team mark. The play window's strip and its ready and score panels use it.

#include <memory>

#include "hub/records/GuestGamePlayerData.h"
#include "ui/lists/ListItem.h"

class AutoIconSizeComponentOG;
class ZinTextOG;

class PlayerInfoItemOG : public ListItem {
    ENGINE_COMPONENT(PlayerInfoItemOG)

public:
    static constexpr float kCurScale = 1.1f;

    engine::Ref<AutoIconSizeComponentOG> icon;
    engine::Ref<engine::Text> nam;
    engine::Ref<ZinTextOG> txt;
    engine::Ref<engine::GameObject> curToken;
    std::shared_ptr<GuestGamePlayerData> sd;

    // The datum is a team (std::shared_ptr<GuestGamePlayerData>).
    void OnDisplay(const std::any& datum) override;
    void Show(const std::shared_ptr<GuestGamePlayerData>& team);
    void SetScore(int score);
    void SetCurPlayer(bool flag);
};
