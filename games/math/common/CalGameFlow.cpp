/*
 * Turns answers, frames and pauses into score changes and events for the view. A right answer
 * scores and moves on at once; a wrong one starts a countdown that Update runs down through
 * ErrorStep, which then moves on or, in Endless, ends the run. Moving on goes through toNext,
 * which also paces the interstitial requests. toOver closes a run, after which answers do nothing
 * until a replay clears over_.
 */
#include "games/math/common/CalGameFlow.h"

#include <algorithm>

#include "core/utils/UtilsTime.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

CalGameFlow::CalGameFlow() : nowMilSecond(UtilsTime::GetMonotonicMilSecond) {}

// curCompletedTimes is left alone, so the interstitial pace carries on across runs.
void CalGameFlow::replay() {
    over_ = false;
    isEndlessOver = false;
    isErroring = false;
    qIndex = 0;
    Raise(OnScore);
    isStop = false;
    setQuesion();
}

void CalGameFlow::Replay() {
    useTime = 0;
    rightCount = 0;
    replay();
}

void CalGameFlow::Stop() {
    isStop = true;
}

bool CalGameFlow::Continue() {
    // An Endless run that met its wrong answer only waits for the right answer's display to end.
    if (over_ || isEndlessOver) return false;
    isStop = false;
    return true;
}

void CalGameFlow::setQuesion() {
    if (OnQuesion) OnQuesion(qIndex);
    isErroring = false;
}

void CalGameFlow::Right() {
    ++rightCount;
    setBest(rightCount);
    Raise(OnScore);
}

CalGameFlow::AnswerResult CalGameFlow::OnAnswer(bool right) {
    if (isErroring || over_) return AnswerResult::Ignored;
    if (right) {
        Right();
        Sound(PlaySe());
        toNext();
        Raise(OnTask);
        return AnswerResult::Right;
    }
    // An Endless run ends on this answer; its score stands as the result.
    if (modeType != CalGameModeType::Endless) rightCount = 0;
    Raise(OnScore);
    isErroring = true;
    curErrorCd = WrongTime;
    Sound("se/error");
    Raise(OnShake);
    if (modeType == CalGameModeType::Endless) {
        // Stopping freezes useTime at the moment of the wrong answer.
        isStop = true;
        isEndlessOver = true;
    }
    return AnswerResult::Wrong;
}

void CalGameFlow::OnSortDone() {
    if (over_) return;
    Right();
    Raise(OnTask);
    toNext();
}

bool CalGameFlow::OnSortWrong() {
    if (over_) return false;
    if (modeType == CalGameModeType::Endless) {
        toOver();
        return false;
    }
    rightCount = 0;
    Raise(OnScore);
    return true;
}

bool CalGameFlow::Update(float dt) {
    if (!isStop) {
        useTime += dt;
        ErrorStep(dt);
        return true;
    }
    // Without this step a stopped Endless run would never count down to toOver, and DoOver would
    // not be raised.
    if (isEndlessOver) ErrorStep(dt);
    return false;
}

void CalGameFlow::ErrorStep(float dt) {
    if (!isErroring) return;
    curErrorCd -= dt;
    if (OnErrorTime) OnErrorTime(curErrorCd);
    if (curErrorCd > 0) return;
    if (modeType == CalGameModeType::Endless) {
        toOver();
    } else {
        toNext();
    }
}

void CalGameFlow::toNext() {
    ++qIndex;
    setQuesion();
    ++curCompletedTimes;
    // The test is strictly greater: with 3 allowed, the first three moves pass and the fourth
    // raises the request and restarts the count.
    if (curCompletedTimes > showInterAdsTimes) {
        Raise(OnInterstitial);
        curCompletedTimes = 0;
    }
}

void CalGameFlow::toOver() {
    if (over_) return;
    // Set before DoOver is raised, so a handler that starts a new run is not undone here and a
    // repeated call returns at once.
    over_ = true;
    isStop = true;
    isErroring = false;
    if (DoOver) DoOver(rightCount, useTime);
}

int CalGameFlow::GetBest() const {
    return bestKey.empty() ? 0 : engine::Prefs::GetInt(bestKey, 0);
}

int CalGameFlow::setBest(int value) {
    if (bestKey.empty()) {
        engine::LogError("CalGameFlow: no best-score key; the best is not kept");
        return value;
    }
    const int stored = GetBest();
    if (stored < value) engine::Prefs::SetInt(bestKey, value);
    return std::max(stored, value);
}

std::string CalGameFlow::PlaySe() {
    if (!isPianoSe) return "se/right";
    const std::int64_t now = nowMilSecond ? nowMilSecond() : 0;
    // The first note of a run of quick answers is the lowest; so is the first one ever.
    if (!hasPlayedSe_ || now - playSeTime_ > static_cast<std::int64_t>(comboTime * 1000)) {
        combo = 0;
    } else {
        combo = (combo + 1) % 8;
    }
    hasPlayedSe_ = true;
    playSeTime_ = now;
    return "se/" + std::to_string(combo);
}
