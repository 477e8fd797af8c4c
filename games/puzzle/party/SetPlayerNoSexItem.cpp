/*
 * Edits one team record in place. DoInit wires the field and the buttons, and their handlers read
 * spd when they fire, so a row that OnDisplay gives another team edits that one. Removal is sent
 * out through EventBroader and an avatar change through OnChangeHead, which leaves the roster and
 * its saving to the listeners.
 */
#include "games/puzzle/party/SetPlayerNoSexItem.h"

#include "core/events/EventBroader.h"
#include "engine/base/Log.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<SetPlayerNoSexItem, ListItem>([](engine::TypeBuilder<SetPlayerNoSexItem>& type) {
        type.Field("input", &SetPlayerNoSexItem::input);
        type.Field("icon", &SetPlayerNoSexItem::icon);
        type.Field("btnDele", &SetPlayerNoSexItem::btnDele);
        type.Field("btnHead", &SetPlayerNoSexItem::btnHead);
    });
}  // namespace

void SetPlayerNoSexItem::DoInit(ListView* list) {
    ListItem::DoInit(list);
    if (engine::InputField* field = input.Get()) {
        field->onValueChanged.Add([this](const std::string& text) {
            if (spd) spd->name = text;
        });
    }
    Window::SetOnClick(btnDele.Get(), [this] {
        if (spd) EventBroader::inst().BroadEvent(DeletPlayer, spd);
    });
    Window::SetOnClick(btnHead.Get(), [this] { OpenHead(); });
}

void SetPlayerNoSexItem::OnDisplay(const std::any& datum) {
    const auto* team = std::any_cast<std::shared_ptr<GuestGamePlayerData>>(&datum);
    // A datum of another type makes spd null, which turns the row's handlers into no-ops.
    spd = team ? *team : nullptr;
    if (!spd) engine::LogError("SetPlayerNoSexItem: the datum is not a team");
    ListItem::OnDisplay(datum);
    if (!spd) return;
    // The placeholder follows the index: the team at index 1 reads Player2 while its name is
    // empty.
    if (engine::InputField* field = input.Get())
        if (engine::Text* placeholder = dynamic_cast<engine::Text*>(field->placeholder.Get()))
            placeholder->SetText("Player" + std::to_string(spd->index + 1));
    ResetStatus();
}

void SetPlayerNoSexItem::ResetStatus() {
    if (!spd) return;
    // Without the notification, since onValueChanged would write the same text back into the team.
    if (engine::InputField* field = input.Get()) field->SetTextWithoutNotify(spd->name);
    if (AutoIconSizeComponentOG* head = icon.Get()) head->SetSprite(HubSlots::ChessHeadMgr::GetHead(spd->spName));
}

void SetPlayerNoSexItem::OpenHead() {
    if (!spd) return;
    // The picker may answer after the row is gone, so the callback holds a Ref instead of this and
    // looks the row up on return.
    engine::Ref<SetPlayerNoSexItem> self(this);
    HubSlots::ChessPlayerHeadSelectWindow::SetDataAndShow(
        [self](const std::string& spName, int, bool isRobot, int robotIdx) {
            SetPlayerNoSexItem* row = self.Get();
            if (!row || !row->spd) return;
            row->spd->spName = spName;
            row->spd->robotIdx = robotIdx;
            row->spd->isRobot = isRobot;
            row->ResetStatus();
            if (row->OnChangeHead) row->OnChangeHead(row);
        },
        spd->spName, spd->index, false, false);
}
