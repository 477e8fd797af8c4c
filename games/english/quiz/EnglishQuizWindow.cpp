/*
 * Runs one quiz round as a loop driven by callbacks. Open stores the units and mode and calls
 * replay, which shuffles them and shows the first question. A tap goes through OnClickAnswer, a
 * timed routine and AfterJudge; then the end of the bar's animation, or a direct call, leads to
 * NextQuestion and back to showAnswer. Once curAnswer passes the last unit, showWin ends the
 * round. rightIdx is only read here, so a subclass's ShowAnswers has to set it before the first
 * tap.
 */
#include "games/english/quiz/EnglishQuizWindow.h"

#include "core/assets/AssetsManager.h"
#include "core/audio/SoundManager.h"
#include "core/events/EventBroader.h"
#include "core/utils/UtilsCollections.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "games/english/common/RoundEvents.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/progress/OtherGameStarProgress2.h"
#include "hub/slots/HubSlots.h"
#include "hub/windows/ChildBinder.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListItem.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishQuizWindow, AutoUnLoadOnDestroyWindow>();
}  // namespace

void EnglishQuizWindow::DoInit() {
    answersList = ChildBinder::Get<ZinListView>(this, "answersList");
    btnGuide = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnGuide");
    btnCloseR = ChildBinder::Get<ZinClickComponentOG>(this, "topMenu/top/btnCloseR");
    progress = ChildBinder::Get<OtherGameStarProgress>(this, "progress");
    progress2 = ChildBinder::Get<OtherGameStarProgress2>(this, "progress2");
    top = ChildBinder::Get<engine::GameObject>(this, "top");
    SetOnClick(btnCloseR.Get(), [this] { toHide(); });
    if (ZinListView* list = answersList.Get()) list->OnItemClick = [this](ZinListItem* item) { OnClickAnswer(item); };
    RoundEvents<EnglishQuizWindow>{this, &EnglishQuizWindow::onQuit, &EnglishQuizWindow::onNext,
                                   &EnglishQuizWindow::onContinue}
        .Follow();
}

void EnglishQuizWindow::DoDestroy() {
    // Names the same three handlers that DoInit followed. A handler added there has to be added
    // here too, or it stays subscribed after the window is gone.
    RoundEvents<EnglishQuizWindow>{this, &EnglishQuizWindow::onQuit, &EnglishQuizWindow::onNext,
                                   &EnglishQuizWindow::onContinue}
        .Drop();
    AutoUnLoadOnDestroyWindow::DoDestroy();
}

bool EnglishQuizWindow::Open(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& list, int id, int id2,
                             bool oneStar, int stars, int answers, const std::string& paramKey,
                             const std::string& paramValue) {
    // Nothing is stored for an empty list and the window object is destroyed, so a caller that
    // gets false must not go on using it. This also keeps maxAnswer at 1 or more for the divisions
    // in AfterJudge.
    if (list.empty()) {
        engine::LogError(engine::Concat(ClassName(), ": no units to ask, type ", static_cast<int>(ot)));
        engine::Destroy(gameObject());
        return false;
    }
    type = ot;
    units = list;
    group = id;
    group2 = id2;
    oneUnitOneStar = oneStar;
    answerCount = answers;
    maxAnswer = static_cast<int>(units.size());
    // With one star per unit the stars argument is ignored: 7 units give 7 stars.
    starCount = oneUnitOneStar ? maxAnswer : stars;
    OtherGameWrap::SendEvent("OtherGame_" + OtherGameTypeName(type), paramKey, paramValue);
    ShowByTransform({});
    auto next = [this] { NextQuestion(); };
    // Only the bar of the chosen mode moves the quiz on. The other bar's handler is emptied, so a
    // question can't be advanced twice.
    if (progress) progress->OnTweenEnd = oneUnitOneStar ? std::function<void()>{} : next;
    if (progress2) progress2->OnTweenEnd = oneUnitOneStar ? std::function<void()>(next) : std::function<void()>{};
    replay();
    return true;
}

// Past the last question curAnswer equals units.size(), so this returns null and OnClickAnswer
// ignores a late tap.
EnglishUnitData::Ptr EnglishQuizWindow::currentUnit() const {
    if (curAnswer < 0 || curAnswer >= static_cast<int>(units.size())) return nullptr;
    return units[static_cast<std::size_t>(curAnswer)];
}

void EnglishQuizWindow::replay() {
    curAnswer = 0;
    getStar = 0;
    rightCount = 0;
    // Shuffles the window's own copy, so the caller's list keeps its order.
    UtilsCollections::getRandomFromArray(units);
    SetActive(progress.Get(), !oneUnitOneStar);
    SetActive(progress2.Get(), oneUnitOneStar);
    if (oneUnitOneStar) {
        if (progress2) {
            progress2->SetStar(0);
            progress2->SetValue(0);
        }
    } else if (progress) {
        progress->SetStarCount(starCount);
        progress->SetValue(0);
    }
    showAnswer();
}

void EnglishQuizWindow::showAnswer() {
    if (curAnswer >= static_cast<int>(units.size())) {
        showWin();
        return;
    }
    // Drops a judging routine still waiting from the previous question; otherwise it would judge
    // again over the new one.
    StopAllRoutines();
    if (progress) progress->StopAllTw();
    if (progress2) progress2->StopAllTw();
    const EnglishUnitData::Ptr u = units[static_cast<std::size_t>(curAnswer)];
    // Skipping goes through NextQuestion, which calls back into this method. curAnswer grows each
    // time, so even a list of nulls ends in showWin.
    if (!u) {
        engine::LogError(engine::Concat(ClassName(), ": an empty unit, skipped"));
        NextQuestion();
        return;
    }
    // idOrigin is a letter's id in the listen quiz and a word's id in the others. The unit is
    // recorded when it is shown, whatever the answer turns out to be.
    if (type == OtherGameType::ListenUnit)
        EnglishLearnStateMgr::inst().LearnAlphabet(u->idOrigin, true);
    else
        EnglishLearnStateMgr::inst().LearnWord(u->idOrigin, true);
    const int shown = ShowAnswers(u);
    if (ZinListView* list = answersList.Get())
        for (int i = 0; i < shown; ++i) TintAnswer(list->GetItem(i), Tint::Normal);
    OnQuestionShown(u);
}

void EnglishQuizWindow::OnClickAnswer(ZinListItem* item) {
    const EnglishUnitData::Ptr u = currentUnit();
    if (!item || !u) return;
    // Read at the tap and captured by value, so the routine doesn't need the list item once the
    // wait is over.
    const engine::Vector3 from = item->transform()->position();
    const bool right = item->index == rightIdx;
    if (right) {
        ++rightCount;
        TintAnswer(item, Tint::Right);
        OnRight(u);
    } else {
        TintAnswer(item, Tint::Wrong);
        if (ZinListView* list = answersList.Get()) TintAnswer(list->GetItem(rightIdx), Tint::Right);
        if (SoundManager* sound = SoundManager::inst()) sound->PlaySe("se/error");
    }
    if (progress) progress->ShowTop(true);
    const float wait = JudgeSeconds(right);
    StartRoutine([this, right, from, wait]() -> engine::Routine {
        if (wait > 0) co_await engine::WaitSeconds{wait};
        AfterJudge(right, from);
    });
}

// The two bars measure different things. The counter bar follows questions asked: the third of 10
// moves it to 0.3, right or wrong. The star bar follows right answers: the fourth right one of 10
// moves it to 0.4, and a star is counted when PlayAnimal returns true. A wrong answer there has no
// animation to wait for, so the next question is asked directly.
void EnglishQuizWindow::AfterJudge(bool right, engine::Vector3 from) {
    const float asked = static_cast<float>(maxAnswer);
    if (oneUnitOneStar) {
        getStar = rightCount;
        if (progress2) progress2->PlayAnimal(static_cast<float>(curAnswer + 1) / asked, right ? 1 : 0, from);
    } else if (right) {
        if (progress && progress->PlayAnimal(static_cast<float>(rightCount) / asked, from)) ++getStar;
    } else {
        NextQuestion();
    }
}

void EnglishQuizWindow::NextQuestion() {
    ++curAnswer;
    showAnswer();
}

void EnglishQuizWindow::showWin() {
    auto& mgr = EnglishGameMgr::inst();
    // Read before ChangeStar, so the difference below is what this round added: a total going from
    // 40 to 42 reports 2.
    const int origin = mgr.GetStars();
    mgr.ChangeStar(static_cast<int>(type), group, group2, getStar, false);
    EnglishGamePassWindow::inst()->SetDataAndShow(getStar, origin, mgr.GetStars() - origin);
}

void EnglishQuizWindow::PlayUnitSound(const EnglishUnitData::Ptr& u) {
    if (!u) return;
    if (SoundManager* sound = SoundManager::inst())
        sound->PlaySeMust(AssetsManager::inst().Load<engine::AudioClip>(u->sePath));
}

// Only asks the question; the window leaves when the quit event reaches onQuit.
void EnglishQuizWindow::toHide() {
    if (isHiding) return;
    ExitGameWindow::inst()->SetDataAndShow(std::any(3));
}

void EnglishQuizWindow::onQuit(const std::any&) {
    if (isHiding) return;
    isHiding = true;
    // Nothing pending may open the result window behind the slide.
    StopAllRoutines();
    HideByTransform({});
}

void EnglishQuizWindow::onNext(const std::any&) {
    replay();
}

void EnglishQuizWindow::DoShow() {
    // Multi-touch is a setting of the whole engine, so the old value is kept for DoHide to
    // restore. Running this twice without a DoHide between would save the false set here.
    originTouch = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    isHiding = false;
}

void EnglishQuizWindow::DoTop() {
    HubSlots::AdsWrap::ShowBanner();
}

void EnglishQuizWindow::DoHide() {
    engine::Input::SetMultiTouchEnabled(originTouch);
    engine::Destroy(gameObject());
}
