/*
 * Drives one claw machine from the scene. Model() builds the rule object around the claw's own
 * model on first use and hooks up the lever lock, the cover and the reward show; Awake wires the
 * inputs to it. Each frame Update syncs the track, steps the model and applies the motion, in that
 * order. Hiding the reward display sends the claw back to Idle through the handler set in
 * SetComponent.
 */
#include "games/clawmachine/claw/DollMechineComponent.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "games/clawmachine/claw/DollClamp.h"
#include "games/clawmachine/claw/DollMechineModel.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggComponent.h"
#include "games/clawmachine/eggs/DollEggFactor.h"
#include "games/clawmachine/reward/DollRewardComponent.h"
#include "hub/controls/GameConsoleJoy.h"
#include "hub/controls/ZinButtonDisplayOG.h"

namespace {
const bool kRegistered =
    engine::RegisterComponent<DollMechineComponent>([](engine::TypeBuilder<DollMechineComponent>& type) {
        type.Field("mechineId", &DollMechineComponent::mechineId);
        type.Field("clamp", &DollMechineComponent::clamp);
        type.Field("joy", &DollMechineComponent::joy);
        type.Field("btn", &DollMechineComponent::btn);
        type.Field("screenCtrlGo", &DollMechineComponent::screenCtrlGo);
        type.Field("factor", &DollMechineComponent::factor);
    });
}  // namespace

// Both are defined here because the header only declares DollMechineModel, and unique_ptr needs
// the full type to delete it.
DollMechineComponent::DollMechineComponent() = default;
DollMechineComponent::~DollMechineComponent() = default;

// Built on first need, so ResetStatus works whether or not Awake has run. The result is null
// without a claw.
DollMechineModel* DollMechineComponent::Model() {
    if (model_) return model_.get();
    // Keeps a late lever or refill callback from building a new model after OnDestroy has dropped
    // the old one.
    if (destroyed()) return nullptr;
    DollClamp* claw = clamp.Get();
    if (!claw) return nullptr;
    model_ = std::make_unique<DollMechineModel>(claw->model);
    model_->OnScreenCtrl = [this](bool blocked) {
        if (engine::GameObject* cover = screenCtrlGo.Get()) cover->SetActive(blocked);
    };
    model_->OnLeverEnabled = [this](bool enabled) {
        if (GameConsoleJoy* lever = joy.Get()) lever->SetCanDrag(enabled);
    };
    model_->OnShowReward = [this](int) { return ShowReward(); };
    model_->OnEnterState = [this](DollClampState state) { ClampEntered(state); };
    // Copied once: a factor assigned, or a produceTime changed, after the model is built is not
    // picked up here.
    if (DollEggFactor* eggs = factor.Get()) model_->produceTime = eggs->produceTime;
    return model_.get();
}

void DollMechineComponent::Awake() {
    if (!clamp) engine::LogError("DollMechineComponent: no claw; the machine cannot play");
    Model();
    if (GameConsoleJoy* lever = joy.Get()) {
        lever->OnMove = [this](engine::Vector2 offset) {
            // CanCtrl is false while there is no model, so model_ can be used directly after it.
            if (CanCtrl()) model_->LeverMove(offset.x);
        };
        // Not gated by CanCtrl, so letting go of the lever reaches the model even while steering
        // is locked.
        lever->OnStop = [this] {
            if (DollMechineModel* m = Model()) m->LeverStop();
        };
        // Copies the function just assigned, so this line has to stay after it.
        lever->OnUp = lever->OnStop;
    }
    if (ZinButtonDisplayOG* button = btn.Get()) button->OnClick = [this](engine::GameObject*) { Drop(); };
    if (DollClamp* claw = clamp.Get()) {
        // The refs are read at each grab and not captured, so a spawner or claw gone by then
        // simply means no egg.
        claw->CheckCatchTarget = [this](engine::Transform* point) -> DollEggComponent* {
            DollEggFactor* eggs = factor.Get();
            DollClamp* c = clamp.Get();
            if (!eggs || !point || !c) return nullptr;
            return eggs->GetNerstEgg(point->position(), c->checkDistance);
        };
    }
    if (DollEggFactor* eggs = factor.Get()) {
        eggs->OnRefill = [this] {
            if (DollMechineModel* m = Model()) m->StartRefillLock();
        };
    }
}

void DollMechineComponent::OnDestroy() {
    // While the claw is still alive: the model hands the claw's callback back.
    model_.reset();
}

bool DollMechineComponent::CanCtrl() const {
    // Looks at model_ without building it, so the answer is no until Model() has succeeded once. A
    // machine without a spawner depends on the model alone.
    if (!model_ || !model_->CanCtrl()) return false;
    const DollEggFactor* eggs = factor.Get();
    return !eggs || eggs->state != DollEggFactor::State::Producing;
}

void DollMechineComponent::Drop() {
    if (!CanCtrl()) return;
    model_->Drop();
}

void DollMechineComponent::SetComponent(DollRewardComponent* reward) {
    rewardCom = reward;
    if (!reward) return;
    // The display may outlive the machine, so its handler holds a Ref and does nothing once the
    // machine is gone.
    engine::Ref<DollMechineComponent> self(this);
    reward->OnHide = [self] {
        DollMechineComponent* machine = self.Get();
        if (!machine) return;
        // The claw is sent to Idle before the callback runs, so a listener that starts the next
        // round does not find it in ShowReward.
        if (DollClamp* claw = machine->clamp.Get()) claw->CatchRewardEnd();
        if (machine->OnShowedGetReward) machine->OnShowedGetReward();
    };
}

void DollMechineComponent::ResetStatus() {
    // Called for its effect: the machine's hooks should be in place before the claw's reset raises
    // its Idle entry.
    Model();
    if (DollClamp* claw = clamp.Get()) claw->ResetStatus();
    if (DollRewardComponent* reward = rewardCom.Get()) reward->Hide();
    if (DollEggFactor* eggs = factor.Get()) eggs->SetEggDatas(mechineId);
}

void DollMechineComponent::FreshMechine() {
    DollMgr& mgr = DollMgr::inst();
    auto record = mgr.GetMechineSaveData(mechineId);
    if (!record) return;
    // SetEggDatas below is given only the machine's id, so the emptied save is written before it
    // is called. Without a save record nothing is changed.
    record->prevTime = 0;
    mgr.SaveMechine(mechineId, {});
    mgr.StartMechineClock(mechineId);
    if (DollEggFactor* eggs = factor.Get()) eggs->SetEggDatas(mechineId);
}

void DollMechineComponent::Update() {
    DollMechineModel* m = Model();
    DollClamp* claw = clamp.Get();
    if (!m || !claw) return;
    // Synced before the step, so a marker or speed changed in the scene counts from this frame on.
    claw->SyncTrack();
    m->Update(engine::Time::deltaTime());
    claw->ApplyMotion();
}

bool DollMechineComponent::ShowReward() {
    DollClamp* claw = clamp.Get();
    // Read at the start, since the claw lets go of this ref on the next state entry after the
    // model has dropped the egg.
    DollEggComponent* egg = claw ? claw->catchedEgg.Get() : nullptr;
    if (DollEggFactor* eggs = factor.Get()) {
        if (egg) eggs->ReturnEgg(egg);
    }
    bool shown = false;
    if (DollRewardComponent* reward = rewardCom.Get()) {
        shown = reward->ShowReward(egg);
    } else {
        engine::LogError("DollMechineComponent: no reward display; the egg is lost");
    }
    // Saved after ReturnEgg, so the list no longer holds the won egg, and saved whether or not the
    // display could show it.
    if (DollEggFactor* eggs = factor.Get()) DollMgr::inst().SaveMechine(mechineId, eggs->GetEggDatas());
    // Goes back to the model through OnShowReward; a missing display also gives false.
    return shown;
}

void DollMechineComponent::ClampEntered(DollClampState state) {
    if (OnEnterState) OnEnterState(state);
}
