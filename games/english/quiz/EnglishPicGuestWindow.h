#pragma once
// The picture quiz ("englishpicguestwindow", game 25): the picture of a word and up to four written words,
// the wrong ones drawn from the whole word table. A right tap says the word; every tap waits 1.5 s before
// the bar moves (a wrong one moves straight on).

#include <string>
#include <vector>

#include "games/english/quiz/EnglishQuizWindow.h"

class EnGameUnitListItem;

class EnglishPicGuestWindow : public EnglishQuizWindow {
    ENGINE_COMPONENT(EnglishPicGuestWindow)

public:
    static constexpr float kJudgeSeconds = 1.5f;
    static constexpr float kEntryStep = 0.1f;

    static EnglishPicGuestWindow* inst() { return Window::Inst<EnglishPicGuestWindow>(); }

    // The pool: the word of every row of the word table, in table order.
    std::vector<std::string> answers;
    std::vector<std::string> showAnswer;
    engine::Ref<EnGameUnitListItem> pic;

    // data: at least one word unit; its stars are kept under (type, small_type).
    void SetDataAndShow(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& data, int type, int small_type,
                        bool oneUnitOneStar, int starCount, int answerCount);

protected:
    void DoInit() override;
    int ShowAnswers(const EnglishUnitData::Ptr& u) override;
    void OnQuestionShown(const EnglishUnitData::Ptr& u) override;
    float JudgeSeconds(bool) const override { return kJudgeSeconds; }
    void OnRight(const EnglishUnitData::Ptr& u) override { PlayUnitSound(u); }
    void TintAnswer(ZinListItem* item, Tint tint) override;
};
