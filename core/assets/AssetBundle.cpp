/*
 * Reads a bundle file whole into a JSON tree and turns its entries into engine objects on demand.
 * LoadAsset picks a loader by asset type, and the loaders share one path: look in the cache, fetch
 * the entry's member, decode it, and store the result with Keep. Layouts have a map of their own
 * because the bundle alone owns them and hands out plain pointers. Failed loads are not
 * remembered, so asking again repeats the attempt.
 */
#include "core/assets/AssetBundle.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/GameObject.h"

using engine::Concat;

namespace {

// The kind is part of the key because one picture can be cached both as a Texture and as a Sprite.
// With the name alone, the second lookup would find the wrong type and cast it.
std::string Key(std::string_view kind, std::string_view name) {
    std::string key(kind);
    key += ':';
    key += name;
    return key;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code argument, a failing file system query counts as no file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::LogError(Concat("AssetBundle: cannot read ", file.string()));
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first flag demands that the whole input is consumed, so trailing bytes make it invalid.
    // The second turns a parse error into a discarded value instead of an exception, which the
    // next line tests.
    nlohmann::json entries = nlohmann::json::from_cbor(bytes, true, false);
    if (entries.is_discarded() || !entries.is_object()) {
        engine::LogError(Concat("AssetBundle: ", file.string(), " is not a bundle"));
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<AssetBundle>(new AssetBundle(file, std::move(entries)));
}

AssetBundle::AssetBundle(std::filesystem::path file, nlohmann::json entries)
    : file_(std::move(file)), entries_(std::move(entries)) {}

// Defined here because destroying the layouts needs the complete GameObject type, which the header
// only declares.
AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view name) const {
    return entries_.contains(name);
}

// Gives null alike for an unknown name, an entry that is not an object and a missing kind. The
// pointer leads into entries_, which is not changed after construction, so it holds as long as the
// bundle does.
const nlohmann::json* AssetBundle::Member(std::string_view name, const char* kind) const {
    auto entry = entries_.find(name);
    if (entry == entries_.end() || !entry->is_object()) return nullptr;
    auto member = entry->find(kind);
    return member == entry->end() ? nullptr : &*member;
}

std::shared_ptr<engine::Asset> AssetBundle::Cached(std::string_view kind, std::string_view name) const {
    auto it = assets_.find(Key(kind, name));
    return it == assets_.end() ? nullptr : it->second;
}

// Stamps the asset with the bundle's file as its path, and names it only if decoding left it
// without a name. The loaders check Cached first, since emplace would not replace an entry already
// there.
void AssetBundle::Keep(std::string_view kind, std::string_view name, std::shared_ptr<engine::Asset> asset) {
    asset->SetPath(file_.string());
    if (asset->name().empty()) asset->SetName(std::string(name));
    assets_.emplace(Key(kind, name), std::move(asset));
}

// Repeated calls return the same template. It belongs to the bundle, so the pointer must not be
// deleted or used after the bundle is destroyed.
engine::GameObject* AssetBundle::LoadLayout(std::string_view name) {
    if (auto it = layouts_.find(name); it != layouts_.end()) return it->second.get();
    const nlohmann::json* layout = Member(name, "layout");
    if (!layout) return nullptr;
    auto root = engine::LayoutLoader::FromJson(*layout, Concat(file_.string(), ":", name));
    if (!root) return nullptr;
    // Taken before the move below, which leaves root empty.
    engine::GameObject* raw = root.get();
    layouts_.emplace(std::string(name), std::move(root));
    return raw;
}

// The type must match exactly; an unlisted one gives null without a log entry.
std::shared_ptr<engine::Asset> AssetBundle::LoadAsset(std::string_view assetType, std::string_view name) {
    if (assetType == engine::TextAsset::kAssetType) return LoadText(name);
    if (assetType == engine::Texture::kAssetType) return LoadTexture(name);
    if (assetType == engine::Sprite::kAssetType) return LoadSprite(name);
    if (assetType == engine::AudioClip::kAssetType) return LoadClip(name);
    return nullptr;
}

std::shared_ptr<engine::TextAsset> AssetBundle::LoadText(std::string_view name) {
    // The static cast holds because only this loader stores assets under the text kind; the other
    // loaders rely on the same rule.
    if (auto hit = Cached(engine::TextAsset::kAssetType, name)) return std::static_pointer_cast<engine::TextAsset>(hit);
    const nlohmann::json* text = Member(name, "text");
    if (!text || !text->is_string()) return nullptr;
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = text->get<std::string>();
    Keep(engine::TextAsset::kAssetType, name, asset);
    return asset;
}

std::shared_ptr<engine::Texture> AssetBundle::LoadTexture(std::string_view name) {
    if (auto hit = Cached(engine::Texture::kAssetType, name)) return std::static_pointer_cast<engine::Texture>(hit);
    const nlohmann::json* image = Member(name, "image");
    // The picture must be a CBOR byte string. Text, such as base64, is treated as if there were no
    // picture.
    if (!image || !image->is_binary()) return nullptr;
    std::string error;
    auto texture = engine::Texture::Decode(image->get_binary(), &error);
    if (!texture) {
        engine::LogError(Concat("AssetBundle: ", file_.string(), ": picture \"", name, "\": ", error));
        return nullptr;
    }
    Keep(engine::Texture::kAssetType, name, texture);
    return texture;
}

std::shared_ptr<engine::Sprite> AssetBundle::LoadSprite(std::string_view name) {
    if (auto hit = Cached(engine::Sprite::kAssetType, name)) return std::static_pointer_cast<engine::Sprite>(hit);
    // Going through LoadTexture means a picture wanted as both Texture and Sprite is decoded once,
    // with the sprite using the cached texture.
    auto texture = LoadTexture(name);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(texture);
    if (!sprite) return nullptr;
    Keep(engine::Sprite::kAssetType, name, sprite);
    return sprite;
}

std::shared_ptr<engine::AudioClip> AssetBundle::LoadClip(std::string_view name) {
    if (auto hit = Cached(engine::AudioClip::kAssetType, name)) return std::static_pointer_cast<engine::AudioClip>(hit);
    const nlohmann::json* sound = Member(name, "sound");
    if (!sound || !sound->is_binary()) return nullptr;
    const auto& bytes = sound->get_binary();
    // The JSON library's binary type is a container of its own, so the bytes are copied into the
    // plain vector passed to the clip.
    auto clip = engine::AudioClip::FromBytes(std::string(name), std::vector<unsigned char>(bytes.begin(), bytes.end()));
    if (!clip) return nullptr;
    Keep(engine::AudioClip::kAssetType, name, clip);
    return clip;
}
