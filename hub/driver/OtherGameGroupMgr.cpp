/*
 * Borrows a SpriteGroupMgr from the pool, keeps its group keys, and deals the names of whichever
 * key ResetGroup last stored in cur_group.
 */
#include "hub/driver/OtherGameGroupMgr.h"

#include "core/pools/ObjectPoolManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

void OtherGameGroupMgr::OnShow() {
    if (!spGroupMgr) spGroupMgr = ObjectPoolManager::inst().GetFromPool<SpriteGroupMgr>();
    spGroupMgr->Init(kGroupFile);
    spGroupMgr->ResetCopy(false);
    groups = spGroupMgr->GetAllKeys();
}

void OtherGameGroupMgr::ResetGroup() {
    if (groups.empty()) {
        engine::LogError("OtherGameGroupMgr: no picture groups to choose from (OnShow first)");
        return;
    }
    // The upper bound has to be exclusive here: with 4 groups the index must stay within 0 to 3.
    cur_group = groups[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
}

std::vector<std::string> OtherGameGroupMgr::ResetCopy() {
    if (!spGroupMgr) {
        engine::LogError("OtherGameGroupMgr: ResetCopy before OnShow");
        return {};
    }
    std::vector<std::string> dealt;
    // The names are copied out before the reshuffle below replaces the working copy. A null group
    // gives an empty deal.
    if (const auto* copy = spGroupMgr->GetGroup(cur_group)) dealt = *copy;
    const std::vector<std::string> keys = {cur_group};
    spGroupMgr->ResetCopy(true, &keys);
    return dealt;
}

void OtherGameGroupMgr::OnDestroy() {
    if (spGroupMgr) ObjectPoolManager::inst().ReturnPool(spGroupMgr);
    // Forgetting the manager makes the next OnShow borrow again and ResetCopy refuse until then.
    spGroupMgr.reset();
}
