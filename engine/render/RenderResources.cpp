// Loaders of the render module's assets, by resource path without extension (where each comes from: see
// SpriteSources). Font P is P.ttf, .otf or .ttc, followed by the default chain for what it lacks.
// LoadAll<Sprite>(P) gives every sprite of the sheet P, in sheet order.

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSources.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::string_view LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Asset> LoadTexture(std::string_view path) {
    auto file = SpriteSources::PictureFile(path);
    if (file.empty()) return nullptr;
    std::string error;
    auto texture = Texture::LoadFile(file.string(), &error);
    if (!texture) LogError(Concat("Resources: cannot decode ", file.string(), ": ", error));
    return texture;
}

std::shared_ptr<Asset> LoadSheet(std::string_view path) {
    auto source = SpriteSources::SheetAt(path, true);
    if (source.file.empty()) {
        auto texture = Resources::TryLoad<Texture>(source.texturePath);
        return texture ? SpriteSheet::Whole(texture, std::string(LastSegment(path))) : nullptr;
    }
    if (!source.readable) return nullptr;
    auto texture = source.texturePath.empty() ? nullptr : Resources::TryLoad<Texture>(source.texturePath);
    if (!texture) {
        LogError(Concat("Resources: sheet \"", path, "\" names the missing image \"", source.imageName, "\""));
        return nullptr;
    }
    std::string error;
    auto sheet = SpriteSheet::Parse(source.json, texture, &error);
    if (!sheet) LogError(Concat("Resources: sheet \"", path, "\": ", error));
    return sheet;
}

std::shared_ptr<Asset> LoadSprite(std::string_view path) {
    // A picture of its own (without a sheet naming its parts) is one sprite; else a sprite of a sheet.
    auto sheets = SpriteSources::SheetsOfSprite(path);
    if (!sheets.own.empty()) {
        if (auto sheet = Resources::TryLoad<SpriteSheet>(sheets.own); sheet && !sheet->sprites().empty())
            return sheet->sprites().front();
    }
    if (sheets.folder.empty()) return nullptr;
    auto sheet = Resources::TryLoad<SpriteSheet>(sheets.folder);
    return sheet ? sheet->Find(LastSegment(path)) : nullptr;
}

std::vector<std::shared_ptr<Asset>> LoadAllSprites(std::string_view path) {
    std::vector<std::shared_ptr<Asset>> out;
    if (auto sheet = Resources::TryLoad<SpriteSheet>(path)) {
        for (const auto& sprite : sheet->sprites()) out.push_back(sprite);
        return out;
    }
    // A folder of pictures: one sprite each, by file name.
    std::error_code ec;
    auto dir = Resources::root() / std::string(path);
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg")) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        if (auto sprite = Resources::TryLoad<Sprite>(std::string(path) + "/" + name)) out.push_back(sprite);
    return out;
}

std::shared_ptr<Asset> LoadFont(std::string_view path) {
    auto file = Resources::Locate(path, {".ttf", ".otf", ".ttc"});
    if (file.empty()) return nullptr;
    std::vector<std::string> chain{file.string()};
    for (auto& fallback : Font::DefaultChain()) chain.push_back(fallback);
    return Font::Create(std::string(LastSegment(path)), chain);
}

const bool kRegistered = [] {
    Resources::RegisterLoader(Texture::kAssetType, LoadTexture);
    Resources::RegisterLoader(SpriteSheet::kAssetType, LoadSheet);
    Resources::RegisterLoader(Sprite::kAssetType, LoadSprite);
    Resources::RegisterAllLoader(Sprite::kAssetType, LoadAllSprites);
    Resources::RegisterLoader(Font::kAssetType, LoadFont);
    LayoutLoader::SetPrefetch(PicturePrefetch::Run);
    return true;
}();

}  // namespace
}  // namespace engine
