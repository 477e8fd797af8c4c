#pragma once
// The packing manifest (content/src/sheets.json): which SVG sources go into which sheet at which size,
// the single-picture icons, and the sprite-group files to write.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sheetpack {

// A sprite drawn from a font instead of an SVG (letters and numbers).
struct GlyphSpec {
    std::string text;
    std::string font;           // font file path
    std::uint32_t fill = 0;     // 0xRRGGBB
    int outline = 0;            // outline width in pixels, 0 for none
    std::uint32_t outlineColor = 0;
};

struct SpriteSpec {
    std::string name;
    std::string src;    // relative to the source folder; empty for a glyph
    std::optional<GlyphSpec> glyph;
    std::string group;  // catalogue label "g"
    int width = 0;      // the picture is fitted into width x height, keeping its aspect;
    int height = 0;     // for a glyph, height is the font size in pixels
    bool trim = true;
    std::array<int, 4> border{};  // 9-slice border in output pixels: left, bottom, right, top
    // Pivot in the source picture's box, normalised, y up; moved into the trimmed rect.
    std::optional<std::array<double, 2>> pivot;
};

// A second name for a sprite of the same sheet: the same rect, pivot and border under another name.
struct AliasSpec {
    std::string name;
    std::string of;
};

struct SheetSpec {
    std::string path;       // resource path, e.g. "UI/common"
    std::string catalogue;  // catalogue file the sheet's sprites are listed in; empty for none
    int maxSize = 2048;
    std::vector<SpriteSpec> sprites;
    std::vector<AliasSpec> aliases;  // listed after the sprites, in manifest order; never catalogued
};

struct IconSpec {
    std::string path;  // resource path of a one-sprite PNG, e.g. "Item/20001"
    std::string src;
    int size = 256;
    // A picture drawn over src, centred, fitted into size x overScale (the puzzle pictures: a subject on
    // a patterned background); empty for none.
    std::string over;
    double overScale = 1.0;
};

struct GroupSpec {
    std::string key;
    std::vector<std::string> spNames;
};

struct GroupFileSpec {
    std::string path;
    std::vector<GroupSpec> groups;
};

struct Manifest {
    std::vector<SheetSpec> sheets;
    std::vector<IconSpec> icons;
    std::vector<GroupFileSpec> groupFiles;

    // Reads and checks the manifest; on failure returns false with a readable reason.
    static bool Load(const std::filesystem::path& file, Manifest& out, std::string& error);
};

}  // namespace sheetpack
