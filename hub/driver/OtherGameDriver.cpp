/*
 * Runs a game window's round as a loop of events: a win reaches ShowWinUI, the result window
 * answers with a quit or continue event, and onQuit or onNext turns that into a slide-out or
 * another level. Handlers sit on a shared bus, so each first checks that its own window is
 * showing. The window and the bar are held as Refs and tested before each use, so a missing one
 * skips its step. listening_ pairs Init with RemoveListeners, which both DoDestroy and the
 * destructor call.
 */
#include "hub/driver/OtherGameDriver.h"

#include <algorithm>

#include "core/events/EventBroader.h"
#include "core/tasks/TaskManager.h"
#include "engine/resources/Resources.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/window/Window.h"

namespace {

// The quit question's payload from the game windows.
constexpr int kGamePayload = 3;

}  // namespace

OtherGameDriver::~OtherGameDriver() {
    RemoveListeners();
}

void OtherGameDriver::Init(Window* win, CutDownBar* bar, OtherGameType type, bool banner) {
    window = win;
    slider = bar;
    gameType = type;
    hasBanner = banner;
    // A repeated Init replaces the four values above but adds no second subscription.
    if (listening_) return;
    listening_ = true;
    auto& bus = EventBroader::inst();
    bus.AddEvent(CommonPassWindow::QUIT_EVENT, this, &OtherGameDriver::onQuit);
    bus.AddEvent(ExitGameWindow::CloseEvent, this, &OtherGameDriver::onQuit);
    bus.AddEvent(CommonPassWindow::CONTINUE_EVENT, this, &OtherGameDriver::onNext);
    bus.AddEvent(ExitGameWindow::ContinueEvent, this, &OtherGameDriver::onContinue);
}

void OtherGameDriver::DoShow(int level) {
    // Wins of an earlier opening must not count towards the next step. OnSetLvl then runs before
    // the slide starts, so a level builder cannot count on the window already showing.
    lvlCol = 0;
    SetLvl(level);
    if (Window* w = window.Get()) w->ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void OtherGameDriver::SetLvl(int level) {
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(gameType));
    // A pinned level is written back to lvl too: with fixedLvl 2, UpLvl may compute 3, but this
    // line puts 2 back.
    lvl = fixedLvl != -1 ? fixedLvl : level;
    if (OnSetLvl) OnSetLvl(lvl);
    if (hasBanner) HubSlots::AdsWrap::ShowBanner();
}

void OtherGameDriver::UpLvl() {
    lvlCol += 1;
    // The test for 0 also keeps the modulo from dividing by zero. With the defaults (a step every
    // 2 wins, MaxLvl 3) and a start at level 1, wins 1 to 4 lead to levels 1, 2, 2, 3, and later
    // wins stay at 3. A start above MaxLvl drops to MaxLvl at the first step.
    const bool stepUp = LvlUpTimes == -1 || (LvlUpTimes != 0 && lvlCol % LvlUpTimes == 0);
    if (stepUp) lvl = std::min(MaxLvl, lvl + 1);
    SetLvl(lvl);
}

void OtherGameDriver::ComplecteTask() {
    auto row = OtherGameMgr::inst().GetGame(gameType);
    if (!row) return;
    auto& tasks = TaskManager::inst();
    // Reports a total, not an increment: the task's present value plus one.
    tasks.NotifyCheckCanComplete(row->taskId, tasks.GetTypeValue(row->taskId) + 1);
}

float OtherGameDriver::RemainingRatio() const {
    const CutDownBar* bar = slider.Get();
    // A total of zero must not reach the division. With 15 of 60 seconds left the result is 0.25.
    if (!bar || bar->second <= 0.0f) return 0.0f;
    return bar->curSecond / bar->second;
}

void OtherGameDriver::ShowWinUI() {
    // The countdown stops and the ratio is taken before the interstitial is asked for, so time
    // spent on the advert cannot lower the result.
    if (CutDownBar* bar = slider.Get()) bar->Stop();
    const float ratio = RemainingRatio();
    HubSlots::AdsWrap::ShowIntersAds();
    if (CommonPassWindow* pass = CommonPassWindow::inst()) pass->SetDataAndShow(ratio);
}

void OtherGameDriver::StopGame(const std::any& userData) {
    if (CutDownBar* bar = slider.Get()) bar->Stop();
    if (!userData.has_value()) return;
    // The banner is hidden whatever hasBanner says, while onContinue brings it back only for a
    // driver that has one.
    HubSlots::AdsWrap::HideBanner();
    if (ExitGameWindow* exit = ExitGameWindow::inst()) exit->SetDataAndShow(userData);
}

void OtherGameDriver::Close(const std::any& userData) {
    if (IsWindowShowing()) StopGame(userData);
}

void OtherGameDriver::DoDestroy() {
    RemoveListeners();
    engine::Resources::UnloadUnusedAssets();
}

void OtherGameDriver::RemoveListeners() {
    // The destructor calls this again after DoDestroy; the flag turns that second call into a
    // no-op.
    if (!listening_) return;
    listening_ = false;
    auto& bus = EventBroader::inst();
    bus.RemoveEvent(CommonPassWindow::QUIT_EVENT, this, &OtherGameDriver::onQuit);
    bus.RemoveEvent(ExitGameWindow::CloseEvent, this, &OtherGameDriver::onQuit);
    bus.RemoveEvent(CommonPassWindow::CONTINUE_EVENT, this, &OtherGameDriver::onNext);
    bus.RemoveEvent(ExitGameWindow::ContinueEvent, this, &OtherGameDriver::onContinue);
}

bool OtherGameDriver::IsWindowShowing() const {
    const Window* w = window.Get();
    return w && w->isShowing;
}

void OtherGameDriver::onContinue(const std::any& obj) {
    if (!IsWindowShowing()) return;
    // The pointer form of any_cast gives null for an empty or non-int payload instead of throwing,
    // so such an event is ignored. An int other than 3 belongs to a question asked elsewhere and
    // leaves the bar as it is.
    const int* payload = std::any_cast<int>(&obj);
    if (!payload || *payload != kGamePayload) return;
    if (CutDownBar* bar = slider.Get()) bar->Continue();
    if (OnContinue) OnContinue();
    if (hasBanner) HubSlots::AdsWrap::ShowBanner();
}

void OtherGameDriver::onNext(const std::any&) {
    if (IsWindowShowing()) UpLvl();
}

void OtherGameDriver::onQuit(const std::any&) {
    Window* w = window.Get();
    if (!w || !w->isShowing) return;
    w->HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    // CanShowBanner is tested before it is called, because calling an empty std::function throws.
    if (hasBanner && (!CanShowBanner || CanShowBanner())) HubSlots::AdsWrap::ShowBanner();
}
