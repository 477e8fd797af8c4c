#pragma once
// The game view base of the math games, a component on the game's layout: it shows questions one after
// another from its generator, fills the answer buttons, and turns clicks, frames and countdown ends into the
// run rules of CalGameFlow (score, live best, the 3-second right-answer display, the mode's end, interstitial
// pace, the rising notes); sounds, vibration, task counting and the banner-free adverts go out from here.
// Each game derives one view, creates its generator in DoAwake and shows a question in _setQuesion.
//
//   view->SetUI(bar, scoreText, "CalCube_Extrain_1", bestText);   // by the host, once
//   view->SetData(window, OperationGameType::CalCube, CalGameModeType::Extrain, CalGameHardType::Easy);
//   view->Replay();

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/math/common/CalGameData.h"
#include "games/math/common/CalGameFlow.h"
#include "games/math/common/CalGameQustionBaseMgr.h"

namespace engine {
class Text;
}  // namespace engine

class AskBtnBase;
class CutDown;
class CutDownBar;
class ListView;
class Window;

class BaseGameUI : public engine::Component {
    ENGINE_COMPONENT(BaseGameUI)

public:
    static constexpr float TimeModeTime = CalGameFlow::TimeModeTime;
    static constexpr int showInterAdsTimes = CalGameFlow::showInterAdsTimes;
    static constexpr float WrongTime = CalGameFlow::WrongTime;

    // Seconds of the per-answer countdown in Endless, set by each game by difficulty; -1 for none.
    float AskTime = -1;
    // The game ended: (playerId, rightCount, useTime). Raised once per end.
    std::function<void(int, int, float)> DoOver;
    OperationGameType gameType = OperationGameType::CalCube;
    CalGameModeType modeType = CalGameModeType::Extrain;
    CalGameHardType hardType = CalGameHardType::VeryEasy;
    // Set in the layout (two-player layouts); 0 otherwise.
    int playerId = 0;
    // Given by the host.
    engine::Ref<CutDownBar> cd;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> txtBest;
    std::string bestKey;
    // The answer buttons in order, built from listAskBtn (set in the layout).
    std::vector<engine::Ref<AskBtnBase>> anses;
    engine::Ref<ListView> listAskBtn;
    engine::Ref<AskBtnBase> rightAsk;
    std::unique_ptr<CalGameQustionBaseMgr> questionMgr;
    bool isPianoSe = false;
    engine::Ref<Window> window;

    BaseGameUI();

    // The run state.
    CalGameFlow& flow() { return flow_; }
    const CalGameFlow& flow() const { return flow_; }
    int qIndex() const { return flow_.qIndex; }
    int rightCount() const { return flow_.rightCount; }
    float useTime() const { return flow_.useTime; }
    bool isStop() const { return flow_.isStop; }
    bool isErroring() const { return flow_.isErroring; }
    bool isEndlessOver() const { return flow_.isEndlessOver; }
    int curCompletedTimes() const { return flow_.curCompletedTimes; }
    // The question on screen; null before the first.
    const CalGameDataPtr& currentData() const { return data_; }

    // DoAwake (the game makes its generator), then the host's countdown bar, score text, best key and best
    // text; the bar's end ends the game.
    void SetUI(CutDownBar* cd, engine::Text* score, std::string bestKey, engine::Text* txtBest);
    // The game, mode and difficulty: the mode's score text and bar, the generator reset, the buttons built.
    void SetData(Window* window, OperationGameType gameType, CalGameModeType modeType, CalGameHardType hardType);
    // A new run from the first question (the score and time as they are); in Timer and Double the 60 s start.
    void replay();
    // A new run with score and time at 0.
    void Replay();
    // The mode's texts again, the generator reset, a new run.
    void Revive();
    // Resumes a paused run (nothing once it is over); Stop pauses it with its countdowns.
    void Continue();
    void Stop();

    // A click on answer button index of the question data.
    void OnAnswerEvent(const CalGameDataPtr& data, int index);
    void toNext();
    void toOver();
    void freshScore();
    void freshBestTxt();
    // Stores value as the live best when above the stored one; returns the larger.
    int setBest(int value);
    void PlaySe();
    void ClearDatas();
    void ReturnMgrPools();

    void Update() override;
    void OnDestroy() override;

protected:
    virtual void DoAwake() {}
    virtual void _setQuesion(const CalGameDataPtr& data) {}
    // Builds the answer buttons (one per generator answer) and makes the first one's countdown end the game.
    virtual void doSetData();
    // The game's own step, each frame while the run is not stopped.
    virtual void DoUpdate() {}
    // The run ended (once per end).
    virtual void OnGameEnd() {}
    // Stop or Continue paused or resumed the run.
    virtual void OnStopChanged(bool stopped) {}

    // AskTime from a game's seconds per difficulty (VeryEasy to Hard); -1 (none) for Master.
    void SetAskTime(const std::array<float, 4>& secondsByHard);
    // The per-answer countdowns of every button.
    void PauseButtons();
    void ResumeButtons();
    // Sorting: every balloon popped in order / one out of order (true when the view runs its own
    // wrong-pop countdown now).
    void SortDone();
    bool SortWrong();

private:
    void setQuesion(int index);
    void Over(int right, float seconds);
    void OnBarEnd(CutDown* down);
    bool HasBar() const;

    CalGameFlow flow_;
    CalGameDataPtr data_;
};
