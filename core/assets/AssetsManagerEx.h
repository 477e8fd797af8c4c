#pragma once
// Loading on top of AssetsManager: a deferred load that answers on the main thread, and JSON records.
//
//   AssetsManagerEx::LoadAsync<engine::GameObject>(AssetsManager::inst(), "UI/shop",
//       [](engine::GameObject* shop, const std::any& data) { ... }, {}, true);
//   auto groups = AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(AssetsManager::inst(), "spriteGroup_data");

#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/assets/AssetsManager.h"
#include "engine/base/Log.h"

class AssetsManagerEx {
public:
    template <typename T>
    using Callback = std::function<void(AssetRef<T>, const std::any& useData)>;

    // Loads the packaged resource at path (no bundle) after this call returns and calls callBack on the main
    // thread with it, or a new instance of it with getClone; with none when there is no such resource (logged).
    template <typename T>
    static void LoadAsync(AssetsManager& mgr, std::string_view path, Callback<T> callBack, std::any useData = {},
                          bool getClone = false);

    // The text asset at path read as a JSON record of type T (members by name; absent ones keep their
    // defaults; T needs a from_json). None for a missing or empty text, and for malformed JSON (logged).
    template <typename T>
    static std::optional<T> LoadSerializableObj(AssetsManager& mgr, std::string_view path);
};

template <typename T>
void AssetsManagerEx::LoadAsync(AssetsManager&, std::string_view path, Callback<T> callBack, std::any useData,
                                bool getClone) {
    if (!callBack) {
        engine::LogError(engine::Concat("AssetsManagerEx: LoadAsync of \"", path, "\" without a callback"));
        return;
    }
    std::string p(path);
    auto deliver = [p, callBack = std::move(callBack), useData = std::move(useData), getClone](AssetRef<T> asset) {
        if (!asset) {
            engine::LogError(engine::Concat("AssetsManagerEx: nothing to load at \"", p, "\""));
            callBack(nullptr, useData);
            return;
        }
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            callBack(asset, useData);
        } else {
            callBack(getClone ? engine::Instantiate(asset) : asset, useData);
        }
    };
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        engine::Resources::Defer([p, deliver = std::move(deliver)] { deliver(engine::Resources::TryLoad<T>(p)); });
    } else {
        engine::Resources::Defer([p, deliver = std::move(deliver)] {
            engine::GameObject* root = engine::Resources::LayoutExists(p) ? engine::Resources::LoadLayout(p) : nullptr;
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                deliver(root);
            } else {
                deliver(root ? root->template GetComponent<T>() : nullptr);
            }
        });
    }
}

template <typename T>
std::optional<T> AssetsManagerEx::LoadSerializableObj(AssetsManager& mgr, std::string_view path) {
    std::string text = mgr.LoadText(path, "");
    if (text.empty()) return std::nullopt;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::LogError(engine::Concat("AssetsManagerEx: \"", path, "\" is not valid JSON"));
        return std::nullopt;
    }
    try {
        return json.get<T>();
    } catch (const nlohmann::json::exception& e) {
        engine::LogError(engine::Concat("AssetsManagerEx: \"", path, "\" does not fit its record: ", e.what()));
        return std::nullopt;
    }
}
