#include "games/board/path/RaceBoardWindow.h"

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/gameplay/ColorList.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "games/board/common/AiAgent.h"
#include "games/board/pacing/GameWindowPacer.h"
#include "games/board/path/ChessPlayerRankUIComponent.h"
#include "games/board/path/ChessSkinChoice.h"
#include "games/board/path/DiceComponent.h"
#include "games/board/picker/ChessSkinSelectWindow.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerSetMgr.h"
#include "games/board/seats/PlayerIcon.h"
#include "games/board/skins/ChessSkins.h"
#include "games/board/winner/ChessCommonWinWindow.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "hub/windows/ChildBinder.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/window/WindowManager.h"

namespace {
const bool kRegistered = engine::RegisterComponent<RaceBoardWindow, AutoUnLoadOnDestroyWindow>();

constexpr int kQuitPayload = 3;
constexpr std::array<std::string_view, RaceBoardWindow::kSeats> kBadges{"player/top/p1", "player/top/p2",
                                                                         "player/bottom/p3", "player/bottom/p4"};
const std::vector<ChessSkinGroupData> kNoSkins;
}  // namespace

// ---- Building ----

void RaceBoardWindow::DoInit() {
    top = ChildBinder::Get<engine::GameObject>(this, "topMenu/top");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    btnSkin = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnSkin");
    content = ChildBinder::Get<engine::Transform>(this, "center/chess/mask/Content/content");
    diceLayout = ChildBinder::Get<engine::GameObject>(this, "center/chess/diceLayout");
    colors = ChildBinder::Get<ColorList>(this, "colors");
    skins = ChildBinder::Get<ChessSkins>(this, "skins");
    stopEff = ChildBinder::Get<engine::GameObject>(this, "stopEff");
    stopEffTw = ChildBinder::Get<ZinTweenAlpha>(this, "stopEff/stopEff");

    guideTimer = gameObject()->GetComponent<GuideShowTimeOG>();
    if (!guideTimer) guideTimer = gameObject()->AddComponent<GuideShowTimeOG>();
    guideTimer->ShowGuideEvent = [this] { ShowIdleHint(); };

    const ColorList* palette = colors.Get();
    for (int i = 0; i < kSeats; ++i) {
        const auto s = static_cast<std::size_t>(i);
        PlayerIcon* badge = ChildBinder::Get<PlayerIcon>(this, kBadges[s]);
        players[s] = badge;
        if (badge) {
            if (palette) {
                badge->blue = palette->GetColor(0);
                badge->red = palette->GetColor(1);
                badge->color3 = palette->GetColor(2);
                badge->color4 = palette->GetColor(3);
            }
            rankComs[s] = badge->gameObject()->GetComponentInChildren<ChessPlayerRankUIComponent>(true);
            if (engine::Transform* marker = badge->transform()->Find("stopEff")) stopEffs[s] = marker->gameObject();
            badge->OnButtonClick.Add(this, [](PlayerIcon* b) { b->SetRotation(b->rot - 1, true); });
        }
        DiceComponent* die = ChildBinder::Get<DiceComponent>(this, "center/chess/diceLayout/dice" + std::to_string(i + 1));
        dices[s] = die;
        if (!die) continue;
        if (engine::Transform* again = die->transform()->Find("again")) {
            ZinTweenPos* tw = again->gameObject()->GetComponent<ZinTweenPos>();
            diceAgains[s] = tw;
            if (tw) tw->OnEnd.Add(this, [](ZinTweenBase* t) { t->gameObject()->SetActive(false); });
        }
        die->OnStartRoll.Add(this, [this](int seat) { ClickDice(seat); });
        die->RollEnd.Add(this, [this](int result, int) { OnDiceEnd(result); });
    }
    Window::SetActive(stopEff.Get(), false);
    if (ZinTweenAlpha* tw = stopEffTw.Get())
        tw->OnEnd.Add(this, [this](ZinTweenBase*) { Window::SetActive(stopEff.Get(), false); });

    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &RaceBoardWindow::OnLanguageChange);
    engine::Ref<RaceBoardWindow> self(this);
    turnMgr.OnGameStart.Clear();
    turnMgr.OnPlayerTurn = [self](const TurnGamePlayerPtr& p) {
        if (RaceBoardWindow* w = self.Get()) w->OnPlayerTurn(p);
    };
    turnMgr.OnGameOver = [self](const std::vector<int>& winners) {
        if (RaceBoardWindow* w = self.Get()) w->OnGameOver(winners);
    };
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    // The guide button of the race games has nothing to show.
    SetOnClick(btnGuide.Get(), [] {});
    SetOnClick(btnSkin.Get(), [this] { OpenSkins(); });
}

void RaceBoardWindow::DoShow() {
    // Remembered only when the window opens: a replay shows it again while multi-touch is already off.
    if (!touchKept_) originTouch = engine::Input::multiTouchEnabled();
    touchKept_ = true;
    engine::Input::SetMultiTouchEnabled(false);
}

void RaceBoardWindow::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    GameWindowPacer::StopAll();
    engine::Destroy(gameObject());
}

void RaceBoardWindow::DoDestroy() {
    OtherGameGroupMgr::inst().OnDestroy();
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &RaceBoardWindow::OnLanguageChange);
    driver.DoDestroy();
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

std::vector<int> RaceBoardWindow::SeatCodes(const ChessPlayerSets& seats) {
    std::vector<int> codes;
    for (const auto& seat : seats) codes.push_back(!seat || !seat->isSelect ? 0 : seat->isRobot ? 2 : 1);
    codes.resize(kSeats, 0);
    return codes;
}

engine::Color RaceBoardWindow::SeatColor(int seat) const {
    const ColorList* palette = colors.Get();
    return palette ? palette->GetColor(seat) : engine::Color::white();
}

engine::GameObject* RaceBoardWindow::LoadBoard(const ChessPlayerSets& seats, int map, std::string_view boardPath) {
    roadId = map;
    if (engine::GameObject* old = board.Get()) engine::Destroy(old);
    board = nullptr;
    for (const auto& badge : players)
        if (PlayerIcon* b = badge.Get()) b->SetRotation(b->rot, false);
    Window::SetActive(diceLayout.Get(), false);
    playerSet = seats;
    engine::Transform* area = content.Get();
    if (!area) return nullptr;
    const std::string path = std::string(boardPath) + std::to_string(map);
    engine::GameObject* copy = AssetsManager::inst().Load<engine::GameObject>(path, true, area);
    if (!copy) {
        engine::LogError(engine::Concat(ClassName(), ": no board \"", path, "\""));
        return nullptr;
    }
    board = copy;
    return copy;
}

void RaceBoardWindow::PlaceBoard(engine::Vector3 parentOffset) {
    engine::GameObject* copy = board.Get();
    if (!copy) return;
    copy->transform()->SetParent(content.Get(), false);
    copy->transform()->SetLocalPosition(parentOffset);
    copy->transform()->SetAsFirstSibling();
    copy->transform()->SetLocalScale({1, 1, 1});
}

const std::vector<ChessSkinGroupData>& RaceBoardWindow::SkinGroups() const {
    const ChessSkins* s = skins.Get();
    return s ? s->skins : kNoSkins;
}

void RaceBoardWindow::FreshSkin() {
    if (const ChessSkinGroupData* group = ChessSkinChoice::Current(SkinGroups(), SkinKey())) ApplySkin(*group);
}

void RaceBoardWindow::OpenSkins() {
    const std::string key(SkinKey());
    ChessSkinSelectWindow::inst()->SetDataAndShow(OtherGameSkinMgr::inst().GetSkin(key), SkinGroups(),
                                                  [this, key](int idx) {
                                                      OtherGameSkinMgr::inst().SetSkin(key, idx);
                                                      FreshSkin();
                                                      if (auto* w = ChessSkinSelectWindow::inst()) w->Hide();
                                                  });
}

// ---- Turns ----

void RaceBoardWindow::StartCommon() {
    for (int i = 0; i < kSeats; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (DiceComponent* die = dices[s].Get()) die->Show(5);
        if (ZinTweenPos* again = diceAgains[s].Get()) {
            again->Stop();
            again->gameObject()->SetActive(false);
        }
        Window::SetActive(stopEffs[s].Get(), false);
        if (ChessPlayerRankUIComponent* rank = rankComs[s].Get()) rank->Hide();
    }
    Window::SetActive(stopEff.Get(), false);
    isOver = false;
    isEnding = false;
    GameWindowPacer::StopAll();
    GameWindowPacer::WaitToDo(this, [this] { turnMgr.ToNextPlayer(); }, kFirstTurnSeconds);
}

void RaceBoardWindow::LinkBadges() {
    const auto& list = Participants();
    ChessHeadMgr& heads = ChessHeadMgr::inst();
    for (int i = 0; i < kSeats; ++i) {
        const auto s = static_cast<std::size_t>(i);
        PlayerIcon* badge = players[s].Get();
        if (!badge) continue;
        const TurnGamePlayerPtr p = s < list.size() ? list[s] : nullptr;
        badge->extObj = p;
        badge->SetGroup(i);
        badge->BeSetSelected(false);
        badge->gameObject()->SetActive(p != nullptr);
        const auto seat = s < playerSet.size() ? playerSet[s] : nullptr;
        if (p && seat) badge->SetSprite(heads.GetHead(seat->spName));
    }
    FreshNames();
}

void RaceBoardWindow::FreshNames() {
    const auto& list = Participants();
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerIcon* badge = players[i].Get();
        if (!badge || i >= list.size() || !list[i] || i >= playerSet.size()) continue;
        badge->SetName(ChessPlayerSetMgr::GetPlayerName(playerSet[i].get(), static_cast<int>(i)));
    }
}

void RaceBoardWindow::ShowOnlyDie(int seat) {
    Window::SetActive(diceLayout.Get(), true);
    for (int i = 0; i < kSeats; ++i)
        if (DiceComponent* die = dices[static_cast<std::size_t>(i)].Get()) die->gameObject()->SetActive(i == seat);
}

void RaceBoardWindow::OnPlayerTurn(const TurnGamePlayerPtr& p) {
    if (!p || p->state == FinishedState()) {
        turnMgr.ToNextPlayer();
        return;
    }
    if (GuideShowTimeOG* hint = guideTimer.Get()) hint->Replay();
    if (p->state == StopingState()) {
        p->state = 0;
        if (p->index >= 0 && p->index < kSeats) Window::SetActive(stopEffs[static_cast<std::size_t>(p->index)].Get(), false);
        turnMgr.ToNextPlayer();
        return;
    }
    p->state = kRollState;
    CurPlayer() = p;
    for (int i = 0; i < kSeats; ++i)
        if (PlayerIcon* badge = players[static_cast<std::size_t>(i)].Get()) badge->BeSetSelected(i == p->index);
    canClickDice = true;
    ShowOnlyDie(p->index);
    if (p->isComputer && p->aiagent) p->aiagent->Excute();
}

void RaceBoardWindow::ClickDice(int seat) {
    const TurnGamePlayerPtr p = CurPlayer();
    if (!canClickDice || !p || p->isComputer || p->index != seat) return;
    canClickDice = false;
    RollDice(p);
}

void RaceBoardWindow::RollDice(const TurnGamePlayerPtr& p) {
    if (!p) return;
    canClickDice = false;
    if (GuideShowTimeOG* hint = guideTimer.Get()) hint->Stop();
    if (p->index >= 0 && p->index < kSeats)
        if (PlayerIcon* badge = players[static_cast<std::size_t>(p->index)].Get()) badge->BeSetSelected(false);
    RollFor(p);
}

void RaceBoardWindow::ShowStop(int seat) {
    if (engine::GameObject* eff = stopEff.Get()) {
        eff->SetActive(true);
        if (ZinTweenAlpha* tw = stopEffTw.Get()) {
            tw->ResetToFrom();
            tw->Play();
        }
    }
    if (seat >= 0 && seat < kSeats) Window::SetActive(stopEffs[static_cast<std::size_t>(seat)].Get(), true);
}

void RaceBoardWindow::EndOfMove(const TurnGamePlayerPtr& p, bool finished, bool again) {
    if (!p) return;
    if (finished) {
        p->state = FinishedState();
        int done = 0;
        int playing = 0;
        for (const auto& other : Participants()) {
            if (!other) continue;
            if (other->state == FinishedState())
                ++done;
            else
                ++playing;
        }
        if (p->index >= 0 && p->index < kSeats)
            if (ChessPlayerRankUIComponent* rank = rankComs[static_cast<std::size_t>(p->index)].Get())
                rank->ShowRank(done - 1);
        if (playing > 1) {
            GameWindowPacer::WaitToDo(this, [this] { turnMgr.ToNextPlayer(); }, kNextTurnSeconds);
        } else {
            isEnding = true;
            turnMgr.Over(WinPlayers());
        }
        return;
    }
    if (!again) {
        turnMgr.ToNextPlayer();
        return;
    }
    if (p->index >= 0 && p->index < kSeats)
        if (ZinTweenPos* marker = diceAgains[static_cast<std::size_t>(p->index)].Get()) {
            marker->gameObject()->SetActive(true);
            marker->ResetToFrom();
            marker->Play();
        }
    if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(kAgainSe);
    turnMgr.ContinueCurrentPlayer();
}

void RaceBoardWindow::OnGameOver(const std::vector<int>& winners) {
    driver.ComplecteTask();
    const int first = winners.empty() ? 0 : winners.front();
    ChessCommonWinWindow::inst()->SetDataAndShow(
        winners, playerSet, [this](const ChessPlayerSets& seats) { OnReplay(seats); }, [this] { close(); },
        SeatColor(first));
    GameWindowPacer::WaitToDo(this, [this] { isOver = true; }, kOverSeconds);
}

void RaceBoardWindow::close() {
    HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
}

void RaceBoardWindow::toHide() {
    if (isOver) {
        close();
        return;
    }
    if (isEnding) return;
    driver.StopGame(kQuitPayload);
}

void RaceBoardWindow::ShowIdleHint() {
    const TurnGamePlayerPtr p = CurPlayer();
    if (!p || p->isComputer || p->state != kRollState) return;
    if (!WindowManager::inst().IsTopExactly(ClassName())) return;
    if (p->index < 0 || p->index >= kSeats) return;
    if (DiceComponent* die = dices[static_cast<std::size_t>(p->index)].Get())
        if (GuideShowTimeOG* hint = guideTimer.Get()) hint->ShowClickGuide(die->gameObject());
}
