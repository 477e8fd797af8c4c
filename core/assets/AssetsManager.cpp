/*
 * Opens bundles on demand and keeps them by full file path, next to a text loader with a fallback
 * value and a call that frees unused assets.
 */
#include "core/assets/AssetsManager.h"

#include "engine/storage/DataFolder.h"

namespace {

// Bundle paths come from code and tables, but stay inside the data folder all the same.
bool InsideFolder(std::string_view path) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    return !path.empty() && relative.is_relative() && !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string AssetsManager::LoadText(std::string_view path, std::string_view defaultValue) {
    auto asset = Load<engine::TextAsset>(path, false);
    return asset ? asset->text : std::string(defaultValue);
}

void AssetsManager::GC() {
    engine::Resources::UnloadUnusedAssets();
}

AssetBundle* AssetsManager::Bundle(std::string_view path) {
    if (!InsideFolder(path)) return nullptr;
    std::filesystem::path file = engine::DataFolder::Get() / "resources" / std::string(path);
    std::string key = file.string();
    if (auto it = bundles_.find(key); it != bundles_.end()) return it->second.get();
    auto bundle = AssetBundle::Open(file);
    // A failure is not stored, so a bundle that arrives later is found by the next call.
    if (!bundle) return nullptr;
    AssetBundle* raw = bundle.get();
    bundles_.emplace(std::move(key), std::move(bundle));
    return raw;
}
