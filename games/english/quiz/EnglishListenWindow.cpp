/*
 * Adapts the shared quiz window to questions that are heard. SetDataAndShow keeps a pool of units
 * and opens the quiz, ShowAnswers draws the options for a question from that pool, and
 * OnQuestionShown speaks the unit after a short wait. TintAnswer colours an option through the
 * unit item's own colours.
 */
#include "games/english/quiz/EnglishListenWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/quiz/QuizQuestion.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishListenWindow, EnglishQuizWindow>();
}  // namespace

void EnglishListenWindow::DoInit() {
    EnglishQuizWindow::DoInit();
    btnSound = ChildBinder::Get<ZinClickComponentOG>(this, "btnSound");
    // The current unit is asked for at each press, so a single binding serves all questions.
    SetOnClick(btnSound.Get(), [this] { PlayUnitSound(currentUnit()); });
}

void EnglishListenWindow::SetDataAndShow(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& list, int id,
                                         int id2, bool oneStar, int stars, int answerNumber) {
    answers = list;
    // An empty list or a null first unit gives an empty text in place of a word.
    const std::string first = list.empty() || !list.front() ? std::string() : list.front()->word;
    Open(ot, list, id, id2, oneStar, stars, answerNumber, "words", first);
}

// The options are the first q.count entries of the pool after Arrange, and rightIdx is the right
// one's place among them. With a count of 4, showAnswer holds answers[0] to answers[3]. The count
// is returned to the caller.
int EnglishListenWindow::ShowAnswers(const EnglishUnitData::Ptr& u) {
    const QuizQuestion q = QuizQuestion::Arrange(answers, u, answerCount);
    rightIdx = q.rightIdx;
    showAnswer.assign(answers.begin(), answers.begin() + q.count);
    if (ZinListView* list = answersList.Get()) list->SetData(showAnswer);
    return q.count;
}

void EnglishListenWindow::OnQuestionShown(const EnglishUnitData::Ptr& u) {
    if (progress) progress->ShowTop(true);
    // The unit is captured by value, so the routine still has the one it was started for when the
    // wait ends. ShowTop stays true until the sound has been asked for.
    StartRoutine([this, u]() -> engine::Routine {
        co_await engine::WaitSeconds{kSoundDelay};
        PlayUnitSound(u);
        if (progress) progress->ShowTop(false);
    });
}

void EnglishListenWindow::TintAnswer(ZinListItem* item, Tint tint) {
    // The cast gives null for a null item or one of another class, and such an item is left
    // untinted.
    auto* unit = dynamic_cast<EnGameUnitListItem*>(item);
    if (!unit) return;
    unit->SetColor(tint == Tint::Right ? unit->right : tint == Tint::Wrong ? unit->wrong : unit->normal);
}
