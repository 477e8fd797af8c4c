/*
 * Shows the outcome of a finished game and carries the player's choice back to the game window.
 * DoInit binds the children and the two choice buttons; SetDataAndShow clears the previous state,
 * switches on what fits the outcome and shows the window. Replay goes out as a broadcast event,
 * while leaving runs a callback handed in by the caller. DoHide destroys the object, so nothing
 * may rely on it after Hide.
 */
#include "games/board/animalchess/AnimalChessOverWindow.h"

#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/board/animalchess/AnimalChessWindow.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenScale.h"

namespace {
// The initialiser runs at program start, which registers the class without an explicit call
// elsewhere.
const bool kRegistered = engine::RegisterComponent<AnimalChessOverWindow, AutoUnLoadOnDestroyWindow>();

void PlaySe(std::string_view path) {
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(path);
}
}  // namespace

void AnimalChessOverWindow::DoInit() {
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btnShare = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnShare");
    center = ChildBinder::Get<ZinTweenScale>(this, "center");
    img = ChildBinder::Get<engine::RawImage>(this, "center/img");
    btnLeave = ChildBinder::Get<ZinClickComponentOG>(this, "center/btns/btnLeave");
    btnAgain = ChildBinder::Get<ZinClickComponentOG>(this, "center/btns/btnAgain");
    fail = ChildBinder::Get<engine::GameObject>(this, "center/title/fail");
    vectory = ChildBinder::Get<engine::GameObject>(this, "center/title/vectory");
    peace = ChildBinder::Get<engine::GameObject>(this, "center/title/peace");
    txtReasonWin = ChildBinder::Get<engine::Text>(this, "center/title/txtReasonWin");
    txtReasonFail = ChildBinder::Get<engine::Text>(this, "center/title/txtReasonFail");
    vectoryPeople = ChildBinder::Get<engine::Text>(this, "center/title/vectoryPeople");
    SetOnClick(btnAgain.Get(), [this] { ClickAgain(); });
    SetOnClick(btnLeave.Get(), [this] { ClickLeave(); });
}

void AnimalChessOverWindow::SetDataAndShow(PlayType pt, const ChessPlayerSets& playSet, int pid,
                                           std::shared_ptr<engine::Texture> tex, const std::string& winTxt,
                                           std::function<void()> _OnLeaveEvent) {
    OnLeaveEvent = std::move(_OnLeaveEvent);
    SetTexture(img.Get(), std::move(tex));
    // All titles and texts go off first, because the branches below only switch things on.
    for (engine::GameObject* title : {fail.Get(), vectory.Get(), peace.Get()}) SetActive(title, false);
    for (engine::Text* t : {txtReasonWin.Get(), txtReasonFail.Get(), vectoryPeople.Get()}) {
        SetText(t, std::string());
        SetActive(t, false);
    }
    if (pt == PlayType::Peoples) {
        // The same pid reads differently by mode: among people, pid 1 names the second seat as
        // winner; against the computer, pid 1 is the computer's win and shows the defeat title.
        if (pid == 0 || pid == 1) {
            const std::string name = AnimalChessWindow::SeatName(playSet, pid, pt);
            SetText(vectoryPeople.Get(), UnlockDialog::Fill(LanguageManager::inst().GetTxt("{0}获得胜利"), {name}));
            SetActive(vectoryPeople.Get(), true);
        } else {
            SetActive(peace.Get(), true);
        }
        // Played for a win and for a draw alike; a loss to the computer is the one outcome with
        // another sound.
        PlaySe("se/win");
    } else if (pid == 1) {
        SetActive(fail.Get(), true);
        PlaySe("se/lose");
    } else if (pid == 0) {
        SetActive(vectory.Get(), true);
        // An empty reason leaves its line hidden. The game window passes a text when the computer
        // resigned.
        if (!winTxt.empty()) {
            SetText(txtReasonWin.Get(), winTxt);
            SetActive(txtReasonWin.Get(), true);
        }
        PlaySe("se/win");
    } else {
        SetActive(peace.Get(), true);
        PlaySe("se/win");
    }
    Show();
}

void AnimalChessOverWindow::DoShow() {
    if (ZinTweenScale* pop = center.Get()) pop->Play();
    HubSlots::AdsWrap::ShowIntersAds();
}

void AnimalChessOverWindow::ClickAgain() {
    // The broadcast after this uses no member, so it does not matter that hiding destroys the
    // window.
    Hide();
    EventBroader::inst().BroadEvent(AnimalChessWindow::ReplayEvent);
}

void AnimalChessOverWindow::ClickLeave() {
    // Copied to a local because Hide destroys this object, and the member function with it, before
    // the call.
    auto leave = OnLeaveEvent;
    Hide();
    if (leave) leave();
}

void AnimalChessOverWindow::DoHide() {
    engine::Destroy(gameObject());
}
