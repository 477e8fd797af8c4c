#pragma once
// A downloaded asset bundle: one file in the persistent data folder holding named assets, read whole when
// opened. The file is CBOR (nlohmann-json's binary form) of an object that maps asset names to entries:
//   { "shop":  { "layout": { ...a layout as in LayoutLoader... } },
//     "notes": { "text": "..." },
//     "icon":  { "image": <PNG or JPEG bytes> },      as a Texture, or a Sprite of the whole picture
//     "ding":  { "sound": <OGG or WAV bytes> } }
// Assets are decoded on first load and kept with the bundle.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/resources/Asset.h"

namespace engine {
class GameObject;
class Texture;
class Sprite;
class AudioClip;
}  // namespace engine

class AssetBundle {
public:
    // Null when there is no such file; null (logged) when it cannot be read or is not a bundle.
    static std::unique_ptr<AssetBundle> Open(const std::filesystem::path& file);
    ~AssetBundle();

    // A layout template owned by the bundle, like Resources::LoadLayout's.
    engine::GameObject* LoadLayout(std::string_view name);
    // An asset of a type by its kAssetType (TextAsset, Texture, Sprite, AudioClip); null when the bundle has
    // none of that name and kind.
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view assetType, std::string_view name);
    bool Contains(std::string_view name) const;

private:
    std::shared_ptr<engine::TextAsset> LoadText(std::string_view name);
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view name);
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view name);
    std::shared_ptr<engine::AudioClip> LoadClip(std::string_view name);
    AssetBundle(std::filesystem::path file, nlohmann::json entries);
    // The entry's member of that kind, or null.
    const nlohmann::json* Member(std::string_view name, const char* kind) const;
    std::shared_ptr<engine::Asset> Cached(std::string_view kind, std::string_view name) const;
    void Keep(std::string_view kind, std::string_view name, std::shared_ptr<engine::Asset> asset);

    std::filesystem::path file_;
    nlohmann::json entries_;
    std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> assets_;
    std::map<std::string, std::unique_ptr<engine::GameObject>, std::less<>> layouts_;
};
