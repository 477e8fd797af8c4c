/*
 * Keeps the daily gift's entry in step with GiftMgr. Awake subscribes to three of the manager's
 * events with this component as owner, and OnDestroy removes them by the same owner. Fresh derives
 * the whole display from one number, so it can run at any time and in any order.
 */
#include "services/gifts/GiftComponent.h"

#include <cmath>

#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "services/gifts/GiftMgr.h"
#include "services/gifts/GiftWindow.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/window/Window.h"

namespace {
const bool kRegistered = engine::RegisterComponent<GiftComponent>([](engine::TypeBuilder<GiftComponent>& type) {
    type.Field("ctrlGo", &GiftComponent::ctrlGo);
    type.Field("txtTime", &GiftComponent::txtTime);
    type.Field("txtGet", &GiftComponent::txtGet);
    type.Field("btn", &GiftComponent::btn);
});
}  // namespace

void GiftComponent::Awake() {
    if (ctrlGo.Get() == gameObject()) engine::LogError("警告！！Gift组件绑定的对象不能为自身显示对象");
    GiftMgr& gifts = GiftMgr::inst();
    gifts.OnGetGiftReward.Add(this, [this](GiftMgr::GiftType type, std::shared_ptr<Gift>) {
        // Share and rate rewards do not change the daily countdown.
        if (type == GiftMgr::GiftType::Daily) Fresh();
    });
    gifts.OnCanGetDailyReward.Add(this, [this](std::shared_ptr<Gift>) { Fresh(); });
    gifts.OnOneSecondEvent.Add(this, [this] { Fresh(); });
    if (txtTime) goTime = txtTime->gameObject();
    Window::SetOnClick(btn.Get(), [] {
        if (GiftWindow* window = GiftWindow::inst()) window->Show();
    });
}

void GiftComponent::OnDestroy() {
    GiftMgr& gifts = GiftMgr::inst();
    // The handlers hold this component's pointer, so one left behind would be called on a
    // destroyed object.
    gifts.OnGetGiftReward.RemoveOwner(this);
    gifts.OnCanGetDailyReward.RemoveOwner(this);
    gifts.OnOneSecondEvent.RemoveOwner(this);
}

void GiftComponent::Fresh() {
    const double s = GiftMgr::inst().GetNextDailyGiftSecond();
    // A negative value means no gift can come, 0 means one is due and a positive value is the
    // wait. Comparing with exactly 0 works because the manager returns 0 for a gift that is
    // overdue.
    Window::SetActive(ctrlGo.Get(), s >= 0);
    Window::SetActive(goTime.Get(), s > 0);
    Window::SetActive(txtGet.Get(), s == 0);
    // Rounded up, so the text never reads zero while time is left: 0.4 seconds shows as 1.
    if (s > 0) Window::SetText(txtTime.Get(), UtilsTime::GetHHMMSSString(static_cast<int>(std::ceil(s))));
}
