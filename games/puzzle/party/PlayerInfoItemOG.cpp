/*
 * Draws one team record in a list row. OnDisplay unpacks the datum and passes it to Show, which
 * keeps the shared record in sd and fills avatar, name and score from it. SetScore and
 * SetCurPlayer then change one part without a full redraw.
 */
#include "games/puzzle/party/PlayerInfoItemOG.h"

#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/widgets/ZinTextOG.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<PlayerInfoItemOG, ListItem>([](engine::TypeBuilder<PlayerInfoItemOG>& type) {
        type.Field("icon", &PlayerInfoItemOG::icon);
        type.Field("nam", &PlayerInfoItemOG::nam);
        type.Field("txt", &PlayerInfoItemOG::txt);
        type.Field("curToken", &PlayerInfoItemOG::curToken);
    });
}  // namespace

void PlayerInfoItemOG::OnDisplay(const std::any& datum) {
    const auto* team = std::any_cast<std::shared_ptr<GuestGamePlayerData>>(&datum);
    // A datum of another type gives a null pointer here, not an exception, and an empty team
    // pointer is logged the same way.
    if (!team || !*team) engine::LogError("PlayerInfoItemOG: the datum is not a team");
    ListItem::OnDisplay(datum);
    Show(team ? *team : nullptr);
}

void PlayerInfoItemOG::Show(const std::shared_ptr<GuestGamePlayerData>& team) {
    sd = team;
    // With null only sd changes; the views keep what they showed.
    if (!sd) return;
    if (AutoIconSizeComponentOG* head = icon.Get()) head->SetSprite(HubSlots::ChessHeadMgr::GetHead(sd->spName));
    if (engine::Text* t = nam.Get()) t->SetText(SetPlayerDatasNoSex::ShownName(*sd));
    SetScore(sd->score);
}

void PlayerInfoItemOG::SetScore(int score) {
    if (ZinTextOG* t = txt.Get()) t->SetTxt("x" + std::to_string(score));
}

void PlayerInfoItemOG::SetCurPlayer(bool flag) {
    const float s = flag ? kCurScale : 1.0f;
    transform()->SetLocalScale({s, s, 1.0f});
    if (engine::GameObject* mark = curToken.Get()) mark->SetActive(flag);
}
