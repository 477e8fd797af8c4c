#pragma once
// What the listen quiz and the picture quiz share. A run asks every unit once in a new random order; a
// question shows up to answerCount answers with the right one at rightIdx; a tap is judged, the bar's
// blocker (`progress`'s top, which lies outside both bars) holds the answers through a short wait, then the
// bar moves and its animation's end asks the next question. One star per right answer on the counter bar
// (`progress2`) when oneUnitOneStar, else the star bar (`progress`) with starCount stars. After the last
// unit the run's stars are kept as the best (EnglishGameMgr::ChangeStar) and the result window opens; its
// continue starts a new run, its quit (and the quit question's) slides the quiz out, which destroys it.

#include <any>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/catalogue/OtherGameType.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

class OtherGameStarProgress;
class OtherGameStarProgress2;
class ZinListItem;
class ZinListView;

class EnglishQuizWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishQuizWindow)

public:
    OtherGameType type = OtherGameType::NONE;
    std::vector<EnglishUnitData::Ptr> units;
    bool oneUnitOneStar = false;
    int starCount = 0;
    int curAnswer = 0;
    int rightIdx = 0;
    int getStar = 0;
    int rightCount = 0;
    int group = 0;
    int group2 = 0;
    int answerCount = 4;
    int maxAnswer = 0;
    bool isHiding = false;
    bool originTouch = true;

    engine::Ref<ZinListView> answersList;
    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<OtherGameStarProgress> progress;
    engine::Ref<OtherGameStarProgress2> progress2;
    engine::Ref<engine::GameObject> top;

    // The unit asked now; null outside a run.
    EnglishUnitData::Ptr currentUnit() const;

    void DoPauseKey() override { toHide(); }

protected:
    enum class Tint { Normal, Right, Wrong };

    // The common start: keeps the units and the mode, sends the analytics event, slides in, starts a run.
    // An empty unit list opens nothing (logged).
    bool Open(OtherGameType ot, const std::vector<EnglishUnitData::Ptr>& list, int id, int id2, bool oneStar,
              int stars, int answers, const std::string& paramKey, const std::string& paramValue);

    // Arranges the pool for u, shows the answers and returns the count shown.
    virtual int ShowAnswers(const EnglishUnitData::Ptr& u) = 0;
    // After the answers are shown.
    virtual void OnQuestionShown(const EnglishUnitData::Ptr& u) = 0;
    // Seconds between a tap and the bar's move.
    virtual float JudgeSeconds(bool right) const = 0;
    // A right answer's own feedback.
    virtual void OnRight(const EnglishUnitData::Ptr&) {}
    virtual void TintAnswer(ZinListItem* item, Tint tint) = 0;

    void replay();
    void showAnswer();
    // Says u (null: nothing), even with the effects switched off.
    static void PlayUnitSound(const EnglishUnitData::Ptr& u);

    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void OnClickAnswer(ZinListItem* item);
    void AfterJudge(bool right, engine::Vector3 from);
    void NextQuestion();
    void showWin();
    void toHide();
    void onQuit(const std::any&);
    void onNext(const std::any&);
    void onContinue(const std::any&) {}
};
