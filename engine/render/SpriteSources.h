#pragma once
// Where the render module's assets come from, by resource path without extension:
//   Texture      P.png or P.jpg
//   SpriteSheet  P.sheet.json with the image it names (beside it), else the picture P as one sprite
//   Sprite       the picture P as one sprite, else sprite "name" of the sheet at "dir" for P = "dir/name"
// Written once for the loaders and for decoding a layout's pictures ahead of its build, so both find the
// same files under the same paths.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SpriteSources {
public:
    // P.png or P.jpg; empty when neither is a file.
    static std::filesystem::path PictureFile(std::string_view path);

    struct Sheet {
        // P.sheet.json; empty when the sheet is the picture P alone.
        std::filesystem::path file;
        // Its text; empty when it could not be read.
        std::string json;
        bool readable = true;
        // The image the sheet file names ("common.png").
        std::string imageName;
        // The Texture path its picture loads from; empty when the sheet file cannot be read or names none.
        std::string texturePath;
    };
    // Reads the sheet file, when there is one; logError as for Resources::ReadFile.
    static Sheet SheetAt(std::string_view path, bool logError);

    // The sheets a sprite can come from, in the order its loader tries them: the picture P itself (set when
    // P names a picture), then the sheet of P's folder (set when P has one).
    struct SpriteSheets {
        std::string own;
        std::string folder;
    };
    static SpriteSheets SheetsOfSprite(std::string_view path);
};

}  // namespace engine
