/*
 * Lends explosion effects from per-number pools and takes them back. GetBown loads the template,
 * draws a copy from the pool, places it and stamps its number, from which ReturnPool later
 * rebuilds the pool key. The list of numbers used lets ReturnEffectsToPool empty every pool
 * without tracking single effects.
 */
#include "core/gameplay/BownManager.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/utils/UtilsGameObject.h"
#include "engine/base/Log.h"

namespace {
std::string PoolKey(int id) {
    return "bown" + std::to_string(id);
}
}  // namespace

void BownManager::Init(engine::Transform* newParent, int depth) {
    parent = newParent;
    effDepth = depth;
}

engine::GameObject* BownManager::GetSource(int id) const {
    return AssetsManager::inst().Load<engine::GameObject>(path + std::to_string(id));
}

engine::GameObject* BownManager::GetBown(int id, engine::Vector3 position, bool isLocal) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    engine::GameObject* source = GetSource(id);
    // For id 2 the template is "Bowns/bown2" and the pool key "bown2".
    engine::GameObject* effect =
        source ? GameObjectPoolManager::inst()->GetGameObjectFromPool(source, PoolKey(id), nullptr) : nullptr;
    if (!effect) {
        engine::LogError("没有对应ID的爆炸效果");
        return nullptr;
    }
    // The parent may have been destroyed since Init; the effect then gets no parent.
    engine::Transform* under = parent.Get();
    UtilsGameObject::SetParent(effect, under ? under->gameObject() : nullptr, true, false);
    UtilsGameObject::SetPosition(effect, position, isLocal);
    if (auto* bown = effect->GetComponent<BownEffect>()) {
        // Stamped at each hand-out, as the template's own value may differ and ReturnPool would
        // then use another pool's key.
        bown->id = id;
    } else {
        engine::LogError(engine::Concat("BownManager: effect ", path, id, " has no BownEffect"));
    }
    return effect;
}

void BownManager::ReturnPool(BownEffect* effect) {
    if (!effect || effect->destroyed()) return;
    GameObjectPoolManager::inst()->ReturnGameObjectPool(effect->gameObject(), PoolKey(effect->id));
}

void BownManager::ReturnEffectsToPool() {
    for (int id : ids) GameObjectPoolManager::inst()->ReturnAllObjes(PoolKey(id));
}
