/*
 * Fills one podium place from a team record, reading it once and keeping no pointer to it, so a
 * later score shows up only after another SetData call. A null team leaves the place as it was,
 * and a view that is not bound is skipped.
 */
#include "games/puzzle/party/PlayerRankInfoComponentOG.h"

#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/widgets/ZinTextOG.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<PlayerRankInfoComponentOG>([](engine::TypeBuilder<PlayerRankInfoComponentOG>& type) {
        type.Field("icon", &PlayerRankInfoComponentOG::icon);
        type.Field("nam", &PlayerRankInfoComponentOG::nam);
        type.Field("txt", &PlayerRankInfoComponentOG::txt);
    });
}  // namespace

void PlayerRankInfoComponentOG::SetData(const std::shared_ptr<GuestGamePlayerData>& team) {
    if (!team) return;
    if (AutoIconSizeComponentOG* head = icon.Get()) head->SetSprite(HubSlots::ChessHeadMgr::GetHead(team->spName));
    if (engine::Text* t = nam.Get()) t->SetText(team->name);
    if (ZinTextOG* t = txt.Get()) t->SetTxt("x" + std::to_string(team->score));
}
