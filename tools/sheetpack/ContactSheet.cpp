/*
 * Draws sprites into one picture on an opaque checkerboard and saves it as a PNG. Write first
 * gives each sprite a column and row, because the picture's height depends on the last row, then
 * paints the background and blends every sprite over it through Sample.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "PngFile.h"

namespace sheetpack {

namespace {

constexpr int kColumns = 16;
constexpr int kGap = 8;

// Bilinear sample of a non-premultiplied image, weighting colour by alpha.
void Sample(const Image& img, double fx, double fy, double out[4]) {
    fx = std::clamp(fx, 0.0, img.width - 1.0);
    fy = std::clamp(fy, 0.0, img.height - 1.0);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    const double tx = fx - x0, ty = fy - y0;
    double acc[4] = {0, 0, 0, 0};
    const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
    const double wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const std::uint8_t* p = img.At(xs[i], ys[j]);
            // Alpha weighting keeps the colour stored in transparent pixels out of the result:
            // halfway between opaque red and a clear pixel gives full red at alpha 0.5. out[3] is
            // on a 0..1 scale, the colours on 0..255.
            const double w = wx[i] * wy[j] * p[3] / 255.0;
            for (int c = 0; c < 3; ++c) acc[c] += p[c] * w;
            acc[3] += w;
        }
    }
    for (int c = 0; c < 3; ++c) out[c] = acc[3] > 0 ? acc[c] / acc[3] : 0;
    out[3] = acc[3];
}

}  // namespace

bool ContactSheet::Write(const std::vector<PackedSprite>& sprites, int cell, const std::filesystem::path& file,
                         std::string& error) {
    // Lay out the cells: a new row whenever the sheet changes.
    std::vector<std::pair<int, int>> slots;
    int col = 0, row = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Only neighbours are compared, so the sprites of a sheet must stand together in the list
        // to share rows.
        if (i > 0 && (col == kColumns || sprites[i].sheetPath != sprites[i - 1].sheetPath)) {
            col = 0;
            ++row;
        }
        slots.push_back({col, row});
        ++col;
    }
    const int pitch = cell + kGap;
    Image out(kColumns * pitch + kGap, (row + 1) * pitch + kGap);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* p = out.At(x, y);
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            p[0] = p[1] = p[2] = dark ? 200 : 232;
            p[3] = 255;
        }
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Image& img = sprites[i].pixels;
        // Keeps the proportions and also enlarges small sprites: 256 x 64 in a cell of 128 becomes
        // 128 x 32, centred 48 below the cell's top.
        const double scale = std::min(static_cast<double>(cell) / img.width, static_cast<double>(cell) / img.height);
        const int w = std::max(1, static_cast<int>(img.width * scale));
        const int h = std::max(1, static_cast<int>(img.height * scale));
        const int ox = kGap + slots[i].first * pitch + (cell - w) / 2;
        const int oy = kGap + slots[i].second * pitch + (cell - h) / 2;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s[4];
                // Maps pixel centres, so at scale 0.5 column 0 samples source 0.5, midway between
                // the first two columns.
                Sample(img, (x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5, s);
                std::uint8_t* d = out.At(ox + x, oy + y);
                for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround(s[c] * s[3] + d[c] * (1 - s[3])));
            }
        }
    }
    return PngFile::Save(out, file, error);
}

}  // namespace sheetpack
