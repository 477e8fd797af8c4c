#pragma once
// The claw machine's game screen ("catchdollwindow", portrait): one machine, its refill countdown, the paid
// refill, idle hints, and the buttons to the doll collection and the claw heads. Opened by the hub with
// SetDataAndShow(machine id); it destroys itself when hidden, so every opening builds it afresh.
//
// Leaving (the close button, the back key) asks through the hub's exit dialog, and is ignored while a drop is
// under way or in the refill lock; leaving saves the machine's eggs. Every third reward of an opening asks
// for an interstitial.

#include <any>
#include <memory>
#include <vector>

#include "core/table/DollMechine.h"
#include "engine/base/Vector3.h"
#include "games/clawmachine/claw/DollClampState.h"
#include "games/clawmachine/windows/CatchDollWindowAutoProduce.h"

class DollMechineComponent;
class GlobeTimer;
class GuideShowTimeOG;

class CatchDollWindow : public CatchDollWindowAutoProduce {
    ENGINE_COMPONENT(CatchDollWindow)

public:
    static inline int showInterAdsTimes = 2;
    // The lever hint's points, from the lever, in UI units.
    static inline const std::vector<engine::Vector3> kLeverHintOffsets = {{-15, 100, 0}, {-65, 100, 0}, {35, 100, 0}};

    static CatchDollWindow* inst() { return Window::Inst<CatchDollWindow>(); }

    int mechineId = 0;
    engine::Ref<DollMechineComponent> mechine;
    std::shared_ptr<DollMechine> mechineData;
    engine::Ref<GuideShowTimeOG> guideTimer;
    std::vector<engine::Vector3> guidePoses;
    // 0: the next hint drags the lever; 1: it taps the drop button.
    int guideIdx = 0;
    int curCompletedTimes = 0;
    bool isHiding = false;

    // Reports the opening, slides the window in and loads the machine.
    void SetDataAndShow(int id);
    // The refill countdown, and the automatic refill when due.
    void FreshTime();

    void DoPauseKey() override { RequestLeave(); }

protected:
    void DoInit() override;
    void DoShow() override;
    void DoHide() override;
    void DoDestroy() override;

private:
    void freshMechine(int id);
    void RequestLeave();
    void OnExitClose(const std::any& payload);
    void OnExitContinue(const std::any& payload);
    void OnOneSecond();
    void OnWindowShown(Window* win);
    void OnRewardShown();
    void PaidRefill();
    void ResetGuide();
    void OnClampState(DollClampState state);
    void ShowGuide();

    // The ticker subscribed to; not looked up again when the window goes (the scene may be ending).
    engine::Ref<GlobeTimer> ticker_;
};
