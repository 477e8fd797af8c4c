#pragma once
// The sorting view ("gameSort"): three to five balloons drift and bounce in the play area, to be popped from
// the smallest number to the largest. A wrong pop resets the score and, outside Endless, shows errGo for
// 3 s (errCd) before the next question; that countdown belongs to its question, so finishing it, a replay or
// the game's end stops it.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "games/math/sort/SortQuesionMgr.h"
#include "games/math/view/BaseGameUI.h"

class Balloon;

class SortGameUI : public BaseGameUI {
    ENGINE_COMPONENT(SortGameUI)

public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::Transform> lt;
    engine::Ref<engine::Transform> rb;
    engine::Ref<engine::Transform> ballPar;
    engine::Ref<engine::GameObject> ballSrc;
    engine::Ref<CutDownBar> errCd;
    engine::Ref<engine::GameObject> errGo;
    std::vector<engine::Ref<engine::Transform>> posesTf3;
    std::vector<engine::Ref<engine::Transform>> posesTf4;
    std::vector<engine::Ref<engine::Transform>> posesTf5;
    std::vector<engine::Ref<engine::Transform>> posesTf6;

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    using PosGroups = std::vector<std::vector<engine::Vector3>>;
    PosGroups poses3, poses4, poses5, poses6;
    std::vector<engine::Ref<Balloon>> balls;
    std::vector<engine::Ref<engine::Transform>> ballTfs;
    // Balloons popped in order so far.
    int indexCur = 0;
    SortQuesionMgr::Numbers numFenShus;

    // The pop check of a clicked balloon's number.
    void OnBallClick(const FenShuPtr& number, Balloon* balloon);
    // The balloons' collisions and edges of one frame.
    void Collide();
    void Edges();

protected:
    void DoAwake() override;
    void doSetData() override;
    void _setQuesion(const CalGameDataPtr& data) override;
    void DoUpdate() override;
    void OnGameEnd() override;
    void OnStopChanged(bool stopped) override;

private:
    const PosGroups& PositionsFor(int count) const;
    void StopErr();
    void OnErrEnd(CutDown* down);
};
