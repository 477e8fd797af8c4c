/*
 * Adapts the shared quiz window to questions that show a picture and ask for its word. The
 * questions come from the units passed in, but the options are drawn from the whole word table.
 * ShowAnswers fills the picture and the option list, and OnQuestionShown then brings the options
 * in one by one.
 */
#include "games/english/quiz/EnglishPicGuestWindow.h"

#include "core/table/EnglishWords.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/quiz/EnGameAnswerListItem.h"
#include "games/english/quiz/QuizQuestion.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/windows/ChildBinder.h"
#include "ui/lists/ZinListView.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnglishPicGuestWindow, EnglishQuizWindow>();
}  // namespace

void EnglishPicGuestWindow::DoInit() {
    EnglishQuizWindow::DoInit();
    pic = ChildBinder::Get<EnGameUnitListItem>(this, "pic");
}

void EnglishPicGuestWindow::SetDataAndShow(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& data,
                                           int typeId, int smallType, bool oneStar, int stars, int answerNumber) {
    // Emptied first, so opening the window again doesn't add the table's words a second time.
    answers.clear();
    for (const auto& row : EnglishWordsList::inst().list)
        if (row) answers.push_back(row->word);
    // The last argument joins the game's type name and smallType, so a smallType of 2 ends it in
    // "_2".
    Open(ot, data, typeId, smallType, oneStar, stars, answerNumber, "word",
         OtherGameTypeName(ot) + "_" + std::to_string(smallType));
}

int EnglishPicGuestWindow::ShowAnswers(const EnglishUnitData::Ptr& u) {
    // The unit is wrapped as the pointer type that the item's SetData looks for. u must not be
    // null, as its word is read just below.
    if (EnGameUnitListItem* item = pic.Get()) item->SetData(std::any(u));
    const QuizQuestion q = QuizQuestion::Arrange(answers, u->word, answerCount);
    rightIdx = q.rightIdx;
    // Takes the first q.count words after Arrange; rightIdx counts within this same range, so both
    // must come from the same call.
    showAnswer.assign(answers.begin(), answers.begin() + q.count);
    if (ZinListView* list = answersList.Get()) list->SetData(showAnswer);
    return q.count;
}

void EnglishPicGuestWindow::OnQuestionShown(const EnglishUnitData::Ptr&) {
    if (ZinListView* list = answersList.Get())
        for (int k = 0; k < static_cast<int>(showAnswer.size()); ++k)
            if (auto* item = list->GetItem<EnGameAnswerListItem>(k))
                item->PlayTween(static_cast<float>(k + 1) * kEntryStep);
    // Done at once, since no sound has to be waited for here.
    if (progress) progress->ShowTop(false);
}

void EnglishPicGuestWindow::TintAnswer(ZinListItem* item, Tint tint) {
    auto* answer = dynamic_cast<EnGameAnswerListItem*>(item);
    if (!answer) return;
    // Whatever is neither right nor wrong gets the normal colour, which also takes an earlier tint
    // away.
    answer->SetColor(tint == Tint::Right ? answer->right : tint == Tint::Wrong ? answer->wrong : answer->normal);
}
