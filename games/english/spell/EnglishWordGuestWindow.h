#pragma once
// Word building ("englishwordguestwindow", game 26): each word of a group, in a new random order each run,
// is spelled with the keyboard into one slot per letter under the word's picture; confirm (live only when
// every slot is filled, with the idle hand on it) checks it once, colouring the slots and correcting the
// wrong ones, and the star bar moves on after 2 s (right) or 1.5 s (wrong). The run keeps the group's best
// star count and opens the English result window.

#include <any>
#include <vector>

#include "games/english/spell/SpellingModel.h"
#include "games/english/units/EnglishUnitData.h"
#include "hub/catalogue/OtherGameType.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"

namespace engine {
class RectTransform;
}
class EnGameUnitListItem;
class EnKeyComponent;
class GuideShowTimeOG;
class OtherGameStarProgress;
class OtherGameStarProgress2;
class ZinClickComponentOG;
class ZinListView;

class EnglishWordGuestWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(EnglishWordGuestWindow)

public:
    static constexpr float kRightWait = 2.0f;
    static constexpr float kWrongWait = 1.5f;

    static EnglishWordGuestWindow* inst() { return Window::Inst<EnglishWordGuestWindow>(); }

    bool isHiding = false;
    bool originTouch = true;
    OtherGameType type = OtherGameType::NONE;
    std::vector<EnglishUnitData::Ptr> units;
    bool oneUnitOneStar = true;
    int starCount = 0;
    int curAnswer = 0;
    int maxAnswer = 0;
    int getStar = 0;
    int rightCount = 0;
    int group = 0;
    int group2 = 0;
    SpellingModel spelling;
    std::vector<engine::Ref<EnKeyComponent>> keyComs;
    engine::Ref<GuideShowTimeOG> guideTimer;

    engine::Ref<EnGameUnitListItem> pic;
    engine::Ref<ZinListView> answers;
    engine::Ref<engine::RectTransform> answersTf;
    engine::Ref<engine::RectTransform> keys;
    engine::Ref<ZinClickComponentOG> btnDelete;
    engine::Ref<ZinClickComponentOG> btnSure;
    engine::Ref<engine::GameObject> btnSureUEnabled;
    engine::Ref<ZinClickComponentOG> btnGuide;
    engine::Ref<ZinClickComponentOG> btnCloseR;
    engine::Ref<OtherGameStarProgress> progress;
    engine::Ref<OtherGameStarProgress2> progress2;
    engine::Ref<engine::GameObject> top;

    void SetDataAndShow(OtherGameType ot, std::vector<EnglishUnitData::Ptr> words, int type, int smallType,
                        bool oneStar, int stars);
    const std::vector<std::string>& inputs() const { return spelling.inputs; }

    void DoPauseKey() override { toHide(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoTop() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void replay();
    void showAnswer();
    void addLetter(const std::string& letter);
    void remove(int i);
    void freshInputs();
    void freshSureBtn();
    void checkWord();
    void showResult(bool right);
    void nextWord();
    void showWin();
    void toHide();
    void onQuit(const std::any&);
    void onNext(const std::any&) { replay(); }
    void onContinue(const std::any&) {}
};
