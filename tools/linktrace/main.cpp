// Traces the connect-the-dots models: each picture of content/src/linkpoint/models.json is drawn by the
// packer's rasteriser at its placement size and its outline turned into dots; writes LinkPoint/models.json
// and a contact sheet of every model with its dots and lines.
//   brambly_linktrace --manifest FILE --sheets FILE --src DIR --out DIR [--contact FILE.png]

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "../sheetpack/PngFile.h"
#include "../sheetpack/Rasterizer.h"
#include "Outline.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Writes opaque pixels without blending. Parts outside the image are skipped, so a dot near the
// border is cut off and does not write past the pixels.
void Disc(sheetpack::Image& img, int cx, int cy, int r, std::uint32_t rgb) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x >= 0 && y >= 0 && x < img.width && y < img.height && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                std::uint8_t* p = img.At(x, y);
                // Shifts bind tighter than the mask, so this takes the top byte: 0x5BB8FF gives
                // 0x5B for red.
                p[0] = rgb >> 16 & 255;
                p[1] = rgb >> 8 & 255;
                p[2] = rgb & 255;
                p[3] = 255;
            }
}

void Line(sheetpack::Image& img, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    // One step per pixel along the longer axis leaves no gaps. Equal ends give zero steps, and the
    // loop then draws a single disc without dividing by zero.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const float t = steps ? static_cast<float>(i) / steps : 0;
        Disc(img, static_cast<int>(x0 + t * (x1 - x0)), static_cast<int>(y0 + t * (y1 - y0)), 1, rgb);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Arguments are read as name and value pairs. A last name without a value is dropped, so a
    // required option left that way leads to the usage text.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (!args.count("--manifest") || !args.count("--sheets") || !args.count("--src") || !args.count("--out")) {
        std::fprintf(stderr, "usage: brambly_linktrace --manifest FILE --sheets FILE --src DIR --out DIR "
                             "[--contact FILE.png]\n");
        return 2;
    }
    SDL_Init(0);
    const auto manifest = nlohmann::json::parse(std::ifstream(args["--manifest"]));
    const auto sheets = nlohmann::json::parse(std::ifstream(args["--sheets"]));
    // The pictures of the named-sprite catalogue, which the game shows by name (other sheets may reuse a name).
    std::map<std::string, std::string> sources;
    for (const auto& sheet : sheets["sheets"]) {
        if (sheet.value("catalogue", std::string()) != "findOut/findOut_sprites") continue;
        // Sprites without a source are passed over, and emplace keeps the first source when a name
        // comes twice.
        for (const auto& sprite : sheet["sprites"])
            if (sprite.contains("src")) sources.emplace(sprite["name"].get<std::string>(), sprite["src"].get<std::string>());
    }
    const int width = manifest["width"].get<int>();
    const int height = manifest["height"].get<int>();
    linktrace::OutlineRules rules;
    rules.minDots = manifest["minDots"].get<int>();
    rules.maxDots = manifest["maxDots"].get<int>();
    rules.minSpacing = manifest["minSpacing"].get<float>();

    const auto& names = manifest["pictures"];
    const int columns = 6;
    // Rounds up so a part-filled last row has room: 13 pictures give (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    sheetpack::Image sheet(columns * width, rows * height);
    // Sets every byte, alpha included, so the sheet starts as opaque white.
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), 255);
    ordered_json models = ordered_json::array();
    int index = 0;
    for (const auto& entry : names) {
        const std::string name = entry.get<std::string>();
        if (!sources.count(name)) {
            std::fprintf(stderr, "linktrace: %s is not in the sheets\n", name.c_str());
            // The models are written only after the loop, so one bad picture ends the run before
            // models.json is touched.
            return 1;
        }
        sheetpack::Image picture;
        std::string error;
        if (!sheetpack::Rasterizer::Render(fs::path(args["--src"]) / sources[name], width, height, picture, error)) {
            std::fprintf(stderr, "linktrace: %s\n", error.c_str());
            return 1;
        }
        // The same width and height must go to the rasteriser and to Dots, since the dots are
        // centred by them.
        const auto dots = linktrace::Outline::Dots(linktrace::Outline::TraceEdge(picture), width, height, rules);
        if (dots.empty()) {
            std::fprintf(stderr, "linktrace: %s gives no outline of %d to %d dots\n", name.c_str(), rules.minDots,
                         rules.maxDots);
            return 1;
        }
        ordered_json points = ordered_json::array();
        for (std::size_t i = 0; i < dots.size(); ++i)
            points.push_back({{"x", dots[i].x}, {"y", dots[i].y}, {"id", static_cast<int>(i)}});
        models.push_back({{"points", points}, {"path", name}, {"name", name}, {"type", 0}, {"height", height},
                          {"width", width}});
        // The contact tile: the picture faded, the lines, the dots (the first in green).
        const int ox = index % columns * width, oy = index / columns * height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* s = picture.At(x, y);
                std::uint8_t* d = sheet.At(ox + x, oy + y);
                const float a = s[3] / 255.0f * 0.35f;
                // A fully opaque black pixel over white gives 255 * 0.65, stored as 165, so the
                // lines and dots stand out. The sheet's own alpha is left alone.
                for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(d[c] * (1 - a) + s[c] * a);
            }
        // Goes back from centred coordinates with y up to tile pixels: in a tile 100 wide, x = -50
        // lands on the tile's left column.
        auto px = [&](const linktrace::Point& p) { return ox + static_cast<int>(p.x + width / 2.0f); };
        auto py = [&](const linktrace::Point& p) { return oy + static_cast<int>(height / 2.0f - p.y); };
        // Joins each dot to the next but not the last to the first, so the contact sheet shows the
        // outline open there.
        for (std::size_t i = 0; i + 1 < dots.size(); ++i)
            Line(sheet, px(dots[i]), py(dots[i]), px(dots[i + 1]), py(dots[i + 1]), 0x5BB8FF);
        // Drawn after all the lines so that no line covers a dot.
        for (std::size_t i = 0; i < dots.size(); ++i) Disc(sheet, px(dots[i]), py(dots[i]), 7, i ? 0xFF6F6F : 0x7ED957);
        ++index;
    }
    const fs::path out = fs::path(args["--out"]) / "LinkPoint" / "models.json";
    // Opening a file for writing does not create its folders, so they have to exist first.
    fs::create_directories(out.parent_path());
    std::ofstream(out) << ordered_json{{"models", models}}.dump(1) << "\n";
    std::printf("%s\n", "LinkPoint/models.json");
    if (args.count("--contact")) {
        // The contact sheet comes after the models, so if saving it fails the run reports an error
        // but models.json has already been written.
        std::string error;
        fs::create_directories(fs::path(args["--contact"]).parent_path());
        if (!sheetpack::PngFile::Save(sheet, args["--contact"], error)) {
            std::fprintf(stderr, "linktrace: %s\n", error.c_str());
            return 1;
        }
    }
    SDL_Quit();
    return 0;
}
