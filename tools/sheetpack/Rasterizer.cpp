/*
 * Turns SVG files and font text into RGBA images and does the pixel work around them: finding the
 * visible part, cutting it out and laying one picture over another. Both renderers convert their
 * SDL surfaces to RGBA32, which is R, G, B, A in memory on any byte order, so alpha can be read at
 * index 3 throughout. Alpha is straight, not premultiplied, which is why the blending code divides
 * by the resulting alpha.
 */
#include "Rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sheetpack {

bool Rasterizer::Render(const std::filesystem::path& file, int width, int height, Image& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream reads directly from data, so data must outlive it. The loader does not close the
    // stream, hence the close below. An empty file gives no stream and ends in the rasterise
    // error.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = "cannot rasterise " + file.string() + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return false;
    }
    // The loader scales to fit, so one side may come out a pixel short: centre it in the box asked for.
    out = Image(width, height);
    // The clamp keeps the copy inside both buffers. In a 100 x 100 box, a surface 99 rows high
    // gets oy = (100 - 99) / 2 = 0, so the spare row is at the bottom.
    const int w = std::min(rgba->w, width);
    const int h = std::min(rgba->h, height);
    const int ox = (width - w) / 2;
    const int oy = (height - h) / 2;
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y) {
        // Surface rows may carry padding at the end, so rows are stepped by pitch, not by width
        // times four.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(out.At(ox, oy + y), row, static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

PixelRect Rasterizer::OpaqueBounds(const Image& image) {
    // The limits start inverted, so the first visible pixel sets all four; maxX still at -1
    // afterwards means that none was found.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    // Both ends are inclusive, hence the + 1: visible columns 3 to 7 give a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void Rasterizer::DrawOver(Image& base, const Image& top, int x, int y) {
    for (int ty = 0; ty < top.height; ++ty) {
        const int by = y + ty;
        if (by < 0 || by >= base.height) continue;
        for (int tx = 0; tx < top.width; ++tx) {
            const int bx = x + tx;
            if (bx < 0 || bx >= base.width) continue;
            const std::uint8_t* src = top.At(tx, ty);
            std::uint8_t* dst = base.At(bx, by);
            const int sa = src[3];
            if (sa == 0) continue;
            const int da = dst[3];
            // Integer "over" in 0..255 units, so reruns give the same bytes everywhere.
            const int outA = sa + da * (255 - sa) / 255;
            for (int c = 0; c < 3; ++c) {
                // Each colour is weighted by its alpha, then divided by outA, with outA / 2 added
                // to round to nearest. White at alpha 128 over opaque black gives outA = 255 and
                // num = 32640, so the channel becomes (32640 + 127) / 255 = 128.
                const int num = src[c] * sa + dst[c] * da * (255 - sa) / 255;
                dst[c] = static_cast<std::uint8_t>(outA ? (num + outA / 2) / outA : 0);
            }
            dst[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

// The rect is not checked against the image, so the caller must pass one that lies inside it.
Image Rasterizer::Crop(const Image& image, const PixelRect& rect) {
    Image out(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y) {
        std::memcpy(out.At(0, y), image.At(rect.x, rect.y + y), static_cast<size_t>(rect.w) * 4);
    }
    return out;
}

}  // namespace sheetpack

namespace sheetpack {

namespace {

// Copies an SDL surface into an RGBA image at (ox, oy), blending over what is there.
void BlendSurface(SDL_Surface* surface, Image& into, int ox, int oy) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= into.width || ty >= into.height) continue;
            const std::uint8_t* s = row + x * 4;
            std::uint8_t* d = into.At(tx, ty);
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            const double oa = sa + da * (1 - sa);
            // Skipping here avoids dividing by zero when both pixels are fully transparent. Over
            // an empty pixel oa equals sa, so the source colour comes through unchanged.
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c) {
                d[c] = static_cast<std::uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa));
            }
            d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Each cast keeps the low eight bits: for 0x336699, the shift by 8 leaves 0x3366 and green becomes
// 0x66.
SDL_Color ToColor(std::uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

}  // namespace

bool Rasterizer::RenderText(const std::string& fontFile, const std::string& text, int pixelSize, std::uint32_t fill,
                            int outline, std::uint32_t outlineColor, Image& out, std::string& error) {
    // The first call starts SDL_ttf and leaves it running, so later calls skip this.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font) {
        error = "cannot open font " + fontFile + ": " + TTF_GetError();
        return false;
    }
    SDL_Surface* face = TTF_RenderUTF8_Blended(font, text.c_str(), ToColor(fill));
    SDL_Surface* ring = nullptr;
    if (face && outline > 0) {
        // The outline is a setting of the font and affects what is drawn afterwards, so the plain
        // face has to be rendered before it is set.
        TTF_SetFontOutline(font, outline);
        ring = TTF_RenderUTF8_Blended(font, text.c_str(), ToColor(outlineColor));
    }
    TTF_CloseFont(font);
    if (!face || (outline > 0 && !ring)) {
        error = "cannot draw \"" + text + "\": " + TTF_GetError();
        if (face) SDL_FreeSurface(face);
        return false;
    }
    // The outlined text is `outline` pixels larger on every side.
    const int margin = outline > 0 ? outline : 0;
    // A 40 x 30 face with outline 2 gets a 44 x 34 image and sits at (2, 2). The ring goes in
    // first, so the face covers its middle and only the border stays visible.
    out = Image(face->w + 2 * margin, face->h + 2 * margin);
    if (ring) BlendSurface(ring, out, 0, 0);
    BlendSurface(face, out, margin, margin);
    SDL_FreeSurface(face);
    if (ring) SDL_FreeSurface(ring);
    return true;
}

}  // namespace sheetpack
