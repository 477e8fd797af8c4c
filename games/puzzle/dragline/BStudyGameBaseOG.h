#pragma once
// Base of the turn-based games that place pairs: turns up to turnMax, a score, the idle-hint timer and an
// optional progress bar of turns. The drag-line pictures read their places from it (ImgItemHost).

#include <functional>

#include "engine/scene/Ref.h"
#include "hub/cards/ImgItemHost.h"

class GuideShowTimeOG;
class PointBar;
class Window;

class BStudyGameBaseOG : public ImgItemHost {
    ENGINE_COMPONENT(BStudyGameBaseOG)

public:
    engine::Ref<PointBar> pointBar;
    engine::Ref<GuideShowTimeOG> guideTimer;
    std::function<void()> OnTurnNext;
    std::function<void()> OnOver;
    engine::Ref<Window> page;
    int turn = 0;
    int score = 0;
    bool isPlaying = false;
    bool isInit = false;

    int turnMax() const { return turnMax_; }
    // Also the progress bar's maximum.
    void SetTurnMax(int value);
    // Once: DoInit; with a page, its hiding runs Exit.
    void Init();
    virtual void Play();
    void ToNextTurn();
    void AddScore(int value) { score += value; }
    // Every drop target fillable again and forgotten; the hint hands hidden.
    virtual void Exit();

    void Awake() override { DoAwake(); }
    void Update() override;

protected:
    virtual void DoAwake();
    virtual void DoInit();
    virtual void DoNextTurn();
    virtual void DoTurnToMax();
    virtual void DoUpdate(float) {}

private:
    int turnMax_ = 0;
};
