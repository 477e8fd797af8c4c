/*
 * Lets the player choose turn order and turn length, then hands both to the start callback.
 * SetDataAndShow stores the caller's data and resets the choices before showing the panel; DoShow
 * fills the team list from that data. The order buttons go through SetOrder, and the time picker
 * goes through OpenTime and ChooseTime, which keep curIdx, sec and the shown text in step. Back
 * and the pause key lead to ClickBack, and hiding destroys the panel.
 */
#include "games/puzzle/party/InfoPartyGamePanel.h"

#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
const bool kRegistered = engine::RegisterComponent<InfoPartyGamePanel, AutoUnLoadOnDestroyWindow>();
}  // namespace

void InfoPartyGamePanel::DoInit() {
    teams_ = ChildBinder::Get<ListView>(this, "content/center/list/Image (3)/list");
    times_ = ChildBinder::Get<ListView>(this, "timeLayout/center/list/Image (3)/listTime");
    timeRow_ = ChildBinder::Get<engine::GameObject>(this, "content/time");
    btns_ = ChildBinder::Get<engine::GameObject>(this, "content/btns");
    timeLayout_ = ChildBinder::Get<engine::GameObject>(this, "timeLayout");
    txtTime_ = ChildBinder::Get<engine::Text>(this, "content/time/btnTime/Image (1)/txtTime");
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "top/btnBack"), [this] { ClickBack(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "bottom/btnStart"), [this] { ClickStart(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/time/btnTime"), [this] { OpenTime(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btnRandom2"), [this] { SetOrder(false); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btnSort2"), [this] { SetOrder(true); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "timeLayout/center/btnCloseTime"), [this] { CloseTime(); });
    if (ListView* list = times_.Get()) list->OnClickEvent.Add([this](int i) { ChooseTime(i); });
}

void InfoPartyGamePanel::SetDataAndShow(std::function<void(bool, int)> onStart, const GuestGamePlayerDatas& spd,
                                        const std::vector<int>& secs, int idx, bool _hasTime, bool _hasOrderType) {
    OnStartEvent = std::move(onStart);
    // Stored before the panel is shown, because DoShow reads data to fill the team list.
    data = spd;
    seconds = secs;
    hasTime = _hasTime;
    hasOrderType = _hasOrderType;
    isOrder = true;
    isRandom = false;
    FreshMarks();
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    SetActive(timeRow_.Get(), hasTime);
    SetActive(btns_.Get(), hasOrderType);
    // Without a time row sec stays 0, and that is what the start callback receives.
    sec = 0;
    if (hasTime) {
        if (ListView* list = times_.Get()) list->SetData(seconds);
        curIdx = idx;
        // With 13 lengths the valid indexes are 0 to 12, so 13 or -1 falls back to 0.
        if (curIdx < 0 || curIdx >= static_cast<int>(seconds.size())) {
            engine::LogError(engine::Concat("InfoPartyGamePanel: no turn length ", idx, "; the first is taken"));
            curIdx = 0;
        }
        FreshTime();
    }
}

void InfoPartyGamePanel::DoShow() {
    isHiding = false;
    if (ListView* list = teams_.Get()) list->SetData(data);
    SetActive(timeLayout_.Get(), false);
}

// Shows one object of each pair. Only the "2" objects have click handlers, so the player can click
// just the order that is not in force.
void InfoPartyGamePanel::FreshMarks() {
    auto mark = [this](const char* path, bool on) { SetActive(ChildBinder::Get<engine::GameObject>(this, path), on); };
    mark("content/btns/btnRandom", isRandom);
    mark("content/btns/btnRandom2", !isRandom);
    mark("content/btns/btnSort", isOrder);
    mark("content/btns/btnSort2", !isOrder);
}

void InfoPartyGamePanel::FreshTime() {
    // With an empty list of lengths even index 0 is out of range, and sec becomes 0.
    sec = curIdx >= 0 && curIdx < static_cast<int>(seconds.size()) ? seconds[static_cast<std::size_t>(curIdx)] : 0;
    SetText(txtTime_.Get(), UtilsTime::GetMMSSString(sec));
}

void InfoPartyGamePanel::SetOrder(bool ordered) {
    isOrder = ordered;
    isRandom = !ordered;
    FreshMarks();
}

void InfoPartyGamePanel::OpenTime() {
    SetActive(timeLayout_.Get(), true);
    if (auto* tw = ChildBinder::Get<ZinTweenScale>(this, "timeLayout/center")) tw->PlayFromStart();
    ListView* list = times_.Get();
    if (!list) return;
    list->SetSelected(curIdx);
    // The picker has only just been activated, so the entry's position is read one frame later,
    // once a layout pass could place it.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        ListView* l = times_.Get();
        ListItem* item = l ? l->GetListItem(curIdx) : nullptr;
        engine::LayoutGroup* grid = l ? l->grid.Get() : nullptr;
        if (!item || !grid) co_return;
        const float y = item->transform()->localPosition().y;
        // The grid moves against the entry's own offset: an entry at y -250 puts the grid at -100
        // + 250 = 150.
        grid->transform()->SetLocalPosition({0.0f, -kPickerOffset - y, 0.0f});
    });
}

void InfoPartyGamePanel::CloseTime() {
    SetActive(timeLayout_.Get(), false);
}

void InfoPartyGamePanel::ChooseTime(int index) {
    if (index < 0 || index >= static_cast<int>(seconds.size())) return;
    // curIdx has to change before FreshTime, which derives sec and the label from it.
    curIdx = index;
    CloseTime();
    FreshTime();
}

void InfoPartyGamePanel::ClickStart() {
    // SetDataAndShow and SetOrder each leave exactly one of the two flags set; the tip covers the
    // state in which neither is.
    if (!isOrder && !isRandom) {
        MessageBoxManager::inst().ShowMessageTip("请选择顺序方式", kTipSeconds);
        return;
    }
    // Nothing is hidden here, so closing the panel after a start is left to the receiver.
    if (OnStartEvent) OnStartEvent(isOrder, sec);
}

void InfoPartyGamePanel::ClickBack() {
    // A second tap while the panel is sliding out must not start another hide; DoShow clears the
    // flag.
    if (isHiding) return;
    isHiding = true;
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void InfoPartyGamePanel::DoPauseKey() {
    // An open picker takes the key first, so one press closes the picker and the next leaves the
    // panel.
    engine::GameObject* picker = timeLayout_.Get();
    if (picker && picker->activeSelf()) {
        CloseTime();
        return;
    }
    ClickBack();
}

void InfoPartyGamePanel::DoHide() {
    engine::Destroy(gameObject());
}
