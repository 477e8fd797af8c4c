#pragma once
// Fills a machine with eggs, restores and saves them, and finds the egg nearest to the claw's grab point. Eggs
// are pooled objects under "DollEggFactor_EGG_" + egg id, children of this spawner, whose local space is the
// space of every egg position (saved, produced and compared).
//
// SetEggDatas(machine): restores the saved eggs while the machine's refill is not due; once it is, a refill
// replaces them with fresh ones (DollMgr::ProduceEggs, on the grid of DollEggGrid) and the spawner is
// Producing for produceTime seconds, in which nothing may steer the claw.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "games/clawmachine/rules/DollMechineSaveData.h"

namespace engine {
class RectTransform;
}
class DollEggComponent;
class GameObjectPoolManager;

class DollEggFactor : public engine::Component {
    ENGINE_COMPONENT(DollEggFactor)

public:
    enum class State { None = 0, Producing = 1 };

    static constexpr std::string_view EggPoolKey = "DollEggFactor_EGG_";

    State state = State::None;
    float produceTime = 2.0f;
    // Every egg handed out since the last clear, and the ones still lying in the machine.
    std::vector<engine::Ref<DollEggComponent>> eggs;
    std::vector<engine::Ref<DollEggComponent>> eggsScene;
    // The egg area; its width sets the grid.
    engine::Ref<engine::RectTransform> zone;
    // A unit-scale child "null" that turns world points into this spawner's space.
    engine::Ref<engine::Transform> nullTf;
    int spaceX = 170;
    int spaceY = 200;
    int randOffset = 30;
    // A refill started (the machine locks its controls for produceTime).
    std::function<void()> OnRefill;

    void SetEggDatas(int mechineId);
    // The nearest egg within checkDis of a world point, by 3D distance in this space; the earlier of equals.
    DollEggComponent* GetNerstEgg(engine::Vector3 worldPos, float checkDis);
    // One record per egg lying in the machine, in list order.
    std::vector<DollMechineEggData> GetEggDatas() const;
    // Back to its pool, and out of the machine (it stays in `eggs`).
    void ReturnEgg(DollEggComponent* egg);
    void ReturnEggs();
    // Destroys every pooled egg this spawner handed out.
    void CleanEggs();

    static std::string PoolKey(int eggId) { return std::string(EggPoolKey) + std::to_string(eggId); }

    void Awake() override;
    void OnDestroy() override;

private:
    void produceEggs(int mechineId);
    void loadEggs(const DollMechineSaveData& record);
    // A pooled egg of that id at a local placement, loose and in both lists; null when none could be made.
    DollEggComponent* TakeEgg(int eggId, float x, float y, float rot);

    std::set<int> usedIds_;
    // The pool the eggs came from; not looked up again when this spawner goes (the scene may be ending).
    engine::Ref<GameObjectPoolManager> pool_;
};
