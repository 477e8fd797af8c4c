/*
 * Paints one seat record into a row's widgets and reads the widgets back into it. OnDisplay takes
 * the shared record from the list and Fresh paints it, while KeepTyped and ReadBack go the other
 * way. The record is shared, not copied, so whatever is read back reaches the window's list
 * directly. Call KeepTyped before repainting a row that may have been edited, and ReadBack before
 * saving.
 */
#include "games/board/seats/ChessPlayerSetListItem.h"

#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<ChessPlayerSetListItem, ListItem>([](engine::TypeBuilder<ChessPlayerSetListItem>& type) {
        type.Field("icon", &ChessPlayerSetListItem::icon);
        type.Field("iconBg", &ChessPlayerSetListItem::iconBg);
        type.Field("input", &ChessPlayerSetListItem::input);
        type.Field("toggle", &ChessPlayerSetListItem::toggle);
        type.Field("robotName", &ChessPlayerSetListItem::robotName);
        type.Field("btnHead", &ChessPlayerSetListItem::btnHead);
        type.Field("btnHead2", &ChessPlayerSetListItem::btnHead2);
        type.Field("maxString", &ChessPlayerSetListItem::maxString);
    });
}  // namespace

void ChessPlayerSetListItem::DoInit(ListView* list) {
    ListItem::DoInit(list);
    if (engine::InputField* field = input.Get()) field->characterLimit = maxString;
    // OnClickHead is looked up at each tap, so it may be assigned after this runs; until then a
    // tap does nothing.
    auto head = [this] {
        if (OnClickHead) OnClickHead(this);
    };
    Window::SetOnClick(btnHead.Get(), head);
    Window::SetOnClick(btnHead2.Get(), head);
}

void ChessPlayerSetListItem::OnDisplay(const std::any& datum) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing; seat is then
    // null, which the other methods check for.
    const auto* s = std::any_cast<std::shared_ptr<ChessPlayerSet>>(&datum);
    seat = s ? *s : nullptr;
    if (!seat) engine::LogError("ChessPlayerSetListItem: the datum is not a seat");
    ListItem::OnDisplay(datum);
    ListView* list = view.Get();
    Fresh(list ? list->GetItemIndex(this) : 0);
}

void ChessPlayerSetListItem::Fresh(int index) {
    if (!seat) return;
    if (engine::Toggle* t = toggle.Get()) {
        t->SetIsOnWithoutNotify(seat->isSelect);
        // A seat that must play only has its switch hidden; the switch still holds isSelect, so
        // KeepTyped reads the right value back.
        t->gameObject()->SetActive(!seat->mustSelect);
    }
    if (engine::InputField* field = input.Get()) {
        field->SetTextWithoutNotify(seat->name);
        field->gameObject()->SetActive(!seat->isRobot);
    }
    // The label's active state doubles as the row's computer flag, which ReadBack turns back into
    // isRobot.
    Window::SetActive(robotName.Get(), seat->isRobot);
    std::shared_ptr<engine::Sprite> sprite = ChessHeadMgr::inst().GetHead(seat->spName);
    shownHead = sprite ? seat->spName : std::string();
    if (AutoIconSizeComponentOG* head = icon.Get()) head->SetSprite(sprite);
    // With four tints, rows 0 to 3 are coloured and row 4 keeps the background it has, as does a
    // row with a negative index.
    if (index >= 0 && static_cast<std::size_t>(index) < colors.size())
        if (engine::Image* bg = iconBg.Get()) bg->SetColor(colors[static_cast<std::size_t>(index)]);
}

void ChessPlayerSetListItem::KeepTyped() {
    if (!seat) return;
    // Read even while the field is hidden for a computer, since Fresh put the name there too; a
    // person's name thus outlasts a switch to a computer and back.
    if (engine::InputField* field = input.Get()) seat->name = field->text();
    if (engine::Toggle* t = toggle.Get()) seat->isSelect = t->isOn();
}

void ChessPlayerSetListItem::ReadBack() {
    if (!seat) return;
    KeepTyped();
    engine::GameObject* label = robotName.Get();
    seat->isRobot = label && label->activeSelf();
    seat->spName = shownHead;
}
