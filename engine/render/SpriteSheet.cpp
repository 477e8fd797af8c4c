/*
 * Loads a set of named sprites that share one texture. LoadFiles looks for a JSON sheet beside the
 * base path, gets the image name with TextureFileOf, loads that image and hands both to Parse;
 * with no sheet it falls back to a plain image wrapped by Whole. Failures come back as null with a
 * reason in the optional error string, while a single bad sprite row only logs a warning.
 */
#include "engine/render/SpriteSheet.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads [a, b, ...] of exactly n numbers.
bool Numbers(const Json& value, std::size_t n, float* out) {
    // On failure out may already hold the numbers before the bad one, so callers must not use it
    // then.
    if (!value.is_array() || value.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// False only when the file cannot be opened; binary mode keeps the bytes as they are.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Parse(std::string_view json, std::shared_ptr<Texture> texture,
                                                std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<SpriteSheet> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!texture) return fail("no texture");
    // The false turns exceptions off: bad text yields a discarded value, tested next.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array())
        return fail("no \"sprites\" array");
    float pixelsPerUnit = 100.0f;
    if (root.contains("pixelsPerUnit")) {
        if (!root["pixelsPerUnit"].is_number() || root["pixelsPerUnit"].get<float>() <= 0.0f)
            return fail("\"pixelsPerUnit\" is not a positive number");
        pixelsPerUnit = root["pixelsPerUnit"].get<float>();
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->texture_ = texture;
    int index = 0;
    for (const auto& row : root["sprites"]) {
        // Defaults for rows that leave out pivot or border: centred, and no slicing.
        float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        // The order of the tests matters: row is const, and reading a missing key of a const JSON
        // object is undefined, so contains comes before each lookup.
        bool ok = row.is_object() && row.contains("name") && row["name"].is_string() && row.contains("rect") &&
                  Numbers(row["rect"], 4, rect) && rect[2] > 0 && rect[3] > 0;
        if (ok && row.contains("pivot")) ok = Numbers(row["pivot"], 2, pivot);
        if (ok && row.contains("border")) ok = Numbers(row["border"], 4, border);
        if (!ok) {
            LogWarning(Concat("SpriteSheet: sprite ", index, " of ", texture->name(), " is malformed, skipped"));
            // Skipped rows count too, so the number in a warning is the row's place in the array:
            // with row 1 bad, rows 0 and 2 load and the warning says 1.
            ++index;
            continue;
        }
        // Cannot be null, as the texture was checked above. The border numbers are left, bottom,
        // right, top.
        auto sprite = Sprite::Create(texture, {rect[0], rect[1], rect[2], rect[3]}, {pivot[0], pivot[1]},
                                     pixelsPerUnit, {border[0], border[1], border[2], border[3]});
        sprite->SetName(row["name"].get<std::string>());
        sheet->sprites_.push_back(std::move(sprite));
        ++index;
    }
    return sheet;
}

std::string SpriteSheet::TextureFileOf(std::string_view json) {
    Json root = Json::parse(json, nullptr, false);
    // A discarded parse is not an object, so bad JSON also ends as an empty name.
    if (!root.is_object() || !root.contains("texture") || !root["texture"].is_string()) return {};
    return root["texture"].get<std::string>();
}

std::shared_ptr<SpriteSheet> SpriteSheet::Whole(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->texture_ = texture;
    auto sprite = Sprite::Create(texture);
    // Replaces the texture's name, which Create has just given the sprite.
    sprite->SetName(std::move(name));
    sheet->sprites_.push_back(std::move(sprite));
    return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::LoadFiles(const std::string& base, std::string* error) {
    namespace fs = std::filesystem;
    std::string json;
    // A sheet that opens decides the outcome: any failure after this returns null and does not try
    // the plain images.
    if (ReadFile(base + ".sheet.json", json)) {
        std::string file = TextureFileOf(json);
        if (file.empty()) {
            if (error) *error = base + ".sheet.json names no texture";
            return nullptr;
        }
        // The image name is relative to the sheet's folder: base "ui/icons" with texture "a.png"
        // loads "ui/a.png".
        std::string imagePath = (fs::path(base).parent_path() / file).string();
        std::string why;
        auto texture = Texture::LoadFile(imagePath, &why);
        if (!texture) {
            if (error) *error = imagePath + ": " + why;
            return nullptr;
        }
        auto sheet = Parse(json, texture, &why);
        if (!sheet && error) *error = base + ".sheet.json: " + why;
        return sheet;
    }
    for (const char* ext : {".png", ".jpg"}) {
        std::error_code ec;
        // With ec the check does not throw on a file system error; such a file counts as absent.
        if (!fs::exists(base + ext, ec)) continue;
        std::string why;
        auto texture = Texture::LoadFile(base + ext, &why);
        if (!texture) {
            if (error) *error = base + ext + ": " + why;
            return nullptr;
        }
        // The sprite is named after the last part of the base: "ui/icons" gives "icons".
        return Whole(texture, fs::path(base).filename().string());
    }
    if (error) *error = base + ": no sheet or image";
    return nullptr;
}

// A linear search; of sprites with the same name, the first in the sheet wins.
std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
    for (const auto& sprite : sprites_)
        if (sprite->name() == name) return sprite;
    return nullptr;
}

}  // namespace engine
