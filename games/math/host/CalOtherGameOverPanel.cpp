/*
 * Turns a finished game view into a result window and offers replay or home. SetDataAndShow copies
 * the score out of the view, stores and reads back the best, fills the texts and then calls Show.
 * DoShow relies on the rightCount set there to decide about the burst. The replay callback and the
 * host window are kept for the two buttons, which act on them later.
 */
#include "games/math/host/CalOtherGameOverPanel.h"

#include "core/assets/AssetsManager.h"
#include "core/language/LanguageManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/math/common/CalGameExt.h"
#include "games/math/view/BaseGameUI.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/effects/LanchParticalOG.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CalOtherGameOverPanel, Window>();
}  // namespace

void CalOtherGameOverPanel::DoInit() {
    // The paths follow the layout's object names, so a renamed or moved child needs the same
    // change here.
    eff = ChildBinder::Get<LanchParticalOG>(this, "eff");
    titleBig = ChildBinder::Get<engine::Text>(this, "top/Image/title");
    title = ChildBinder::Get<engine::Text>(this, "top/ver/title");
    titleSub = ChildBinder::Get<engine::Text>(this, "top/ver/titleHard");
    best = ChildBinder::Get<engine::Text>(this, "top/ver/best/best");
    score = ChildBinder::Get<engine::Text>(this, "top/ver/score/score");
    txtTime = ChildBinder::Get<engine::Text>(this, "top/ver/time/txtTime");
    btnReplay = ChildBinder::Get<ZinClickComponentOG>(this, "top/btnReplay");
    btnHome = ChildBinder::Get<ZinClickComponentOG>(this, "top/btnHome");
    SetOnClick(btnReplay.Get(), [this] { Replay(); });
    SetOnClick(btnHome.Get(), [this] { Home(); });
}

void CalOtherGameOverPanel::SetDataAndShow(BaseGameUI* gameUI, Window* host, std::function<void()> replay, int seconds,
                                           bool isSame) {
    // Without a view nothing is changed or shown, so the callback, host and texts of an earlier
    // result stay as they were.
    if (!gameUI) {
        engine::LogError("CalOtherGameOverPanel: no game view to show the result of");
        return;
    }
    DoReplay = std::move(replay);
    gameWindow = host;
    const OperationGameType game = gameUI->gameType;
    const CalGameModeType mode = gameUI->modeType;
    const CalGameHardType hard = gameUI->hardType;
    CalGameExt::SetModeTitle(game, mode, hard, title.Get(), titleSub.Get());
    rightCount = gameUI->rightCount();
    SetText(score.Get(), rightCount);
    CalGameExt::SetBestScore(game, mode, hard, rightCount);
    SetText(txtTime.Get(), UtilsTime::GetMMSSString(seconds));
    std::string_view key = "游戏结束";
    // The draw is tested first, so a drawn Double game names no winner. In Double, playerId 1
    // gives the red title and any other id the blue one; the strings are lookup keys for GetTxt.
    if (isSame) {
        key = "不分胜负";
    } else if (mode == CalGameModeType::Double) {
        key = gameUI->playerId == 1 ? "红方胜" : "蓝方胜";
    }
    SetText(titleBig.Get(), LanguageManager::inst().GetTxt(key));
    // Read after the store, so it is at least the score.
    SetText(best.Get(), CalGameExt::GetBestScore(game, mode, hard));
    Show();
}

void CalOtherGameOverPanel::DoShow() {
    HubSlots::AdsWrap::HideBanner();
    LanchParticalOG* burst = eff.Get();
    if (!burst) return;
    if (rightCount <= 0) {
        SetActive(burst->gameObject(), false);
    } else {
        // An earlier result with a score of 0 may have switched the object off, so it is switched
        // on before the effect plays.
        SetActive(burst->gameObject(), true);
        burst->PlayEff();
    }
}

void CalOtherGameOverPanel::DoHide() {
    if (LanchParticalOG* burst = eff.Get()) burst->Hide();
}

void CalOtherGameOverPanel::Home() {
    HubSlots::AdsWrap::ShowIntersAds();
    Hide();
    // The host is held by reference and may be gone by now, hence the check.
    if (Window* host = gameWindow.Get()) host->Hide();
}

void CalOtherGameOverPanel::Replay() {
    HubSlots::AdsWrap::ShowIntersAds();
    // The new run starts before this window hides. OtherGamePanel's callback also brings back the
    // banner that DoShow took away.
    if (DoReplay) DoReplay();
    Hide();
}

void CalOtherGameOverPanel::ReLoad() {
    AssetsManager::inst().Load<engine::GameObject>("calothergameoverpanel");
}
