#pragma once
// The run rules of a math game view, without the scene: the streak score, the live best, the 3-second
// display of the right answer after a wrong one, the mode's end, the interstitial pace and the rising notes.
// The view calls in (replay, answers, frames, the end of its countdowns) and acts on the events out; it
// keeps the buttons, texts, countdown bars and sounds.
//
//   flow.modeType = CalGameModeType::Endless;
//   flow.OnQuesion = [this](int index) { ShowQuestion(index); };
//   flow.DoOver = [this](int right, float seconds) { ... };
//   flow.Replay();
//   flow.OnAnswer(index == data->rightIndex);   // a button click
//   flow.Update(dt);                            // every frame

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "games/math/common/CalGameTypes.h"

class CalGameFlow {
public:
    // Seconds of the game countdown in Timer and Double.
    static constexpr float TimeModeTime = 60;
    // Moves to a next question between interstitial requests, minus one.
    static constexpr int showInterAdsTimes = 3;
    // Seconds the right answer is shown after a wrong one.
    static constexpr float WrongTime = 3.0f;
    // Right answers at most this many seconds apart climb the scale.
    static constexpr float comboTime = 10;

    enum class AnswerResult { Ignored, Right, Wrong };

    CalGameModeType modeType = CalGameModeType::Extrain;
    // The preferences key of the live best.
    std::string bestKey;
    bool isPianoSe = false;

    int qIndex = 0;
    // The score: the current run of right answers.
    int rightCount = 0;
    // Seconds played, counted only while not stopped.
    float useTime = 0;
    int curCompletedTimes = 0;
    int combo = 0;
    bool isStop = true;
    bool isEndlessOver = false;
    bool isErroring = false;
    float curErrorCd = 0;

    // Show question index (the view takes it from its generator and fills the buttons).
    std::function<void(int index)> OnQuesion;
    // The score or the best changed: refresh both texts.
    std::function<void()> OnScore;
    // Play this effect ("se/right", "se/0".."se/7", "se/error").
    std::function<void(std::string_view path)> OnSound;
    // One device vibration.
    std::function<void()> OnShake;
    // A right answer counts for the game's task.
    std::function<void()> OnTask;
    // Ask the advert facade for an interstitial.
    std::function<void()> OnInterstitial;
    // Seconds left of the right-answer display, every frame while it runs.
    std::function<void(float seconds)> OnErrorTime;
    // The game ended: the score and the seconds played. Raised once per end.
    std::function<void(int rightCount, float useTime)> DoOver;
    // The clock of the rising notes, in milliseconds.
    std::function<std::int64_t()> nowMilSecond;

    CalGameFlow();

    // A new run from the first question; the score and time as they are.
    void replay();
    // A new run with the score and time at 0.
    void Replay();
    // Pauses the run; the view pauses its countdowns too.
    void Stop();
    // Resumes a paused run; false (and nothing changes) once the run is over or ending, which only a replay
    // leaves.
    bool Continue();
    bool isOver() const { return over_; }

    // A button game's answer. Ignored while the right answer is shown and once the run is over.
    AnswerResult OnAnswer(bool right);
    // The sorting game: every balloon popped in order.
    void OnSortDone();
    // The sorting game: a balloon out of order. True when the view should now run its wrong-pop countdown;
    // false when the run ended (Endless) or was already over.
    bool OnSortWrong();

    // One frame. True when the game's own step runs this frame.
    bool Update(float dt);

    void toNext();
    // Ends the run (the game countdown or the per-answer countdown ran out); nothing once it is over.
    void toOver();
    // Stores value under bestKey when it is above the stored best; returns the larger of the two.
    int setBest(int value);
    // The stored best, 0 when none.
    int GetBest() const;
    // The right-answer effect: "se/right", or with isPianoSe the next note of the scale.
    std::string PlaySe();

private:
    void setQuesion();
    void Raise(const std::function<void()>& event) {
        if (event) event();
    }
    void Sound(std::string_view path) {
        if (OnSound) OnSound(path);
    }
    void ErrorStep(float dt);
    void Right();

    bool over_ = false;
    bool hasPlayedSe_ = false;
    std::int64_t playSeTime_ = 0;
};
