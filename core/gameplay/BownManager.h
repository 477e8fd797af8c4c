#pragma once
// Pooled explosion effects by number: the template "Bowns/bown" + number, pooled under "bown" + number.
//
//   BownManager::inst().Init(effectsLayer, 0);
//   engine::GameObject* boom = BownManager::inst().GetBown(2, where, false);

#include <string>
#include <vector>

#include "core/gameplay/BownEffect.h"
#include "core/entry/SingerObject.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"

class BownManager : public SingerObject<BownManager> {
public:
    std::string path = "Bowns/bown";
    // Every effect number handed out, each once, in first-use order.
    std::vector<int> ids;
    // Where new effects go.
    engine::Ref<engine::Transform> parent;
    // Handed to the effects; nothing reads it.
    int effDepth = 0;

    // Must come before the first GetBown.
    void Init(engine::Transform* parent, int effDepth);
    // An effect of that number placed at position (local or world), or none (logged) when there is none.
    engine::GameObject* GetBown(int id, engine::Vector3 position, bool isLocal);
    // The template, or none.
    engine::GameObject* GetSource(int id) const;
    void ReturnPool(BownEffect* effect);
    // Every effect handed out goes back to its pool.
    void ReturnEffectsToPool();
};
