/*
 * Shows the outcome of a run and reports the player's choice as an event. SetDataAndShow fills in
 * the texts and the win or lose look before it calls Show, and DoShow then stamps showTime. Both
 * buttons and the back key end in Answer, which refuses until canClose agrees, then hides the
 * window and raises the event. Hiding destroys the game object, so nothing may rely on the window
 * after that.
 */
#include "games/english/quiz/EnglishGamePassWindow.h"

#include <string>

#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/utils/UtilsTime.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/input/ZinClickComponentOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishGamePassWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

// The paths must match the child names in the window's layout. The buttons are bound here, once
// their references are filled.
void EnglishGamePassWindow::DoInit() {
    light = ChildBinder::Get<engine::GameObject>(this, "content/eff/light");
    win = ChildBinder::Get<engine::GameObject>(this, "content/eff/win");
    lose = ChildBinder::Get<engine::GameObject>(this, "content/eff/lose");
    fail = ChildBinder::Get<engine::GameObject>(this, "content/eff/fail");
    goodJob = ChildBinder::Get<engine::GameObject>(this, "content/eff/goodJob");
    txtGet = ChildBinder::Get<engine::Text>(this, "content/eff/starGet/txtGet");
    starsLayout = ChildBinder::Get<engine::LayoutGroup>(this, "content/eff/starsLayout");
    txtOrigin = ChildBinder::Get<engine::Text>(this, "content/eff/starsLayout/txtOrigin");
    txtAdd = ChildBinder::Get<engine::Text>(this, "content/eff/starsLayout/txtAdd");
    fire = ChildBinder::Get<FireFlowerEffOG>(this, "content/fire/fire");
    btnResume = ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btns/btnResume");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btns/btnClose");
    SetOnClick(btnResume.Get(), [this] { Answer(CONTINUE_EVENT); });
    SetOnClick(btnClose.Get(), [this] { Answer(QUIT_EVENT); });
}

// star is what this run won, origin the total before it and add the growth. With 3, 40 and 2 the
// texts read "3", "40" and "+2".
void EnglishGamePassWindow::SetDataAndShow(int star, int origin, int add) {
    SetActive(txtAdd.Get(), add > 0);
    if (add > 0) SetText(txtAdd.Get(), "+" + std::to_string(add));
    SetText(txtOrigin.Get(), origin);
    SetText(txtGet.Get(), star);
    // Judged by the run's stars and not by the growth: a repeated run with star 3 and add 0 still
    // gets the win look, just without the "+" text.
    const bool won = star > 0;
    SetActive(win.Get(), won);
    SetActive(goodJob.Get(), won);
    SetActive(light.Get(), won);
    SetActive(lose.Get(), !won);
    SetActive(fail.Get(), !won);
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(won ? "se/win" : "se/lose");
    if (FireFlowerEffOG* f = fire.Get()) {
        // Switched on in both cases, so Play and Stop act on an active object; after a loss it
        // goes off again once stopped.
        SetActive(f, true);
        if (won) {
            f->Play();
        } else {
            f->Stop(true);
            SetActive(f, false);
        }
    }
    // Comes after the texts and looks are set, so the window doesn't appear with old content, and
    // before the interstitial is asked for.
    Show();
    HubSlots::AdsWrap::ShowIntersAds();
}

void EnglishGamePassWindow::DoShow() {
    // Starts the waiting time that canClose measures.
    showTime = UtilsTime::GetMonotonicMilSecond();
    HubSlots::AdsWrap::HideBanner();
    // Twice, so the origin and growth texts are laid out with their new widths.
    ToggleStarsLayout();
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        ToggleStarsLayout();
    });
}

void EnglishGamePassWindow::DoHide() {
    engine::Destroy(gameObject());
}

// Switching the group off and on makes it arrange its children again.
void EnglishGamePassWindow::ToggleStarsLayout() {
    if (engine::LayoutGroup* group = starsLayout.Get()) {
        group->SetEnabled(false);
        group->SetEnabled(true);
    }
}

// The comparison is strict: at exactly 2000 ms the answer is still no, at 2001 ms it is yes.
bool EnglishGamePassWindow::canClose() const {
    return UtilsTime::GetMonotonicMilSecond() - showTime > kGuardMilSeconds;
}

void EnglishGamePassWindow::Answer(std::string_view event) {
    if (!canClose()) return;
    // The window goes first, so listeners to the event act with it already hidden. The event text
    // is one of the class constants and stays valid though Hide leads to the window's destruction.
    Hide();
    EventBroader::inst().BroadEvent(event);
}
