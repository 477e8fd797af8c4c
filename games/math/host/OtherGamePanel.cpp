/*
 * Hosts one math game at a time, from placing its layout to opening the result panel.
 * SetDataAndShow replaces the old layout and connects the view, and DoShow then starts the run and
 * joins the event bus. The view reports its end through DoOver, which leads to OnGameOver and the
 * result panel. Quit, replay and continue arrive as bus events that other windows can also cause,
 * so their handlers first check isShowing. DoHide leaves the bus and destroys the panel's object.
 */
#include "games/math/host/OtherGamePanel.h"

#include <cmath>

#include "core/assets/AssetsManager.h"
#include "core/events/EventBroader.h"
#include "core/utils/UtilsApplication.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "games/math/common/CalGameExt.h"
#include "games/math/host/CalOtherGameOverPanel.h"
#include "games/math/view/BaseGameUI.h"
#include "games/math/view/CalGameWrap.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/SeBtnOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<OtherGamePanel, AutoUnLoadOnDestroyWindow>();
}  // namespace

std::string OtherGamePanel::BestKey(OperationGameType game, CalGameModeType mode, CalGameHardType hard) {
    // The difficulty is written as its number but the game and mode by name, so renaming or
    // renumbering an enum entry changes the key.
    return engine::Concat(ToName(game), "_", ToName(mode), "_", static_cast<int>(hard));
}

int OtherGamePanel::RoundSeconds(float seconds) {
    // Halves go to the even neighbour, as the default rounding mode does.
    return static_cast<int>(std::nearbyint(seconds));
}

void OtherGamePanel::DoInit() {
    btn_se = ChildBinder::Get<SeBtnOG>(this, "top/topPar/btn_se");
    btnHelp = ChildBinder::Get<ZinClickComponentOG>(this, "top/topPar/btnHelp");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "top/topPar/left/btnClose");
    cutdown = ChildBinder::Get<CutDownBar>(this, "timeScore/cutdown");
    score = ChildBinder::Get<engine::Text>(this, "timeScore/score");
    bestTxt = ChildBinder::Get<engine::Text>(this, "top/topPar/best/bestTxt");
    gamePar = ChildBinder::Get<engine::GameObject>(this, "gamePar");
    SetOnClick(btnHelp.Get(), [] {});
    SetOnClick(btnClose.Get(), [this] { OpenExit(); });
}

void OtherGamePanel::SetDataAndShow(OperationGameType game, CalGameModeType mode, CalGameHardType hard, bool banner) {
    gameType = game;
    modeType = mode;
    hardType = hard;
    hasBanner = banner;
    best_key = BestKey(game, mode, hard);
    // A game left from an earlier call is removed first, so two layouts never share gamePar. The
    // references are cleared as well, so a failed load below cannot leave the old view in use.
    if (engine::GameObject* old = gameGo.Get()) engine::Destroy(old);
    gameGo = nullptr;
    gameUI = nullptr;
    loggedNoView_ = false;
    engine::GameObject* parent = gamePar.Get();
    if (const engine::GameObject* src = CalGameExt::GetGameSrc(game, mode); src && parent) {
        engine::GameObject* copy = engine::Instantiate(src, parent->transform());
        gameGo = copy;
        CalGameWrap* wrap = copy->GetComponent<CalGameWrap>();
        if (BaseGameUI* view = wrap ? wrap->gameUI1.Get() : nullptr) {
            gameUI = view;
            // The view gets its bar, texts and key before the panel is shown, because DoShow
            // starts the run at once.
            view->SetUI(cutdown.Get(), score.Get(), best_key, bestTxt.Get());
            view->DoOver = [this](int playerId, int rightCount, float useTime) {
                OnGameOver(playerId, rightCount, useTime);
            };
        }
    }
    // Covers a missing layout, parent, wrapper or view alike. Setting the flag keeps View() from
    // logging the same problem again, and the panel still opens so that it can be closed.
    if (!gameUI) {
        engine::LogError(engine::Concat("OtherGamePanel: error: ", CalGameExt::GameSrcName(game, mode),
                                        " gives no game view; the panel opens empty"));
        loggedNoView_ = true;
    }
    ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void OtherGamePanel::DoShow() {
    StartGame();
    Subscribe(true);
    HubSlots::AdsWrap::ShowBanner();
    UtilsApplication::ScreenNeverSleep();
}

void OtherGamePanel::StartGame() {
    SetActive(gamePar.Get(), true);
    BaseGameUI* view = View();
    if (!view) return;
    // The view needs its game, mode and difficulty before Replay starts the first run.
    view->SetData(this, gameType, modeType, hardType);
    view->Replay();
}

// Starts over without SetData, since game, mode and difficulty stay the same. The old run's data
// is cleared and the managers' pools are refilled before the view begins again.
void OtherGamePanel::Replay() {
    if (BaseGameUI* view = View()) {
        view->ClearDatas();
        view->ReturnMgrPools();
        view->Replay();
    }
    HubSlots::AdsWrap::ShowBanner();
}

void OtherGamePanel::OpenExit() {
    // The payload marks the question as this window's; OnContinue compares against it before
    // resuming.
    if (ExitGameWindow* exit = ExitGameWindow::inst()) exit->SetDataAndShow(kExitPayload);
    HubSlots::AdsWrap::HideBanner();
}

// Serves the quit event of the pass window and the close event of the exit window.
void OtherGamePanel::OnQuit(const std::any& /*payload*/) {
    if (!isShowing) return;
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    // An unset CanShowBanner counts as yes; when set, it can only hold the banner back, since
    // hasBanner must be true too.
    if (hasBanner && (!CanShowBanner || CanShowBanner())) HubSlots::AdsWrap::ShowBanner();
}

// The pass window's continue event means a fresh run here, while the exit window's continue event
// resumes the current one through OnContinue.
void OtherGamePanel::OnReplay(const std::any& /*payload*/) {
    if (isShowing) Replay();
}

void OtherGamePanel::OnContinue(const std::any& payload) {
    if (!isShowing) return;
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing. Any number other than 3 is ignored as well.
    const int* value = std::any_cast<int>(&payload);
    if (!value || *value != kExitPayload) return;
    if (BaseGameUI* view = View()) view->Continue();
    if (hasBanner) HubSlots::AdsWrap::ShowBanner();
}

// The arguments for player and score go unused because the result panel reads both from the view
// itself.
void OtherGamePanel::OnGameOver(int /*playerId*/, int /*rightCount*/, float useTime) {
    BaseGameUI* view = View();
    if (!view) return;
    // The result panel keeps the callback and may outlive this window, so it holds a Ref that is
    // checked on each call rather than a plain this.
    engine::Ref<OtherGamePanel> self(this);
    CalOtherGameOverPanel::inst()->SetDataAndShow(
        view, this,
        [self] {
            if (OtherGamePanel* panel = self.Get()) panel->Replay();
        },
        RoundSeconds(useTime), false);
}

BaseGameUI* OtherGamePanel::View() {
    BaseGameUI* view = gameUI.Get();
    if (!view && !loggedNoView_) {
        engine::LogError("OtherGamePanel: no game view");
        loggedNoView_ = true;
    }
    return view;
}

void OtherGamePanel::Subscribe(bool on) {
    // Repeated calls with the same value do nothing, so handlers are not added twice. Each
    // AddEvent below needs its matching RemoveEvent in the other branch.
    if (on == subscribed_) return;
    subscribed_ = on;
    auto& bus = EventBroader::inst();
    if (on) {
        bus.AddEvent(CommonPassWindow::QUIT_EVENT, this, &OtherGamePanel::OnQuit);
        bus.AddEvent(ExitGameWindow::CloseEvent, this, &OtherGamePanel::OnQuit);
        bus.AddEvent(CommonPassWindow::CONTINUE_EVENT, this, &OtherGamePanel::OnReplay);
        bus.AddEvent(ExitGameWindow::ContinueEvent, this, &OtherGamePanel::OnContinue);
    } else {
        bus.RemoveEvent(CommonPassWindow::QUIT_EVENT, this, &OtherGamePanel::OnQuit);
        bus.RemoveEvent(ExitGameWindow::CloseEvent, this, &OtherGamePanel::OnQuit);
        bus.RemoveEvent(CommonPassWindow::CONTINUE_EVENT, this, &OtherGamePanel::OnReplay);
        bus.RemoveEvent(ExitGameWindow::ContinueEvent, this, &OtherGamePanel::OnContinue);
    }
}

void OtherGamePanel::DoHide() {
    // Must come before the object is destroyed, or the bus would keep handlers that point to it.
    Subscribe(false);
    UtilsApplication::ResetScreenSleep();
    engine::Destroy(gameObject());
}

void OtherGamePanel::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>("othergamepanel");
}
