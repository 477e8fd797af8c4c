/*
 * Builds the output files a manifest asks for: packed sheets with a JSON description beside each,
 * single icons, catalogues of sprite names, and group files. Build runs these stages in that order
 * and stops at the first failure, leaving the reason in error. Each sheet is drawn, trimmed,
 * packed, pasted and saved before the next one starts. The stages share two lists, cleared at the
 * start of Build: written_ gathers the relative paths of saved files, and sprites_ gets an entry
 * for each sheet sprite and icon. Catalogues and groups are worked out from the manifest alone,
 * not from the files written earlier.
 */
#include "SheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Packer.h"
#include "PngFile.h"
#include "Rasterizer.h"

namespace sheetpack {

namespace {

using nlohmann::ordered_json;

// BleedRing colours one pixel on each side of a sprite, so two free pixels give neighbours a ring
// each. A sprite covering columns 0 to 9 has its ring at 10, and one starting at 12 has its own at
// 11.
constexpr int kPadding = 2;

double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// Copies each edge pixel's colour (alpha 0) into the free ring around a placed sprite, so filtering at the
// sprite's edge blends towards its own colour instead of black.
void BleedRing(Image& sheet, int x0, int y0, int w, int h) {
    // Only pixels with alpha 0 are recoloured, and their alpha stays 0, so a visible pixel is
    // never changed and the ring itself stays invisible.
    auto bleed = [&](int x, int y, int fromX, int fromY) {
        if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
        std::uint8_t* dst = sheet.At(x, y);
        if (dst[3] != 0) return;
        const std::uint8_t* src = sheet.At(fromX, fromY);
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    };
    for (int x = x0; x < x0 + w; ++x) {
        bleed(x, y0 - 1, x, y0);
        bleed(x, y0 + h, x, y0 + h - 1);
    }
    // The side columns run one row past each end to fill the four corners; the clamp makes those
    // rows take the nearest corner pixel's colour.
    for (int y = y0 - 1; y <= y0 + h; ++y) {
        const int fromY = std::clamp(y, y0, y0 + h - 1);
        bleed(x0 - 1, y, x0, fromY);
        bleed(x0 + w, y, x0 + w - 1, fromY);
    }
}

// "UI/common" gives "common"; a path without a slash comes back whole. The sheet's JSON names its
// texture this way because both files are saved in the same folder.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One JSON object per line between the header and the closing bracket, so diffs stay readable.
std::string ListDocument(const std::string& header, const std::string& key, const std::vector<ordered_json>& rows) {
    std::string text = "{\n";
    // The header is pasted in as it is, so it must be complete JSON lines ending in a comma and a
    // newline.
    if (!header.empty()) text += header;
    text += "  \"" + key + "\": [\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        // Indent -1 keeps the object on one line. The strict handler throws on text that is not
        // valid UTF-8 instead of replacing the bytes.
        text += "    " + rows[i].dump(-1, ' ', false, ordered_json::error_handler_t::strict);
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace

bool SheetBuilder::Build(const Manifest& manifest, std::string& error) {
    written_.clear();
    sprites_.clear();
    for (const SheetSpec& sheet : manifest.sheets) {
        if (!BuildSheet(sheet, error)) return false;
    }
    for (const IconSpec& icon : manifest.icons) {
        if (!BuildIcon(icon, error)) return false;
    }
    return WriteCatalogues(manifest, error) && WriteGroupFiles(manifest, error);
}

bool SheetBuilder::BuildSheet(const SheetSpec& sheet, std::string& error) {
    struct Piece {
        Image image;
        double pivotX, pivotY;
    };
    // pieces, sizes, places and the first rows all run parallel to sheet.sprites: index i means
    // the same sprite in each. A sprite left out of one of them would shift the names and rects of
    // those after it.
    std::vector<Piece> pieces;
    std::vector<Size> sizes;
    for (const SpriteSpec& spec : sheet.sprites) {
        Image full;
        const bool drawn = spec.glyph ? Rasterizer::RenderText(spec.glyph->font, spec.glyph->text, spec.height,
                                                               spec.glyph->fill, spec.glyph->outline,
                                                               spec.glyph->outlineColor, full, error)
                                      : Rasterizer::Render(srcDir_ / spec.src, spec.width, spec.height, full, error);
        if (!drawn) return false;
        PixelRect bounds = Rasterizer::OpaqueBounds(full);
        // This runs before the trim setting is looked at, so an untrimmed sprite needs a visible
        // pixel too. It also keeps the pivot divisions below away from zero.
        if (bounds.w == 0) {
            error = "sprite " + spec.name + " is blank";
            return false;
        }
        if (!spec.trim) bounds = {0, 0, full.width, full.height};
        const auto& b = spec.border;
        // The border is measured against the trimmed picture: one 40 pixels wide accepts left 20
        // and right 20, but not 20 and 21.
        if (b[0] + b[2] > bounds.w || b[1] + b[3] > bounds.h) {
            error = "sprite " + spec.name + ": border larger than the picture";
            return false;
        }
        // Without a pivot in the manifest, the centre of the trimmed rect is used, not that of the
        // source picture.
        double px = 0.5, py = 0.5;
        if (spec.pivot) {
            // The pivot may end up outside 0..1. For a 100 x 100 picture trimmed to x 20, y 10, 60
            // x 80, pivot (0.5, 0) gives px = (50 - 20) / 60 = 0.5 and py = (10 + 80 - 100) / 80 =
            // -0.125.
            const double fx = (*spec.pivot)[0] * full.width;
            const double fyDown = (1.0 - (*spec.pivot)[1]) * full.height;
            px = (fx - bounds.x) / bounds.w;
            py = (bounds.y + bounds.h - fyDown) / bounds.h;
        }
        pieces.push_back({Rasterizer::Crop(full, bounds), Round4(px), Round4(py)});
        sizes.push_back({bounds.w, bounds.h});
    }

    std::vector<Placement> places;
    int sheetW = 0, sheetH = 0;
    if (!Packer::Pack(sizes, kPadding, sheet.maxSize, places, sheetW, sheetH)) {
        error = "sheet " + sheet.path + " does not fit in " + std::to_string(sheet.maxSize) + " px";
        return false;
    }
    Image atlas(sheetW, sheetH);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Image& img = pieces[i].image;
        for (int y = 0; y < img.height; ++y) {
            std::copy_n(img.At(0, y), static_cast<size_t>(img.width) * 4, atlas.At(places[i].x, places[i].y + y));
        }
    }
    // Bleeding waits until all pieces are pasted, so its alpha test sees the neighbours' pixels as
    // well.
    for (size_t i = 0; i < pieces.size(); ++i) {
        BleedRing(atlas, places[i].x, places[i].y, pieces[i].image.width, pieces[i].image.height);
    }

    const std::string fileName = LastSegment(sheet.path) + ".png";
    if (!PngFile::Save(atlas, outDir_ / (sheet.path + ".png"), error)) return false;
    written_.push_back(sheet.path + ".png");

    std::vector<ordered_json> rows;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SpriteSpec& spec = sheet.sprites[i];
        const Image& img = pieces[i].image;
        // Placements count from the top, so the rect's y is flipped: a picture 20 high placed at y
        // 10 on a sheet 64 high gets 64 - (10 + 20) = 34.
        ordered_json row;
        row["name"] = spec.name;
        // Sheet rects count from the bottom-left corner, y up.
        row["rect"] = {places[i].x, sheetH - (places[i].y + img.height), img.width, img.height};
        row["pivot"] = {pieces[i].pivotX, pieces[i].pivotY};
        row["border"] = {spec.border[0], spec.border[1], spec.border[2], spec.border[3]};
        rows.push_back(std::move(row));
        sprites_.push_back({sheet.path, spec.name, img});
    }
    for (const AliasSpec& alias : sheet.aliases) {
        size_t i = 0;
        while (sheet.sprites[i].name != alias.of) ++i;  // the manifest checked that it is there
        // This has to be a copy, since the push_back below may move the storage of rows. Assigning
        // the name replaces it in place, so the key order stays the same.
        ordered_json row = rows[i];
        row["name"] = alias.name;
        rows.push_back(std::move(row));
    }
    const std::string header = "  \"texture\": \"" + fileName + "\",\n";
    return WriteText(sheet.path + ".sheet.json", ListDocument(header, "sprites", rows), error);
}

bool SheetBuilder::BuildIcon(const IconSpec& icon, std::string& error) {
    Image image;
    if (!Rasterizer::Render(srcDir_ / icon.src, icon.size, icon.size, image, error)) return false;
    if (!icon.over.empty()) {
        // Adding 0.5 rounds to the nearest pixel, and a very small scale still asks for at least
        // one. With size 256 and scale 1.5 the side is 384 and the offset below is -64; DrawOver
        // drops what falls outside the icon.
        const int side = std::max(1, static_cast<int>(icon.size * icon.overScale + 0.5));
        Image over;
        if (!Rasterizer::Render(srcDir_ / icon.over, side, side, over, error)) return false;
        Rasterizer::DrawOver(image, over, (image.width - over.width) / 2, (image.height - over.height) / 2);
    }
    if (!PngFile::Save(image, outDir_ / (icon.path + ".png"), error)) return false;
    written_.push_back(icon.path + ".png");
    sprites_.push_back({"", icon.path, image});
    return true;
}

bool SheetBuilder::WriteCatalogues(const Manifest& manifest, std::string& error) {
    // Catalogues in order of first mention; rows in sheet then sprite order.
    std::vector<std::string> order;
    // The map sorts by name, so order keeps the sequence of first mention. The count test must
    // come before rows[...], which creates the entry.
    std::map<std::string, std::vector<ordered_json>> rows;
    std::set<std::string> allNames;
    for (const SheetSpec& sheet : manifest.sheets) {
        if (sheet.catalogue.empty()) continue;
        if (!rows.count(sheet.catalogue)) order.push_back(sheet.catalogue);
        auto& list = rows[sheet.catalogue];
        for (const SpriteSpec& s : sheet.sprites) {
            // The hub merges the catalogues by name, so a name must stand for one picture only.
            if (!allNames.insert(s.name).second) {
                error = "sprite name " + s.name + " is in more than one catalogued sheet";
                return false;
            }
            ordered_json row;
            row["path"] = sheet.path;
            row["name"] = s.name;
            row["g"] = s.group;
            list.push_back(std::move(row));
        }
    }
    for (const std::string& cat : order) {
        if (!WriteText(cat + ".json", ListDocument("", "sps", rows[cat]), error)) return false;
    }
    return true;
}

bool SheetBuilder::WriteGroupFiles(const Manifest& manifest, std::string& error) {
    std::set<std::string> catalogued;
    for (const SheetSpec& sheet : manifest.sheets) {
        if (sheet.catalogue.empty()) continue;
        // Aliases are not added, so a group that names an alias, or a sprite of a sheet without a
        // catalogue, is rejected below.
        for (const SpriteSpec& s : sheet.sprites) catalogued.insert(s.name);
    }
    for (const GroupFileSpec& file : manifest.groupFiles) {
        std::vector<ordered_json> rows;
        for (const GroupSpec& g : file.groups) {
            for (const std::string& name : g.spNames) {
                if (!catalogued.count(name)) {
                    error = "group " + g.key + " in " + file.path + " names " + name + ", which no catalogue lists";
                    return false;
                }
            }
            ordered_json row;
            row["key"] = g.key;
            row["spNames"] = g.spNames;
            rows.push_back(std::move(row));
        }
        if (!WriteText(file.path + ".json", ListDocument("", "groups", rows), error)) return false;
    }
    return true;
}

bool SheetBuilder::WriteText(const std::string& relPath, const std::string& text, std::string& error) {
    const std::filesystem::path file = outDir_ / relPath;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the line ends as a bare newline on every platform, so the output bytes do
    // not depend on where the tool runs.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    written_.push_back(relPath);
    return true;
}

}  // namespace sheetpack
