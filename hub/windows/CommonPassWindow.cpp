/*
 * Shows the result of a level and turns the player's choice into one event. SetDataAndShow shows
 * the window and plays the stars, while DoShow records the time and starts sound and fireworks.
 * Both buttons and the back key go through Answer, which checks that time before it hides the
 * window and raises the event.
 */
#include "hub/windows/CommonPassWindow.h"

#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/utils/UtilsTime.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<CommonPassWindow, Window>();
}  // namespace

void CommonPassWindow::DoInit() {
    icon = ChildBinder::Get<engine::GameObject>(this, "content/eff/icon");
    gameStarShow = ChildBinder::Get<GameStarsShowOG>(this, "content/eff/gameStarShow");
    fire = ChildBinder::Get<FireFlowerEffOG>(this, "content/fire/fire");
    btnResume = ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btns/btnResume");
    btnClose = ChildBinder::Get<ZinClickComponentOG>(this, "content/btns/btns/btnClose");
    SetOnClick(btnResume.Get(), [this] { Answer(CONTINUE_EVENT); });
    SetOnClick(btnClose.Get(), [this] { Answer(QUIT_EVENT); });
    // The end of the stars triggers nothing here; closing is held back by time alone.
    if (GameStarsShowOG* stars = gameStarShow.Get()) stars->OnAniEnd = [] {};
}

void CommonPassWindow::SetDataAndShow(float value) {
    Show();
    if (GameStarsShowOG* stars = gameStarShow.Get()) stars->Play(value);
    HubSlots::AdsWrap::HideBanner();
}

void CommonPassWindow::DoShow() {
    showTime = UtilsTime::GetMonotonicMilSecond();
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/win");
    if (FireFlowerEffOG* f = fire.Get()) f->Play();
}

bool CommonPassWindow::canClose() const {
    // The comparison is strict: at exactly 2000 ms an answer is still refused, at 2001 ms it
    // passes.
    return UtilsTime::GetMonotonicMilSecond() - showTime > kGuardMilSeconds;
}

void CommonPassWindow::DoPauseKey() {
    Answer(QUIT_EVENT);
}

void CommonPassWindow::Answer(std::string_view event) {
    // An early press is dropped, not queued, so the player has to press again.
    if (!canClose()) return;
    Hide();
    EventBroader::inst().BroadEvent(event);
}
