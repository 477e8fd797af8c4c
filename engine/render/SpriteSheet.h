#pragma once
// A sprite sheet: one image cut into named sprites by a JSON sheet (P.png + P.sheet.json):
//   { "texture": "common.png", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "star", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t] } ] }
// rect is in pixels with the origin at the image's bottom-left; pivot defaults to the centre, border to 0,
// pixelsPerUnit to 100. Sprites keep the order of the array. An image without a sheet is one sprite named
// after its file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Sprite;
class Texture;

class SpriteSheet : public Asset {
public:
    static constexpr std::string_view kAssetType = "SpriteSheet";

    // Null, with the reason in *error, for JSON that is not a sheet. Rows with errors (no name, a bad rect)
    // are skipped with a warning.
    static std::shared_ptr<SpriteSheet> Parse(std::string_view json, std::shared_ptr<Texture> texture,
                                              std::string* error = nullptr);
    // The texture's "texture" member, the image file the sheet names (relative to the sheet's folder).
    static std::string TextureFileOf(std::string_view json);
    // One sprite covering the whole texture.
    static std::shared_ptr<SpriteSheet> Whole(std::shared_ptr<Texture> texture, std::string name);
    // From files: base + ".sheet.json" with the image it names, else base + ".png" or ".jpg" as one sprite.
    static std::shared_ptr<SpriteSheet> LoadFiles(const std::string& base, std::string* error = nullptr);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    // The first sprite of that name, or null.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
