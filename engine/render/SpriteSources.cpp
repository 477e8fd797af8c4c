#include "engine/render/SpriteSources.h"

#include "engine/render/SpriteSheet.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::string_view Parent(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

}  // namespace

std::filesystem::path SpriteSources::PictureFile(std::string_view path) {
    return Resources::Locate(path, {".png", ".jpg"});
}

SpriteSources::Sheet SpriteSources::SheetAt(std::string_view path, bool logError) {
    Sheet sheet;
    sheet.file = Resources::Locate(path, {".sheet.json"});
    if (sheet.file.empty()) {
        sheet.texturePath = std::string(path);
        return sheet;
    }
    sheet.readable = Resources::ReadFile(sheet.file, sheet.json, logError);
    if (!sheet.readable) return sheet;
    sheet.imageName = SpriteSheet::TextureFileOf(sheet.json);
    if (sheet.imageName.empty()) return sheet;
    std::string stem = std::filesystem::path(sheet.imageName).replace_extension().string();
    std::string_view parent = Parent(path);
    sheet.texturePath = parent.empty() ? stem : std::string(parent) + "/" + stem;
    return sheet;
}

SpriteSources::SpriteSheets SpriteSources::SheetsOfSprite(std::string_view path) {
    SpriteSheets sheets;
    if (!PictureFile(path).empty()) sheets.own = std::string(path);
    sheets.folder = std::string(Parent(path));
    return sheets;
}

}  // namespace engine
