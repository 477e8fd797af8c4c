#pragma once
// The single loading point for packaged content: a resource by path, else the asset of that name in a
// downloaded bundle at <data folder>/resources/<path>. Caches nothing of its own (the engine's resource
// cache and the kept bundles do).
//
//   AssetsManager::inst().Load<engine::GameObject>("UI/messageBox", true)    a live copy in the scene
//   AssetsManager::inst().Load<engine::AudioClip>("sound/0")                 the shared clip
//
// Scene types (engine::GameObject, components on a layout's root) come back as pointers: the layout
// template itself, or a new instance with getClone. Assets come back shared; they are immutable content,
// so a "new instance" of one is the asset itself.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/assets/AssetBundle.h"
#include "core/entry/SingerObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"

template <typename T>
using AssetRef = std::conditional_t<std::is_base_of_v<engine::Asset, T>, std::shared_ptr<T>, T*>;

class AssetsManager : public SingerObject<AssetsManager> {
public:
    // The resource, or none; getClone makes a new instance of a layout at the top of the scene.
    template <typename T>
    AssetRef<T> Load(std::string_view path, bool getClone = false);
    // As above, but an empty path gives none without asking, and a new instance goes under parent.
    template <typename T>
    AssetRef<T> Load(std::string_view path, bool getNew, engine::Transform* parent);
    // The text of a text asset (.json, .txt, .bytes), or defaultValue when there is none.
    std::string LoadText(std::string_view path, std::string_view defaultValue);
    // Frees loaded assets nothing holds any more.
    void GC();

private:
    template <typename T>
    AssetRef<T> LoadPackaged(std::string_view path);
    template <typename T>
    AssetRef<T> LoadAb(std::string_view path);
    template <typename T>
    static AssetRef<T> NewInstance(AssetRef<T> found, engine::Transform* parent);
    // The bundle file for path, opened on first use and kept; null when there is none.
    AssetBundle* Bundle(std::string_view path);

    std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> bundles_;
};

// ---- templates ----

template <typename T>
AssetRef<T> AssetsManager::LoadPackaged(std::string_view path) {
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        return engine::Resources::TryLoad<T>(path);
    } else {
        static_assert(std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>,
                      "AssetsManager loads assets, layouts and the components of layout roots");
        engine::GameObject* root =
            engine::Resources::LayoutExists(path) ? engine::Resources::LoadLayout(path) : nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return root;
        } else {
            return root ? root->GetComponent<T>() : nullptr;
        }
    }
}

template <typename T>
AssetRef<T> AssetsManager::LoadAb(std::string_view path) {
    AssetBundle* bundle = Bundle(path);
    if (!bundle) return nullptr;
    auto slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        return std::dynamic_pointer_cast<T>(bundle->LoadAsset(T::kAssetType, name));
    } else {
        engine::GameObject* root = bundle->LoadLayout(name);
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return root;
        } else {
            return root ? root->GetComponent<T>() : nullptr;
        }
    }
}

template <typename T>
AssetRef<T> AssetsManager::NewInstance(AssetRef<T> found, engine::Transform* parent) {
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        return found;
    } else {
        return found ? engine::Instantiate(found, parent) : nullptr;
    }
}

template <typename T>
AssetRef<T> AssetsManager::Load(std::string_view path, bool getClone) {
    AssetRef<T> found = LoadPackaged<T>(path);
    if (!found) found = LoadAb<T>(path);
    if (!found || !getClone) return found;
    return NewInstance<T>(found, nullptr);
}

template <typename T>
AssetRef<T> AssetsManager::Load(std::string_view path, bool getNew, engine::Transform* parent) {
    if (path.empty()) return nullptr;
    AssetRef<T> found = LoadPackaged<T>(path);
    if (!found) found = LoadAb<T>(path);
    if (!found || !getNew) return found;
    return NewInstance<T>(found, parent);
}
