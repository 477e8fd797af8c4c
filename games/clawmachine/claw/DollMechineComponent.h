#pragma once
// The machine on the root of its template: wires the lever, the drop button, the claw, the egg spawner and
// the reward display together. The lever steers and the button drops only while the machine CanCtrl (the claw
// Idle or Move, no refill lock); a claw coming up with an egg returns it to the pool, has the display show it
// and saves the machine's remaining eggs. The rules are DollMechineModel's.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "games/clawmachine/claw/DollClampState.h"

class DollClamp;
class DollEggFactor;
class DollMechineModel;
class DollRewardComponent;
class GameConsoleJoy;
class ZinButtonDisplayOG;

class DollMechineComponent : public engine::Component {
    ENGINE_COMPONENT(DollMechineComponent)

public:
    // After each finished reward show.
    std::function<void()> OnShowedGetReward;
    // The claw's state entries, forwarded.
    std::function<void(DollClampState)> OnEnterState;
    int mechineId = 0;
    engine::Ref<DollClamp> clamp;
    engine::Ref<GameConsoleJoy> joy;
    engine::Ref<ZinButtonDisplayOG> btn;
    // Shown while the player cannot steer (optional).
    engine::Ref<engine::GameObject> screenCtrlGo;
    engine::Ref<DollRewardComponent> rewardCom;
    engine::Ref<DollEggFactor> factor;

    DollMechineComponent();
    ~DollMechineComponent() override;

    bool CanCtrl() const;
    // Keeps the display; its hiding sends the claw back to Idle, then OnShowedGetReward.
    void SetComponent(DollRewardComponent* reward);
    // Claw home, display hidden, eggs restored or refilled.
    void ResetStatus();
    // The paid refill: the saved time 0 and no eggs stored, then new eggs at once.
    void FreshMechine();
    // The drop button's action.
    void Drop();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DollMechineModel* Model();
    bool ShowReward();
    void ClampEntered(DollClampState state);

    std::unique_ptr<DollMechineModel> model_;
};
