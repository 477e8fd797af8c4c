#pragma once
// One game of the party guessing game ("youdoiguestwindow"): for each team a ready countdown (5 s before the
// game's first turn, 3 s before the others), then its timed turn of word cards, the score, and the hand-over;
// after the last team the shared winner window, whose replay plays again on the roster's records. Cards
// score and deal only while a turn's clock runs; the clock runs on under dialogs. Destroyed when hidden.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hub/driver/OtherGameDriver.h"
#include "hub/records/GuestGameAnswerData.h"
#include "hub/records/GuestGamePlayerData.h"
#include "hub/records/ChessPlayerSet.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine
class CutDown2OG;
class ListView;
class PlayerInfoItemOG;
class ZinGridCenterOnChildOG;

class YouDoIGuestWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(YouDoIGuestWindow)

public:
    static constexpr int kFirstReady = 5;
    static constexpr int kNextReady = 3;
    static constexpr float kTickSeconds = 0.5f;
    static constexpr std::int64_t kClockSoundMilSec = 10000;
    static constexpr float kInterRate = 0.2f;
    static constexpr float kLockSeconds = 1.5f;
    static constexpr int kGuidePage = 9;
    // The deck's picture sheets are read one a frame from this far into the game's first ready countdown,
    // after the window's slide-in.
    static constexpr float kPreloadDelay = 1.0f;

    static YouDoIGuestWindow* inst() { return Window::Inst<YouDoIGuestWindow>(); }

    OtherGameDriver driver;
    GuestGamePlayerDatas playerSet;
    int playTime = 0;
    bool isRandom = false;
    bool isResetScore = false;
    int rightCount = 0;
    std::shared_ptr<GuestGameAnswerData> queData;
    bool isFirst = true;
    bool isOver = false;
    bool isPlayCdSe = false;
    // A turn's clock runs: the card buttons act only then.
    bool isTurnRunning = false;
    std::shared_ptr<engine::AudioClip> cutdownSe;

    void SetDataAndShow(const GuestGamePlayerDatas& players, int sec, bool random, bool resetScore);
    void ClickRight();
    void ClickNext();
    void ClickNextPlayer();
    void ClickClose();
    void DoPauseKey() override { ClickClose(); }

protected:
    void DoInit() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void BeginGame();
    void PreloadPictures();
    void OnNextPlayer(const std::shared_ptr<GuestGamePlayerData>& team, int round);
    void ShowWinner();
    void Replay(const ChessPlayerSets& seats);
    void ReadyCountdown(int n);
    void StartTurn();
    void OnCard(const std::shared_ptr<GuestGameAnswerData>& card);
    void ShowCard();
    void OnTick();
    void EndTurn();
    void StopClockSound();
    void FreshCount();
    void FreshScoreText();
    void OnLanguageChange(const std::any&);
    PlayerInfoItemOG* StripItem(const std::shared_ptr<GuestGamePlayerData>& team) const;

    engine::Ref<ListView> strip_;
    engine::Ref<ZinGridCenterOnChildOG> stripCenter_;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Text> txtQuesion_;
    engine::Ref<engine::Text> txtQuesion2_;
    engine::Ref<engine::Text> txtTime_;
    engine::Ref<engine::Text> txtCount_;
    engine::Ref<CutDown2OG> ticker_;
    engine::Ref<engine::GameObject> ready_;
    engine::Ref<PlayerInfoItemOG> readyPlayer_;
    engine::Ref<engine::Text> txtReady_;
    engine::Ref<engine::GameObject> score_;
    engine::Ref<PlayerInfoItemOG> scorePlayer_;
    engine::Ref<engine::Text> txtScore2_;
    // Held for the window's life, so closing a panel over it (which drops unused assets) reads none again.
    std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>, std::less<>> pictures_;
};
