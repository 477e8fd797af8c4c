/*
 * Runs a timed card game in which teams take turns. SetDataAndShow stores the settings and starts
 * BeginGame a frame later; from there SetPlayerDatasNoSex hands out turns through OnNextPlayer,
 * ReadyCountdown leads into StartTurn, and GuestGameMgr delivers cards through OnCard. A turn ends
 * in EndTurn, either when OnTick finds the time used up or when OnCard gets null, and
 * ClickNextPlayer asks for the next team. isTurnRunning gates the ticks and the answer buttons.
 * Round 2 goes to ShowWinner, whose window can lead back through Replay.
 */
#include "games/puzzle/party/YouDoIGuestWindow.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/language/LanguageManager.h"
#include "core/timers/CutDown2OG.h"
#include "core/utils/UtilsGameObject.h"
#include "core/utils/UtilsTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/PartyPacing.h"
#include "games/puzzle/party/PlayerInfoItemOG.h"
#include "games/puzzle/party/RankPartyGamePanel.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "hub/lock/LockScreenWindow.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ListView.h"
#include "ui/selection/ZinGridCenterOnChildOG.h"

namespace {

const bool kRegistered = engine::RegisterComponent<YouDoIGuestWindow, AutoUnLoadOnDestroyWindow>();
constexpr int kStopPayload = 3;
// The banner shows at a turn start when a draw of 0..9 is above this.
constexpr int kBannerDraw = 7;

// Without a sound manager nothing happens, and the clip is not loaded either.
void PlayMust(const char* path) {
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>(path));
}

// A null window or one that is not showing is left alone; slide picks HideByTransform over a plain
// Hide.
void CloseIfShowing(Window* window, bool slide) {
    if (!window || !window->isShowing) return;
    if (slide) {
        window->HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
    } else {
        window->Hide();
    }
}

}  // namespace

void YouDoIGuestWindow::DoInit() {
    strip_ = ChildBinder::Get<ListView>(this, "listPlayer");
    stripCenter_ = ChildBinder::Get<ZinGridCenterOnChildOG>(this, "listPlayer");
    card_ = ChildBinder::Get<engine::GameObject>(this, "center/mask/gameBg/contentQuesion");
    icon_ = ChildBinder::Get<engine::Image>(this, "center/mask/gameBg/contentQuesion/icon");
    txtQuesion_ = ChildBinder::Get<engine::Text>(this, "center/mask/gameBg/contentQuesion/txtQuesion");
    txtQuesion2_ = ChildBinder::Get<engine::Text>(this, "center/mask/gameBg/contentQuesion/txtQuesion2");
    txtTime_ = ChildBinder::Get<engine::Text>(this, "center/mask/gameBg/txtTime");
    txtCount_ = ChildBinder::Get<engine::Text>(this, "center/mask/gameBg/txtCount");
    ready_ = ChildBinder::Get<engine::GameObject>(this, "readyLayout");
    readyPlayer_ = ChildBinder::Get<PlayerInfoItemOG>(this, "readyLayout/readyPlayer");
    txtReady_ = ChildBinder::Get<engine::Text>(this, "readyLayout/Image/txtCutDownReady");
    score_ = ChildBinder::Get<engine::GameObject>(this, "scoreLayout");
    scorePlayer_ = ChildBinder::Get<PlayerInfoItemOG>(this, "scoreLayout/getScorePlayer");
    txtScore2_ = ChildBinder::Get<engine::Text>(this, "scoreLayout/txtScore2");
    if (engine::Text* t = txtTime_.Get()) {
        // The ticker sits on the time text's object. Looping makes it complete again and again and
        // call OnTick, while the remaining time itself comes from GuestGameMgr.
        ticker_ = UtilsGameObject::MayComponent<CutDown2OG>(t->gameObject());
        if (CutDown2OG* ticker = ticker_.Get()) {
            ticker->IsLoop = true;
            ticker->completedEvent.Add([this](CutDown2OG*) { OnTick(); });
        }
    }
    cutdownSe = AssetsManager::inst().Load<engine::AudioClip>("clockSound");

    const std::string top = "topMenu/top/";
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, top + "left/btnCloseR"), [this] { ClickClose(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, top + "left/btnRank"),
               [] { RankPartyGamePanel::inst()->SetDataAndShow(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, top + "left/btnGuide (1)"),
               [] { YouDoIGuestWrap::showGuide(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, top + "btnLock"),
               [] { LockScreenWindow::inst()->SetDataAndShow(kLockSeconds); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "center/mask/gameBg/btnRight"), [this] { ClickRight(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "center/mask/gameBg/btnNext"), [this] { ClickNext(); });
    SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "scoreLayout/btnNextPlayer"),
               [this] { ClickNextPlayer(); });

    driver.Init(this, nullptr, OtherGameType::YouDoIGuest, true);
    driver.OnSetLvl = [](int) {};
    // Both singletons can outlive the window and keep a callback that captured this, so DoDestroy
    // must clear them.
    GuestGameMgr::inst().OnGetNewQuesion = [this](const std::shared_ptr<GuestGameAnswerData>& card) { OnCard(card); };
    SetPlayerDatasNoSex::inst().OnNextPlayer = [this](const std::shared_ptr<GuestGamePlayerData>& team, int round) {
        OnNextPlayer(team, round);
    };
    EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, this, &YouDoIGuestWindow::OnLanguageChange);
}

void YouDoIGuestWindow::SetDataAndShow(const GuestGamePlayerDatas& players, int sec, bool random, bool resetScore) {
    playerSet = players;
    playTime = sec;
    isRandom = random;
    isResetScore = resetScore;
    // Without the reset a team keeps its old score until its first right answer, when ClickRight
    // writes the new count over it.
    if (isResetScore) SetPlayerDatasNoSex::inst().ResetScore();
    // Filled before the game begins, since OnNextPlayer walks the strip's rows.
    if (ListView* list = strip_.Get()) list->SetData(playerSet);
    // Replay comes through here too, so routines of the former game end before new ones start. The
    // two started below must stay after this call, or it would stop them as well.
    StopAllRoutines();
    driver.DoShow(0);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        BeginGame();
    });
    PreloadPictures();
}

void YouDoIGuestWindow::PreloadPictures() {
    // A sheet read while a card is dealt would stall that frame of the turn far past its budget.
    std::vector<std::string> sheets;
    // Collects each sheet path once, leaving out empty paths and sheets already in pictures_:
    // cards on sheets A, A and B give A and B.
    for (const auto& card : GuestGameMgr::inst().quesions)
        if (card && !card->iconPath.empty() && !pictures_.contains(card->iconPath) &&
            std::find(sheets.begin(), sheets.end(), card->iconPath) == sheets.end())
            sheets.push_back(card->iconPath);
    if (sheets.empty()) return;
    StartRoutine([this, sheets = std::move(sheets)]() -> engine::Routine {
        co_await engine::WaitSeconds{kPreloadDelay};
        for (const std::string& sheet : sheets) {
            // One sheet per frame spreads the reading out, and the entry in pictures_ lets a later
            // call skip this sheet.
            pictures_[sheet] = engine::Resources::LoadAll<engine::Sprite>(sheet);
            co_await engine::NextFrame{};
        }
    });
}

// Clears what a former game left behind. Start must come last, because it calls OnNextPlayer
// before it returns, and that already uses isFirst, the counter and the panels.
void YouDoIGuestWindow::BeginGame() {
    // Stops the shared host's routines, so a countdown step still pending from a former game
    // cannot start a turn in this one.
    PartyPacing::StopAll();
    if (CutDown2OG* ticker = ticker_.Get()) ticker->stop();
    isOver = false;
    isFirst = true;
    isTurnRunning = false;
    SetText(txtTime_.Get(), std::string());
    SetActive(card_.Get(), false);
    SetActive(score_.Get(), false);
    rightCount = 0;
    FreshCount();
    StopClockSound();
    SetPlayerDatasNoSex::inst().Start(isRandom);
}

// Finds the row by record identity, not by position; null when there is no list or no row holds
// the team.
PlayerInfoItemOG* YouDoIGuestWindow::StripItem(const std::shared_ptr<GuestGamePlayerData>& team) const {
    ListView* list = strip_.Get();
    if (!list) return nullptr;
    for (const auto& item : list->items)
        if (auto* row = dynamic_cast<PlayerInfoItemOG*>(item.Get()); row && row->sd == team) return row;
    return nullptr;
}

void YouDoIGuestWindow::OnNextPlayer(const std::shared_ptr<GuestGamePlayerData>& team, int round) {
    // Round 2 means the order has wrapped past the last team, so the game ends instead of starting
    // a second lap.
    if (round >= 2) {
        ShowWinner();
        return;
    }
    // The strip follows playerSet, not the turn order, which may be shuffled, so the position is
    // looked up here. A team that is not found scrolls to 0.
    const auto at = std::find(playerSet.begin(), playerSet.end(), team);
    const int pos = at == playerSet.end() ? 0 : static_cast<int>(at - playerSet.begin());
    if (ZinGridCenterOnChildOG* center = stripCenter_.Get()) center->MoveTo(pos);
    if (ListView* list = strip_.Get()) {
        for (const auto& item : list->items)
            if (auto* row = dynamic_cast<PlayerInfoItemOG*>(item.Get())) {
                // Redraws from the record the row already holds, which brings in names given by
                // Start and scores changed since.
                row->Show(row->sd);
                row->SetCurPlayer(row->sd == team);
            }
    }
    rightCount = 0;
    FreshCount();
    // Both panels are filled now: ReadyCountdown shows the first one, EndTurn the second.
    if (PlayerInfoItemOG* view = readyPlayer_.Get()) view->Show(team);
    if (PlayerInfoItemOG* view = scorePlayer_.Get()) view->Show(team);
    ReadyCountdown(isFirst ? kFirstReady : kNextReady);
    isFirst = false;
}

// Hands over the winner as a position in the roster, because the seats are passed in roster order
// while datasRank is sorted. If the roster's third team ranks first, winner is 2; with no ranked
// team it stays 0.
void YouDoIGuestWindow::ShowWinner() {
    SetPlayerDatasNoSex& teams = SetPlayerDatasNoSex::inst();
    teams.FreshRank();
    int winner = 0;
    if (!teams.datasRank.empty()) {
        const auto at = std::find(teams.datas.begin(), teams.datas.end(), teams.datasRank.front());
        winner = at == teams.datas.end() ? 0 : static_cast<int>(at - teams.datas.begin());
    }
    // From here on ClickClose hides the window directly and ClickNextPlayer does nothing.
    isOver = true;
    driver.ComplecteTask();
    const ChessPlayerSets seats(teams.datas.begin(), teams.datas.end());
    // The callbacks may run after this window is destroyed, so they go through a Ref and do
    // nothing once it is empty.
    engine::Ref<YouDoIGuestWindow> self(this);
    HubSlots::ChessCommonWinWindow::SetDataAndShowEx(
        {winner}, seats,
        [self](const ChessPlayerSets& copies) {
            if (YouDoIGuestWindow* w = self.Get()) w->Replay(copies);
        },
        [self] {
            if (YouDoIGuestWindow* w = self.Get()) w->HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
        },
        engine::Color::white());
}

void YouDoIGuestWindow::Replay(const ChessPlayerSets& seats) {
    // The winner window hands back plain copies; the game goes on with the roster's own records, place by place.
    const GuestGamePlayerDatas& roster = SetPlayerDatasNoSex::inst().datas;
    GuestGamePlayerDatas players;
    // Stops at the shorter list: two seats for three teams give the roster's first two, and the
    // mismatch is logged.
    for (std::size_t i = 0; i < seats.size() && i < roster.size(); ++i) players.push_back(roster[i]);
    if (seats.size() != roster.size())
        engine::LogError(engine::Concat("YouDoIGuestWindow: the replay brought ", seats.size(), " teams for ",
                                        roster.size(), "; playing the first ones of the roster"));
    // No seats at all means the whole roster is shown.
    if (players.empty()) players = roster;
    SetDataAndShow(players, playTime, isRandom, isResetScore);
}

// Repeats itself once a second through PartyPacing until n reaches 0: from 3 it shows 3, 2 and 1,
// and the fourth call starts the turn. BeginGame and DoHide break the chain with
// PartyPacing::StopAll.
void YouDoIGuestWindow::ReadyCountdown(int n) {
    SetActive(ready_.Get(), true);
    SetActive(score_.Get(), false);
    HubSlots::AdsWrap::ShowInterAdsRate(kInterRate);
    if (n <= 0) {
        PlayMust("timeStart");
        SetActive(ready_.Get(), false);
        StartTurn();
        return;
    }
    SetText(txtReady_.Get(), n);
    PlayMust("tick");
    PartyPacing::WaitToDo(this, [this, n] { ReadyCountdown(n - 1); }, 1.0f);
}

void YouDoIGuestWindow::StartTurn() {
    // Of the draws 0 to 9 only 8 and 9 pass, so about two turn starts in ten ask for a banner.
    if (engine::Random::Range(0, 10) > kBannerDraw) HubSlots::AdsWrap::ShowBanner();
    GuestGameMgr& mgr = GuestGameMgr::inst();
    mgr.ResetQuesions();
    // The clock first, so a deck that is already empty records no time.
    mgr.StartCalTime(playTime);
    // Set before GetQuesion, because an empty deck is reported as a null card, which OnCard
    // ignores unless a turn is running.
    isTurnRunning = true;
    SetText(txtTime_.Get(), UtilsTime::GetMMSSString(playTime));
    // Started before the first card is asked for, so that an EndTurn caused by an empty deck can
    // stop it again.
    if (CutDown2OG* ticker = ticker_.Get()) ticker->start(kTickSeconds);
    mgr.GetQuesion();
}

void YouDoIGuestWindow::OnCard(const std::shared_ptr<GuestGameAnswerData>& card) {
    // A null card means the deck ran out: the time used is recorded and the turn ends ahead of the
    // clock. Outside a turn it is ignored, so EndTurn does not run twice.
    if (!card) {
        if (!isTurnRunning) return;
        if (const auto& team = SetPlayerDatasNoSex::inst().curPlayer)
            team->milsec = GuestGameMgr::inst().GetCurUseMilSec();
        EndTurn();
        return;
    }
    // Kept so that a language change can draw the same card again.
    queData = card;
    SetActive(card_.Get(), true);
    ShowCard();
}

void YouDoIGuestWindow::ShowCard() {
    if (!queData) return;
    LanguageManager& lang = LanguageManager::inst();
    // A picture needs both the sheet path and the sprite name. With a picture the word goes into
    // txtQuesion2_, which is hidden when there is no word; without one, txtQuesion_ carries the
    // word alone.
    const bool picture = !queData->iconPath.empty() && !queData->iconName.empty();
    const std::string word = queData->quesion.empty() ? std::string() : lang.GetTxt(queData->quesion);
    SetActive(icon_.Get(), picture);
    SetActive(txtQuesion_.Get(), !picture);
    SetActive(txtQuesion2_.Get(), picture && !queData->quesion.empty());
    if (picture) {
        SetSprite(icon_.Get(), SpriteAtlaTool::LoadSprite(queData->iconPath, queData->iconName));
        SetText(txtQuesion2_.Get(), word);
    } else {
        SetText(txtQuesion_.Get(), word);
    }
}

void YouDoIGuestWindow::OnTick() {
    if (!isTurnRunning) return;
    GuestGameMgr& mgr = GuestGameMgr::inst();
    // The manager's clock decides, not a count of ticks, so late ticks do not stretch the turn.
    // The value can fall below zero, hence the floor for the text; the division drops the rest, so
    // 1999 ms shows as 00:01.
    const std::int64_t left = mgr.GetCutdownMilSec();
    SetText(txtTime_.Get(), UtilsTime::GetMMSSString(static_cast<int>(std::max<std::int64_t>(0, left) / 1000)));
    if (left <= 0) {
        // FreshRank uses this time to order teams with equal scores.
        if (const auto& team = SetPlayerDatasNoSex::inst().curPlayer) team->milsec = mgr.GetCurUseMilSec();
        EndTurn();
        return;
    }
    // The flag lets the clock sound start once per turn; without it each further tick in the last
    // stretch would start it again.
    if (left <= kClockSoundMilSec && !isPlayCdSe) {
        isPlayCdSe = true;
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe(cutdownSe, true);
    }
}

// Writes this turn's count into the shared record, so the roster and the ranking see it at once.
// The next card is asked for last, since an empty deck ends the turn and EndTurn prints
// rightCount.
void YouDoIGuestWindow::ClickRight() {
    if (!isTurnRunning) return;
    ++rightCount;
    const auto& team = SetPlayerDatasNoSex::inst().curPlayer;
    if (team) team->score = rightCount;
    if (PlayerInfoItemOG* item = StripItem(team)) item->SetScore(rightCount);
    FreshCount();
    GuestGameMgr::inst().GetQuesion();
}

// Passes over a card without a point. If the deck has no further card, the turn ends through
// OnCard.
void YouDoIGuestWindow::ClickNext() {
    if (isTurnRunning) GuestGameMgr::inst().GetQuesion();
}

void YouDoIGuestWindow::ClickNextPlayer() {
    // Ignored while a turn runs and once the game is over.
    if (isTurnRunning || isOver) return;
    if (CutDown2OG* ticker = ticker_.Get()) ticker->stop();
    SetPlayerDatasNoSex::inst().SetNextPlayer();
}

void YouDoIGuestWindow::EndTurn() {
    // Cleared first, so a tick or a null card that still arrives does not end the turn a second
    // time.
    isTurnRunning = false;
    if (CutDown2OG* ticker = ticker_.Get()) ticker->stop();
    StopClockSound();
    PlayMust("Game Over 55");
    SetActive(score_.Get(), true);
    FreshScoreText();
    WindowManager& windows = WindowManager::inst();
    // The ranking and the rules may still be open from the turn and would stay over the score
    // panel. Each is checked before its inst() is used.
    if (windows.IsWindowShowing<RankPartyGamePanel>()) RankPartyGamePanel::inst()->ClickBack();
    if (windows.IsWindowShowing<PlayRuleOgOgWindow>()) CloseIfShowing(PlayRuleOgOgWindow::inst(), false);
}

void YouDoIGuestWindow::StopClockSound() {
    // Clearing the flag lets the sound start again in the next turn's last stretch.
    isPlayCdSe = false;
    if (SoundManager* sound = SoundManager::inst(); sound && cutdownSe) sound->StopSe(cutdownSe);
}

void YouDoIGuestWindow::FreshCount() {
    SetText(txtCount_.Get(), LanguageManager::inst().GetTxt("得分：") + std::to_string(rightCount));
}

void YouDoIGuestWindow::FreshScoreText() {
    SetText(txtScore2_.Get(), LanguageManager::inst().GetTxt("得分：") + std::to_string(rightCount));
}

// Rebuilds the texts this window composes from translated words. ShowCard returns at once while no
// card has been dealt.
void YouDoIGuestWindow::OnLanguageChange(const std::any&) {
    FreshCount();
    FreshScoreText();
    ShowCard();
}

// After the end the window hides itself; before it, the request goes to the driver and nothing is
// hidden here.
void YouDoIGuestWindow::ClickClose() {
    if (isOver) {
        HideByTransform({}, WindowTransformManager::TransformType::LeftToRight);
        return;
    }
    driver.StopGame(kStopPayload);
}

// Stops the ticker, the delayed steps and the routines before the object is destroyed, so none of
// them runs on a window on its way out. PartyPacing::StopAll is needed besides StopAllRoutines,
// because the countdown lives on the shared host.
void YouDoIGuestWindow::DoHide() {
    isTurnRunning = false;
    if (CutDown2OG* ticker = ticker_.Get()) ticker->stop();
    StopClockSound();
    PartyPacing::StopAll();
    StopAllRoutines();
    engine::Destroy(gameObject());
}

// Undoes what DoInit registered outside the window: the language event, the driver and the two
// singleton callbacks. The base class teardown comes last.
void YouDoIGuestWindow::DoDestroy() {
    EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, this, &YouDoIGuestWindow::OnLanguageChange);
    driver.DoDestroy();
    GuestGameMgr::inst().OnGetNewQuesion = nullptr;
    SetPlayerDatasNoSex::inst().OnNextPlayer = nullptr;
    AutoUnLoadOnDestroyWindow::DoDestroy();
}
