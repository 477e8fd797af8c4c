#pragma once
// The listen quiz ("englishlistenwindow"): a letter or a word is spoken half a second after its question
// shows and the child taps its picture among up to four units of the same run. The letter game (19) counts
// one star per right answer; the word game (23) fills a star bar. A right answer moves on at once, a
// wrong one after a second. The sound button says the unit again.

#include <vector>

#include "games/english/quiz/EnglishQuizWindow.h"

class EnglishListenWindow : public EnglishQuizWindow {
    ENGINE_COMPONENT(EnglishListenWindow)

public:
    static constexpr float kSoundDelay = 0.5f;

    static EnglishListenWindow* inst() { return Window::Inst<EnglishListenWindow>(); }

    // The pool: a second copy of the units.
    std::vector<EnglishUnitData::Ptr> answers;
    std::vector<EnglishUnitData::Ptr> showAnswer;
    engine::Ref<ZinClickComponentOG> btnSound;

    // units: at least one; group and group2 are the ids the stars are kept under.
    void SetDataAndShow(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& units, int group, int group2,
                        bool oneUnitOneStar, int starCount, int answerCount);

protected:
    void DoInit() override;
    int ShowAnswers(const EnglishUnitData::Ptr& u) override;
    void OnQuestionShown(const EnglishUnitData::Ptr& u) override;
    float JudgeSeconds(bool right) const override { return right ? 0.0f : 1.0f; }
    void TintAnswer(ZinListItem* item, Tint tint) override;
};
