#pragma once
// The daily review ("englishreviewwindow"): a monster stands on the scene for each question while one of the
// cards is said; a right picture sends the bomb flying at the monster and fills the star bar, a wrong one
// blows the bomb up where it waits and the card comes back later. Once every card was answered right the
// bar's stars fly to the counter, the daily task's reward is given and the window closes by itself. The
// monster sprite and the bomb, effect and top canvases sit above the window by sort order.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/table/OtherGameDailyTask.h"
#include "engine/base/Vector3.h"
#include "games/english/review/ReviewQueue.h"
#include "games/english/units/EnglishUnitData.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class Canvas;
class SpriteRenderer;
class Text;
}  // namespace engine
class BombComponent;
class BoomEffect;
class OtherGameStarProgress;
class TransitionAnimation;
class ZinClickComponentOG;
class ZinListView;
class ZinTweenAlpha;

class EnglishReviewWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishReviewWindow)

public:
    static constexpr float kSoundDelay = 0.5f;
    static constexpr float kStarFlight = 0.5f;

    static EnglishReviewWindow* inst() { return Window::Inst<EnglishReviewWindow>(); }

    bool isHiding = false;
    bool originTouch = true;
    std::vector<std::string> monstersPath;
    std::shared_ptr<OtherGameDailyTask> task;
    engine::Ref<engine::SpriteRenderer> spRender;
    engine::Ref<engine::GameObject> monster;
    std::vector<EnglishUnitData::Ptr> unitsOrigin;
    // The queue holds positions in unitsOrigin.
    ReviewQueue queue;
    std::vector<EnglishUnitData::Ptr> answers;
    int answerCount = 0;
    int maxAnswer = 0;
    int rightIdx = -1;
    int canGetStar = 0;
    std::vector<int> answerIdx;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> monsterPos;
    engine::Ref<engine::Canvas> bombCanvas;
    engine::Ref<BoomEffect> bombEff;
    engine::Ref<ZinClickComponentOG> btnSound;
    engine::Ref<BombComponent> tnt;
    engine::Ref<engine::Transform> tntPos;
    engine::Ref<engine::GameObject> targetPos;
    engine::Ref<ZinListView> answersList;
    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<engine::GameObject> starGo;
    engine::Ref<engine::Text> txtStar;
    engine::Ref<engine::Text> txtStarAdd;
    engine::Ref<OtherGameStarProgress> progress;
    engine::Ref<engine::Canvas> effCanvas;
    engine::Ref<TransitionAnimation> effAinamtion;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::Canvas> topCanvas;

    // datas: the cards; answerCount: answer buttons a question; star: the stars the review gives.
    void SetDataAndShow(std::vector<EnglishUnitData::Ptr> datas, int answerCount, int star);
    // The card asked now, or null.
    EnglishUnitData::Ptr CurrentCard() const;

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void replay();
    void showAnswer();
    void showMonster();
    void FillAnswers(const EnglishUnitData& card);
    void PlayCardSound();
    void showResult(int i);
    void showProgressAnimal(bool isRight, engine::Vector3 target);
    void addLvl();
    void showWin();
    void GiveReward();
    void hide(bool force);
    void toHide();
    void SetSortingOrders(int depth);
    void OnStarChange(int, int, int);
    void onQuit(const std::any&) { hide(false); }
    void onContinue(const std::any&);
};
