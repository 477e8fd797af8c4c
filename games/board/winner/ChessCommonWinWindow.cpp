/*
 * Fills and shows the winner window, and routes its two buttons. SetDataAndShow checks the first
 * winner's seat, stores both callbacks and the seats, and calls Show; DoShow starts the sound, the
 * effects and the ad. DoHide destroys the game object, so both click handlers copy what they need,
 * hide the window and only then run the callback.
 */
#include "games/board/winner/ChessCommonWinWindow.h"

#include "core/audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerSetMgr.h"
#include "hub/slots/HubSlots.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "hub/windows/ChildBinder.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ChessCommonWinWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void ChessCommonWinWindow::DoInit() {
    gameStarShow = ChildBinder::Get<GameStarsShowOG>(this, "content/eff/gameStarShow");
    txtName = ChildBinder::Get<engine::Text>(this, "content/eff/Image/txtName");
    head = ChildBinder::Get<AutoIconSizeComponentOG>(this, "content/eff/Image/head");
    headBg = ChildBinder::Get<engine::Image>(this, "content/eff/Image/head/headBg");
    fire = ChildBinder::Get<FireFlowerEffOG>(this, "content/eff/fire/fire");
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    btnStart = ChildBinder::Get<ZinClickComponentOG>(this, "btnStart");
    SetOnClick(btnStart.Get(), [this] { ClickStart(); });
    SetOnClick(btnCloseR.Get(), [this] { ClickClose(); });
    // Replaces any handler already set, so the end of the stars' animation starts no step of this
    // window.
    if (GameStarsShowOG* stars = gameStarShow.Get()) stars->OnAniEnd = [] {};
}

void ChessCommonWinWindow::SetDataAndShow(const std::vector<int>& winner, const ChessPlayerSets& _playerChesses,
                                          std::function<void(const ChessPlayerSets&)> replayFunc,
                                          std::function<void()> closeFunc, engine::Color color) {
    // The order matters: the sign is checked before the cast, which would turn -1 into a huge
    // index, and the range before the seat is read. With 4 seats, 3 passes if that seat is not
    // null, while 4 and -1 fail.
    const bool known = !winner.empty() && winner.front() >= 0 &&
                       static_cast<std::size_t>(winner.front()) < _playerChesses.size() &&
                       _playerChesses[static_cast<std::size_t>(winner.front())];
    if (!known) {
        if (!winner.empty())
            engine::LogError(engine::Concat("ChessCommonWinWindow: winner ", winner.front(), " is none of the ",
                                            _playerChesses.size(), " seats"));
        Hide();
        return;
    }
    // Stored only past the check, so a refused call keeps the earlier callbacks and seats and runs
    // neither new callback.
    ReplayFunc = std::move(replayFunc);
    CloseFunc = std::move(closeFunc);
    playerChesses = _playerChesses;
    const int index = winner.front();
    const ChessPlayerSet& seat = *playerChesses[static_cast<std::size_t>(index)];
    SetText(txtName.Get(), ChessPlayerSetMgr::GetPlayerName(&seat, index));
    if (engine::Image* bg = headBg.Get()) bg->SetColor(color);
    if (AutoIconSizeComponentOG* icon = head.Get()) icon->SetSprite(ChessHeadMgr::inst().GetHead(seat.spName));
    Show();
}

void ChessCommonWinWindow::DoShow() {
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/win");
    if (GameStarsShowOG* stars = gameStarShow.Get()) stars->Play(1.0f);
    if (FireFlowerEffOG* f = fire.Get()) f->Play();
    HubSlots::AdsWrap::ShowIntersAds();
}

void ChessCommonWinWindow::ClickStart() {
    // Hide() leads to the destruction of this object, so nothing after it reads a member; the
    // callback and the seats come from these locals.
    auto replay = ReplayFunc;
    const ChessPlayerSets seats = playerChesses;
    Hide();
    if (replay) replay(seats);
}

void ChessCommonWinWindow::ClickClose() {
    // Copied before Hide() for the same reason as in ClickStart; an unset callback means the
    // window just closes.
    auto close = CloseFunc;
    Hide();
    if (close) close();
}

void ChessCommonWinWindow::DoHide() {
    engine::Destroy(gameObject());
}
