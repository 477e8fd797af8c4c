/*
 * Fills a machine with pooled eggs, either from its saved record or by a new refill, and answers
 * which eggs lie where. SetEggDatas is the entry: it clears the old eggs, asks DollMgr whether a
 * refill is due and takes one of the two paths, both ending in TakeEgg. Positions are local to
 * this object throughout, so saved eggs can be put back as they were. The nearest search and the
 * saved list both read eggsScene.
 */
#include "games/clawmachine/eggs/DollEggFactor.h"

#include <algorithm>
#include <cmath>

#include "core/assets/AssetsManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggComponent.h"
#include "games/clawmachine/eggs/DollEggGrid.h"
#include "games/clawmachine/eggs/DollNearestEgg.h"

namespace {
const bool kRegistered = engine::RegisterComponent<DollEggFactor>([](engine::TypeBuilder<DollEggFactor>& type) {
    type.Field("produceTime", &DollEggFactor::produceTime);
    type.Field("zone", &DollEggFactor::zone);
    type.Field("spaceX", &DollEggFactor::spaceX);
    type.Field("spaceY", &DollEggFactor::spaceY);
    type.Field("randOffset", &DollEggFactor::randOffset);
});
}  // namespace

void DollEggFactor::Awake() {
    // An empty child used only as a probe: GetNerstEgg places it in world space and reads back its
    // local position.
    engine::GameObject* null = engine::GameObject::Create("null", transform());
    null->transform()->SetLocalScale({1, 1, 1});
    nullTf = null->transform();
}

void DollEggFactor::OnDestroy() {
    CleanEggs();
}

void DollEggFactor::SetEggDatas(int mechineId) {
    state = State::None;
    ReturnEggs();
    // Drops the timer of an earlier refill, which could otherwise end the Producing state of a new
    // one too soon.
    StopAllRoutines();
    if (mechineId == 0) {
        engine::LogError("mechine ID = 0!!!");
        return;
    }
    DollMgr& mgr = DollMgr::inst();
    auto record = mgr.GetMechineSaveData(mechineId);
    if (!record) return;
    // A machine that is not due gets its saved eggs back. A due one ignores the saved eggs and is
    // filled afresh.
    if (!mgr.IsMechineDue(mechineId)) {
        loadEggs(*record);
        return;
    }
    state = State::Producing;
    if (gameObject()->activeInHierarchy()) {
        StartRoutine([this]() -> engine::Routine {
            co_await engine::WaitSeconds{produceTime};
            state = State::None;
        });
    } else {
        state = State::None;  // nothing would ever end the lock
    }
    // Raised with the old eggs gone and the new ones not yet made. The machine's refill time is
    // also still the old one, since produceEggs resets it.
    if (OnRefill) OnRefill();
    produceEggs(mechineId);
}

void DollEggFactor::produceEggs(int mechineId) {
    DollMgr& mgr = DollMgr::inst();
    const std::vector<int> ids = mgr.ProduceEggs(mgr.GetMechine(mechineId));
    // Restarts the wait even when the draw gave no eggs, so a machine with an unreadable egg list
    // is not due again at once. Only the record in memory changes here.
    mgr.ResetMechineTime(mechineId);
    const auto* area = zone.Get();
    // Without a zone the width is 0, which is handed to the grid like any other width and reported
    // below if it falls back.
    const float width = area ? area->rect().width : 0.0f;
    const DollEggGrid grid(width, spaceX, spaceY);
    if (grid.fellBack())
        engine::LogError(engine::Concat("DollEggFactor: the egg zone (", width, " wide) holds less than one column of ",
                                        spaceX, "; the eggs stack in one"));
    // A negative randOffset counts as 0; negated, it would turn the range below upside down.
    const int jitter = std::max(randOffset, 0);
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        // Both offsets are drawn even when 0 wide, so a seed gives the same eggs whatever the layout.
        const int rx = jitter > 0 ? engine::Random::Range(-jitter, jitter) : 0;
        const int ry = jitter > 0 ? engine::Random::Range(-jitter, jitter) : 0;
        const DollEggGridPoint p = grid.Position(i, rx, ry);
        TakeEgg(ids[static_cast<std::size_t>(i)], p.x, p.y, 0.0f);
    }
}

void DollEggFactor::loadEggs(const DollMechineSaveData& record) {
    if (!record.eggs) return;
    for (const DollMechineEggData& egg : *record.eggs)
        TakeEgg(egg.eggId, egg.pos.x, egg.pos.y, static_cast<float>(egg.rot));
}

// Takes an egg from the pool, places it and makes it loose. An unknown id, a missing template or a
// template without the component is logged and gives null, so one bad egg does not stop the rest
// of a refill.
DollEggComponent* DollEggFactor::TakeEgg(int eggId, float x, float y, float rot) {
    auto data = DollMgr::inst().GetEgg(eggId);
    if (!data) {
        engine::LogError(engine::Concat("DollEggFactor: egg ", eggId, " is not in table/DollEgg; skipped"));
        return nullptr;
    }
    engine::GameObject* source = AssetsManager::inst().Load<engine::GameObject>(data->path, false, nullptr);
    if (!source) {
        engine::LogError(engine::Concat("DollEggFactor: no egg template at \"", data->path, "\"; egg ", eggId, " skipped"));
        return nullptr;
    }
    const std::string key = PoolKey(eggId);
    if (!pool_) pool_ = GameObjectPoolManager::inst();
    GameObjectPoolManager* pool = pool_.Get();
    engine::GameObject* go = pool ? pool->GetGameObjectFromPool(source, key, transform()) : nullptr;
    DollEggComponent* egg = go ? go->GetComponent<DollEggComponent>() : nullptr;
    if (!egg) {
        engine::LogError(engine::Concat("DollEggFactor: the template of egg ", eggId, " has no DollEggComponent; skipped"));
        // The object is already out of the pool, so it goes back under the same key rather than
        // staying in the scene. A non-null go means that pool is set.
        if (go) pool->ReturnGameObjectPool(go, key);
        return nullptr;
    }
    usedIds_.insert(eggId);
    // The id must be set on each use, because returning the egg builds its pool key from it.
    egg->id = eggId;
    go->transform()->SetLocalPosition({x, y, 0});
    go->transform()->SetLocalEulerAngles({0, 0, rot});
    // A reused egg may still be static from its last catch. It is placed first and only then made
    // dynamic, with its speeds at zero.
    egg->ResetStatus();
    eggs.push_back(egg);
    eggsScene.push_back(egg);
    return egg;
}

DollEggComponent* DollEggFactor::GetNerstEgg(engine::Vector3 worldPos, float checkDis) {
    engine::Transform* probe = nullTf.Get();
    if (!probe) return nullptr;
    probe->SetPosition(worldPos);
    // Turns the world point into the eggs' own local space, so checkDis is compared in local units
    // and scales with this object.
    const engine::Vector3 p = probe->localPosition();
    std::vector<DollEggPoint> points;
    std::vector<DollEggComponent*> live;
    for (const auto& ref : eggsScene) {
        DollEggComponent* egg = ref.Get();
        if (!egg) continue;
        const engine::Vector3 e = egg->transform()->localPosition();
        points.push_back({e.x, e.y, e.z});
        // Grows in step with points, as the index found refers to both. Eggs already destroyed are
        // skipped, so with A, a dead entry and C in eggsScene, index 1 means C.
        live.push_back(egg);
    }
    auto found = DollNearestEgg::Find({p.x, p.y, p.z}, points, checkDis);
    return found ? live[*found] : nullptr;
}

std::vector<DollMechineEggData> DollEggFactor::GetEggDatas() const {
    std::vector<DollMechineEggData> list;
    for (const auto& ref : eggsScene) {
        const DollEggComponent* egg = ref.Get();
        if (!egg) continue;
        const engine::Vector3 p = egg->transform()->localPosition();
        DollMechineEggData data;
        data.eggId = egg->id;
        data.pos = {p.x, p.y};
        // Whole degrees toward zero, past the rounding noise of the rotation, so a restored angle saves as itself.
        const float z = egg->transform()->localEulerAngles().z;
        // An angle of 89.99997 becomes 90000 after scaling and rounding, then 90.0, and is saved
        // as 90; plain truncation would give 89 and lose a degree with each save. An angle of 45.7
        // is saved as 45.
        data.rot = static_cast<int>(std::trunc(std::round(z * 1000.0f) / 1000.0f));
        list.push_back(data);
    }
    return list;
}

void DollEggFactor::ReturnEgg(DollEggComponent* egg) {
    if (!egg) return;
    if (GameObjectPoolManager* pool = pool_.Get()) pool->ReturnGameObjectPool(egg->gameObject(), PoolKey(egg->id));
    // Once off this list the egg is neither found by GetNerstEgg nor written by GetEggDatas.
    std::erase_if(eggsScene, [egg](const engine::Ref<DollEggComponent>& e) { return e.Get() == egg; });
}

void DollEggFactor::ReturnEggs() {
    if (GameObjectPoolManager* pool = pool_.Get())
        for (const auto& ref : eggs)
            if (DollEggComponent* egg = ref.Get()) pool->ReturnGameObjectPool(egg->gameObject(), PoolKey(egg->id));
    eggs.clear();
    eggsScene.clear();
}

void DollEggFactor::CleanEggs() {
    // Goes through each egg id this object has used, not just those lying in the machine now,
    // since earlier fills may have left other kinds in the pool.
    if (GameObjectPoolManager* pool = pool_.Get())
        for (int id : usedIds_) pool->CleanAllObjs(PoolKey(id), true);
    usedIds_.clear();
    eggs.clear();
    eggsScene.clear();
}
