/*
 * Loads the models once and hands them out by index; GetCp answers null outside the list.
 */
#include "games/puzzle/dots/LinkPointManager.h"

#include "core/assets/AssetsManagerEx.h"
#include "engine/base/Log.h"

void LinkPointManager::Init() {
    if (isInit) return;
    // Set before loading, so a failed load is not tried again.
    isInit = true;
    lk_lvs.clear();
    if (auto models = AssetsManagerEx::LoadSerializableObj<LinkPointModels>(AssetsManager::inst(), path))
        lk_lvs = std::move(models->models);
    if (lk_lvs.empty()) engine::LogError("LinkPointManager: no models in \"" + path + "\"");
}

const LinkPoints* LinkPointManager::GetCp(int index) const {
    if (index < 0 || index >= GameCount()) return nullptr;
    return &lk_lvs[static_cast<std::size_t>(index)];
}

int LinkPointManager::GetNextCpIndex(int index) const {
    return index + 1 >= GameCount() ? 0 : index + 1;
}

// With 10 models, 0 goes to 9. With none the result is -1, which GetCp turns into null.
int LinkPointManager::GetPrevCpIndex(int index) const {
    return index <= 0 ? GameCount() - 1 : index - 1;
}
