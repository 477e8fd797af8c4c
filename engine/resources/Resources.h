#pragma once
// Packaged content by path without extension ("table/Item", "UI/messageBox"), from the content folder.
// The same path gives the same loaded asset until it is unloaded. Each asset type has a loader that its
// module registers (textures and sprites in render, clips in audio); text assets and layouts are here.
// A missing path logs an error and gives null.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class GameObject;

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>(std::string_view path)>;
    using AllLoader = std::function<std::vector<std::shared_ptr<Asset>>(std::string_view path)>;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // content/<path>.<ext> for the first extension that names a file; empty when none does.
    static std::filesystem::path Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
    static bool ReadFile(const std::filesystem::path& file, std::string& out, bool logError = true);

    static void RegisterLoader(std::string_view assetType, Loader loader);
    // LoadAll of a type (e.g. every sprite of a sheet); without one, each file of the folder is loaded.
    static void RegisterAllLoader(std::string_view assetType, AllLoader loader);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(T::kAssetType, path, true));
    }
    // Like Load, without the error log when the path is missing (for optional content).
    template <typename T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(T::kAssetType, path, false));
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllAssets(T::kAssetType, path)) out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    // Completes on the next frame, on the main thread, with null when missing (logged).
    template <typename T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
        std::string p(path);
        Defer([p, done = std::move(done)] {
            auto asset = Load<T>(p);
            if (done) done(asset);
        });
    }

    // A layout template (see LayoutLoader): readable, not in the scene; Instantiate makes live copies.
    static GameObject* LoadLayout(std::string_view path);
    static bool LayoutExists(std::string_view path);

    // Whether the cache holds the asset of that type and path.
    static bool IsLoaded(std::string_view assetType, std::string_view path);
    // Caches an asset loaded ahead by other means (pictures decoded on worker threads) as Load would have;
    // ignored when that path is already loaded.
    static void AddLoaded(std::string_view assetType, std::string_view path, std::shared_ptr<Asset> asset);

    // Frees cached assets nobody else holds (layouts stay).
    static void UnloadUnusedAssets();
    static void UnloadLayout(std::string_view path);
    static void UnloadAll();
    // Reads from disk so far (cache misses), for tests and benchmarks.
    static int loadCount();

    // Runs deferred completions; the engine calls it once a frame.
    static void RunDeferred();
    static void Defer(std::function<void()> fn);

private:
    static std::shared_ptr<Asset> LoadAsset(std::string_view type, std::string_view path, bool logMissing);
    static std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string_view type, std::string_view path);
};

}  // namespace engine
