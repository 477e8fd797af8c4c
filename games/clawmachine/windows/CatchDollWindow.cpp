/*
 * Runs the game screen from loading a machine to leaving it. SetDataAndShow leads to freshMechine,
 * which loads the machine, hooks its callbacks, starts its refill clock and resets the hints; from
 * then on the one-second tick calls FreshTime, which shows the countdown and refills a due
 * machine. Leaving passes through the exit dialog, whose close event saves the eggs and starts the
 * hide, and DoHide destroys the object. The machine is held by a Ref that may be empty, so each
 * step fetches and tests it before use.
 */
#include "games/clawmachine/windows/CatchDollWindow.h"

#include <string>

#include "core/assets/AssetsManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/timers/GlobeTimer.h"
#include "core/utils/UtilsGameObject.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "ui/input/ZinClickComponentOG.h"
#include "games/clawmachine/claw/DollClamp.h"
#include "games/clawmachine/claw/DollMechineComponent.h"
#include "games/clawmachine/collection/DollCollectionWindow.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggFactor.h"
#include "games/clawmachine/heads/DollHeadSelectWindow.h"
#include "games/clawmachine/reward/DollRewardComponent.h"
#include "hub/catalogue/ItemMgrWrap.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/controls/GameConsoleJoy.h"
#include "hub/controls/ZinButtonDisplayOG.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/message/MessageBoxManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CatchDollWindow, CatchDollWindowAutoProduce>();
// What the level-based games pass the exit dialog; the claw passes the same.
constexpr int kExitPayload = 3;
}  // namespace

void CatchDollWindow::DoInit() {
    // The base binds the buttons by path, so it has to run before the click handlers are set.
    CatchDollWindowAutoProduce::DoInit();
    guideTimer = UtilsGameObject::MayComponent<GuideShowTimeOG>(gameObject());
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->ShowGuideEvent = [this] { ShowGuide(); };
    DollMgr::inst().Init();
    SetOnClick(btnClose.Get(), [this] { RequestLeave(); });
    SetOnClick(btnBg.Get(), [] { DollCollectionWindow::inst()->Show(); });
    SetOnClick(btnChange.Get(), [this] { PaidRefill(); });
    SetOnClick(btnHead.Get(), [] { DollHeadSelectWindow::inst()->Show(); });
    ticker_ = GlobeTimer::inst();
    if (GlobeTimer* timer = ticker_.Get()) timer->OnOneSecondEvent().Add(this, &CatchDollWindow::OnOneSecond);
    EventBroader::inst().AddEvent(ExitGameWindow::CloseEvent, this, &CatchDollWindow::OnExitClose);
    EventBroader::inst().AddEvent(ExitGameWindow::ContinueEvent, this, &CatchDollWindow::OnExitContinue);
    WindowManager::inst().OnShow.Add(this, &CatchDollWindow::OnWindowShown);
}

void CatchDollWindow::DoDestroy() {
    // Takes back the subscriptions made in DoInit, which were registered with this window's
    // pointer and must not be called once it is gone.
    if (GlobeTimer* timer = ticker_.Get()) timer->OnOneSecondEvent().RemoveOwner(this);
    EventBroader::inst().RemoveEvent(ExitGameWindow::CloseEvent, this, &CatchDollWindow::OnExitClose);
    EventBroader::inst().RemoveEvent(ExitGameWindow::ContinueEvent, this, &CatchDollWindow::OnExitContinue);
    WindowManager::inst().OnShow.RemoveOwner(this);
    CatchDollWindowAutoProduce::DoDestroy();
}

void CatchDollWindow::SetDataAndShow(int id) {
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(OtherGameType::DollCatcher));
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    freshMechine(id);
}

void CatchDollWindow::DoShow() {
    isHiding = false;
    HubSlots::AdsWrap::ShowBanner();
}

void CatchDollWindow::DoHide() {
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Stop();
    engine::Destroy(gameObject());
}

void CatchDollWindow::freshMechine(int id) {
    // Asking again for the machine already loaded leaves it as it stands.
    if (id == mechineId) return;
    mechineId = id;
    if (DollMechineComponent* old = mechine.Get()) engine::Destroy(old->gameObject());
    // Cleared before loading, so a failed load leaves no machine and the other methods see that.
    mechine = nullptr;
    DollMgr& mgr = DollMgr::inst();
    mechineData = mgr.GetMechine(id);
    DollMechineComponent* machine = nullptr;
    if (mechineData) {
        engine::GameObject* go =
            AssetsManager::inst().Load<engine::GameObject>(mechineData->path, true, mechineParent.Get());
        machine = go ? go->GetComponent<DollMechineComponent>() : nullptr;
        if (!machine) {
            engine::LogError(engine::Concat("CatchDollWindow: no machine at \"", mechineData->path, "\""));
            if (go) engine::Destroy(go);
        }
    }
    // Reached both for an id without a row and for a template that did not load or lacks the
    // component.
    if (!machine) {
        Hide();
        return;
    }
    mechine = machine;
    machine->OnShowedGetReward = [this] { OnRewardShown(); };
    machine->SetComponent(rewardCom.Get());
    // The device clock is read once per opening; the countdown then runs on the monotonic clock.
    mgr.StartMechineClock(id);
    machine->ResetStatus();
    // FreshTime asks at once whether the machine is due, so its clock has to be started first.
    FreshTime();
    ResetGuide();
}

void CatchDollWindow::FreshTime() {
    DollMechineComponent* machine = mechine.Get();
    if (!machine || !mechineData) {
        SetText(txtTime.Get(), std::string());
        return;
    }
    DollMgr& mgr = DollMgr::inst();
    // A machine that falls due while it cannot be controlled is not refilled then; the test
    // repeats every second until CanCtrl holds.
    if (mgr.IsMechineDue(mechineId) && machine->CanCtrl()) {
        if (DollEggFactor* eggs = machine->factor.Get()) eggs->SetEggDatas(mechineId);
    }
    SetText(txtTime.Get(), UtilsTime::GetHHMMSSString(mgr.GetMechineRemainSecond(mechineId)));
}

void CatchDollWindow::OnOneSecond() {
    FreshTime();
}

void CatchDollWindow::OnRewardShown() {
    ++curCompletedTimes;
    // The count is raised first: with showInterAdsTimes at 2, counts 1 and 2 pass, and 3 asks for
    // the ad and goes back to 0.
    if (curCompletedTimes > showInterAdsTimes) {
        HubSlots::AdsWrap::ShowIntersAds();
        curCompletedTimes = 0;
    }
}

void CatchDollWindow::PaidRefill() {
    DollMechineComponent* machine = mechine.Get();
    if (!machine || !machine->CanCtrl() || !mechineData) return;
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Stop();
    // Copied now, so the price asked in the question is the price charged even if the machine data
    // changes while the box is open.
    const int item = mechineData->cost_item;
    const int price = mechineData->cost_val;
    const std::string text = UnlockDialog::Fill(LanguageManager::inst().GetTxt("是否花费[{0}]x{1}刷新机器？"),
                                                {ItemMgrWrap::GetItemName(item), std::to_string(price)});
    // The message box may outlive the window, so its callbacks hold a Ref and test it instead of
    // capturing `this`.
    engine::Ref<CatchDollWindow> self(this);
    // Counterpart of the Stop above: it runs after the paying callback and is also passed as a
    // callback of its own.
    auto resume = [self] {
        if (CatchDollWindow* w = self.Get())
            if (GuideShowTimeOG* timer = w->guideTimer.Get()) timer->Continue();
    };
    MessageBoxManager::inst().ShowMessageBox(
        text, std::nullopt,
        [self, item, price, resume] {
            CatchDollWindow* w = self.Get();
            if (!w) return;
            // The refill depends on UseItem returning true; a payment that fails leaves the
            // machine alone, and the hint timer goes on either way.
            if (ItemMgrWrap::UseItem(item, price, "FRESH_DOLL_MECHINE", true, true)) {
                if (DollMechineComponent* m = w->mechine.Get()) m->FreshMechine();
                w->FreshTime();
            }
            resume();
        },
        std::nullopt, resume);
}

void CatchDollWindow::RequestLeave() {
    DollMechineComponent* machine = mechine.Get();
    // Without a machine there are no eggs to save, so the window hides without asking.
    if (!machine) {
        Hide();
        return;
    }
    if (!machine->CanCtrl() || isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(kExitPayload));
    // The banner goes away while the question is open; OnExitContinue brings it back if the player
    // stays.
    HubSlots::AdsWrap::HideBanner();
}

void CatchDollWindow::OnExitClose(const std::any&) {
    // The event is broadcast, so it is ignored unless this window is showing; the isHiding test
    // keeps a repeated event from saving and sliding out twice.
    if (!isShowing || isHiding) return;
    if (DollMechineComponent* machine = mechine.Get()) {
        // Saved before the hide starts, because hiding ends in DoHide, which destroys the window
        // and the machine loaded under it.
        if (DollEggFactor* eggs = machine->factor.Get()) DollMgr::inst().SaveMechine(mechineId, eggs->GetEggDatas());
    }
    isHiding = true;
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void CatchDollWindow::OnExitContinue(const std::any&) {
    if (!isShowing || isHiding) return;
    HubSlots::AdsWrap::ShowBanner();
}

void CatchDollWindow::OnWindowShown(Window* win) {
    // OnShow is raised for this window too, and its own appearance must not hide its hint.
    if (win == this) return;
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Hide();
}

void CatchDollWindow::ResetGuide() {
    guidePoses.clear();
    DollMechineComponent* machine = mechine.Get();
    if (!machine) return;
    if (GameConsoleJoy* lever = machine->joy.Get()) {
        // Offsets in the window's own units, whatever the screen's size.
        const engine::Vector3 at = transform()->InverseTransformPoint(lever->transform()->position());
        for (const engine::Vector3& offset : kLeverHintOffsets) guidePoses.push_back(transform()->TransformPoint(at + offset));
    }
    machine->OnEnterState = [this](DollClampState state) { OnClampState(state); };
    guideIdx = 0;
    if (GuideShowTimeOG* timer = guideTimer.Get()) timer->Replay();
}

void CatchDollWindow::OnClampState(DollClampState state) {
    GuideShowTimeOG* timer = guideTimer.Get();
    if (state != DollClampState::Idle) {
        // Remembers the last state before Idle. Move followed by Idle leaves 1, so the next hint
        // points at the drop button; any other busy state sets 0, and the hint returns to the
        // lever.
        guideIdx = state == DollClampState::Move ? 1 : 0;
        if (timer) timer->Stop();
        return;
    }
    if (timer) timer->Replay();
}

void CatchDollWindow::ShowGuide() {
    DollMechineComponent* machine = mechine.Get();
    GuideShowTimeOG* timer = guideTimer.Get();
    // No hint is drawn while another window lies on top.
    if (!timer || !machine || !isTop()) return;
    const DollClamp* claw = machine->clamp.Get();
    // The timer's event alone does not prove that the claw is at rest, so its state is tested
    // again here.
    if (!claw || claw->state() != DollClampState::Idle) return;
    if (guideIdx == 0) {
        timer->ShowDragGuide(guidePoses);
    } else if (ZinButtonDisplayOG* drop = machine->btn.Get()) {
        timer->ShowClickGuide(drop->gameObject());
    }
}
