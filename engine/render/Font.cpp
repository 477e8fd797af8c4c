/*
 * Turns text into atlas bitmaps through SDL_ttf, using a chain of font files where later ones fill
 * the gaps of earlier ones. FaceFor picks the file for a character, and Piece returns the bitmap
 * for a run of text in that face, calling Rasterize on the first request only. Rasterize renders,
 * trims and, for fixed-size colour fonts, rescales the pixels before Store puts them in the atlas.
 * MissingBox stands in for characters without a face. Handles, metrics, face choices and pieces
 * are cached in the font, so these calls change its state even when they look like plain queries.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Noto Color Emoji's one strike: 136 x 128 pixels per glyph for an em of 109.
constexpr int kColorBitmapSize = 109;

std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

std::string Hex(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// Shrinks with a box filter over premultiplied colours (no dark fringes), grows bilinearly.
std::vector<Color32> Rescale(const std::vector<Color32>& src, int sw, int sh, int dw, int dh) {
    std::vector<Color32> out(static_cast<std::size_t>(dw) * dh);
    const float sx = float(sw) / float(dw), sy = float(sh) / float(dh);
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            float r = 0, g = 0, b = 0, a = 0, weight = 0;
            // The box filter needs both axes to shrink or stay the same; if either one grows, both
            // are sampled bilinearly.
            if (sx >= 1.0f && sy >= 1.0f) {
                // Box edges are cut to whole source pixels, so neighbouring boxes meet without gap
                // or overlap. Going from 3 to 2 columns, output 0 takes column 0 and output 1
                // averages columns 1 and 2. Each box has at least one pixel, so weight is never
                // zero.
                int x0 = int(x * sx), x1 = std::max(x0 + 1, std::min(sw, int((x + 1) * sx)));
                int y0 = int(y * sy), y1 = std::max(y0 + 1, std::min(sh, int((y + 1) * sy)));
                for (int yy = y0; yy < y1; ++yy)
                    for (int xx = x0; xx < x1; ++xx) {
                        const Color32& c = src[static_cast<std::size_t>(yy) * sw + xx];
                        r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a, weight += 1;
                    }
            } else {
                // Pixel centres are lined up, hence the halves. Growing 2 columns to 4, output 1
                // lands at 1.5 * 0.5 - 0.5 = 0.25, which is three quarters of column 0 and one
                // quarter of column 1. The clamp repeats the border pixels at the edges.
                float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(sw - 1));
                float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(sh - 1));
                int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
                float tx = fx - x0, ty = fy - y0;
                const std::pair<int, int> taps[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
                const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
                for (int k = 0; k < 4; ++k) {
                    const Color32& c = src[static_cast<std::size_t>(taps[k].second) * sw + taps[k].first];
                    float w = weights[k];
                    r += c.r * c.a * w, g += c.g * c.a * w, b += c.b * c.a * w, a += c.a * w, weight += w;
                }
            }
            Color32& o = out[static_cast<std::size_t>(y) * dw + x];
            // Without this a fully transparent result would divide by zero below.
            if (a <= 0.0f) {
                o = {0, 0, 0, 0};
                continue;
            }
            // Dividing by the summed alpha undoes the premultiplying, while alpha itself is
            // averaged over the weight. One opaque white pixel and one transparent pixel give
            // white at alpha 128, not grey.
            o = {static_cast<std::uint8_t>(std::min(255.0f, r / a + 0.5f)),
                 static_cast<std::uint8_t>(std::min(255.0f, g / a + 0.5f)),
                 static_cast<std::uint8_t>(std::min(255.0f, b / a + 0.5f)),
                 static_cast<std::uint8_t>(std::min(255.0f, a / weight + 0.5f))};
        }
    }
    return out;
}

}  // namespace

// Order matters: FaceFor takes the first face that has a character, and Metrics takes line heights
// from face 0.
std::vector<std::string> Font::DefaultChain() {
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    };
}

const std::shared_ptr<Font>& Font::Default() {
    auto& font = DefaultSlot();
    // Create gives null when SDL_ttf cannot start, so the next call tries again.
    if (!font) font = Create("Default", DefaultChain());
    return font;
}

void Font::SetDefault(std::shared_ptr<Font> font) { DefaultSlot() = std::move(font); }

std::shared_ptr<Font> Font::Create(std::string name, const std::vector<std::string>& chain) {
    // SDL_ttf counts its initialisations, and each Font holds one that its destructor gives back.
    // Failing here returns before a Font exists, so TTF_Quit is not called for it.
    if (TTF_Init() != 0) {
        LogError(Concat("Font: SDL_ttf failed: ", TTF_GetError()));
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font());
    font->SetName(std::move(name));
    for (const auto& entry : chain) {
        if (entry.empty()) {
            LogWarning(Concat("Font: ", font->name(), " has an empty font path, skipped"));
            continue;
        }
        Face face;
        // An entry may end in '#' and a face number for collection files: "a.ttc#2" opens face 2
        // of a.ttc. Without '#' the whole entry is the path.
        auto hash = entry.find_last_of('#');
        face.path = entry.substr(0, hash);
        if (hash != std::string::npos) face.index = std::atoi(entry.c_str() + hash + 1);
        face.probe = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
        if (!face.probe) {
            LogWarning(Concat("Font: cannot open ", entry, " (", TTF_GetError(), "), skipped"));
            continue;
        }
        // A bitmap font answers every size with its own strike.
        if (TTF_Font* large = TTF_OpenFontIndex(face.path.c_str(), 48, face.index)) {
            // A scalable font is taller at 48 than at 16; equal heights mark a fixed-size one,
            // which is then treated as a colour font throughout.
            face.fixedSize = TTF_FontHeight(large) == TTF_FontHeight(face.probe);
            TTF_CloseFont(large);
        }
        if (face.fixedSize) face.nativeSize = kColorBitmapSize;
        font->faces_.push_back(std::move(face));
    }
    // The font is still returned, without faces: FaceFor then answers -1 and Metrics uses its
    // fixed ratios.
    if (font->faces_.empty()) LogError(Concat("Font: ", font->name(), " has no usable font file"));
    return font;
}

Font::~Font() {
    for (auto& face : faces_) {
        for (auto& [size, f] : face.sizes) TTF_CloseFont(f);
        if (face.probe) TTF_CloseFont(face.probe);
    }
    // Comes after the handles are closed, since closing them needs the library still running.
    TTF_Quit();
}

TTF_Font* Font::At(int face, int pixelSize) {
    if (face < 0 || face >= faceCount()) return nullptr;
    Face& f = faces_[face];
    // Whatever size is asked for, a fixed-size face gives its native handle, so callers must scale
    // what they measure or render with it.
    if (f.fixedSize) pixelSize = f.nativeSize;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto it = f.sizes.find(pixelSize);
    if (it != f.sizes.end()) return it->second;
    TTF_Font* opened = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (!opened) LogError(Concat("Font: cannot open ", f.path, " at ", pixelSize, ": ", TTF_GetError()));
    // A failed open is stored as null too, so it is logged once per size and not tried again. The
    // font keeps ownership of the handle returned.
    f.sizes.emplace(pixelSize, opened);
    return opened;
}

int Font::FaceFor(char32_t cp, char32_t next) {
    const bool emoji = unicode::HasEmojiPresentation(cp) || next == unicode::kEmojiPresentation ||
                       unicode::IsEmojiModifier(cp) || unicode::IsRegionalIndicator(cp);
    // Two caches, because one character can need different faces depending on what follows. U+2764
    // alone takes the first face that has it, but followed by the emoji selector it prefers a
    // colour face. The key is cp alone, as next matters only for this choice.
    auto& cache = emoji ? emojiFaceOf_ : faceOf_;
    auto it = cache.find(cp);
    if (it != cache.end()) return it->second;
    int found = -1;
    if (emoji) {
        for (int i = 0; i < faceCount() && found < 0; ++i)
            if (faces_[i].fixedSize && TTF_GlyphIsProvided32(faces_[i].probe, cp)) found = i;
    }
    // Also the fallback for an emoji that no colour face has. A result of -1 is cached as well.
    for (int i = 0; i < faceCount() && found < 0; ++i)
        if (TTF_GlyphIsProvided32(faces_[i].probe, cp)) found = i;
    cache.emplace(cp, found);
    return found;
}

FontMetrics Font::Metrics(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto it = metrics_.find(pixelSize);
    if (it != metrics_.end()) return it->second;
    FontMetrics m;
    if (TTF_Font* f = At(0, pixelSize)) {
        float scale = faces_[0].fixedSize ? float(pixelSize) / faces_[0].nativeSize : 1.0f;
        m.ascent = Mathf::RoundToInt(TTF_FontAscent(f) * scale);
        m.descent = Mathf::RoundToInt(TTF_FontDescent(f) * scale);
        m.lineSkip = Mathf::RoundToInt(TTF_FontLineSkip(f) * scale);
    } else {
        // Ratios for when face 0 cannot be opened: size 100 gives ascent 93, descent -24 and line
        // skip 117. Descent is negative because it lies below the baseline.
        m.ascent = Mathf::RoundToInt(pixelSize * 0.93f);
        m.descent = -Mathf::RoundToInt(pixelSize * 0.24f);
        m.lineSkip = m.ascent - m.descent;
    }
    metrics_.emplace(pixelSize, m);
    return m;
}

const GlyphPiece& Font::Piece(int face, int pixelSize, std::u32string_view text, unicode::Script script, bool rtl) {
    ++stats_.lookups;
    // Everything that can change the pixels is in the key: the same letters can shape differently
    // by script and direction.
    std::string key = Concat(face, ':', pixelSize, ':', rtl ? 'R' : 'L', unicode::ScriptTag(script), ':');
    key += unicode::EncodeUtf8(text);
    auto it = pieces_.find(key);
    if (it != pieces_.end()) return it->second;
    ++stats_.rasterized;
    // Pieces without a bitmap, such as spaces, are stored too, so they are not rendered again.
    return pieces_.emplace(std::move(key), Rasterize(face, pixelSize, text, script, rtl)).first->second;
}

GlyphPiece Font::Rasterize(int face, int pixelSize, std::u32string_view text, unicode::Script script, bool rtl) {
    GlyphPiece piece;
    TTF_Font* f = At(face, pixelSize);
    if (!f || text.empty()) return piece;
    // The handle is shared by later calls and remembers these settings, so both are set on every
    // use.
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, unicode::ScriptTag(script));
    const std::string utf8 = unicode::EncodeUtf8(text);
    int advance = 0, left = 0;
    // A single character has its own advance and left bearing. Longer text is shaped as one unit,
    // so its measured width serves as the advance and left stays 0.
    if (text.size() == 1) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(f, text[0], &minx, &maxx, &miny, &maxy, &adv) == 0) {
            advance = adv;
            left = std::min(0, minx);  // the bitmap starts left of the pen by that much
        }
    } else {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
        advance = w;
    }
    const bool color = faces_[face].fixedSize;
    const float scale = color ? float(pixelSize) / faces_[face].nativeSize : 1.0f;
    // Set before rendering, so the early returns below still move the pen by the right amount.
    piece.advance = Mathf::RoundToInt(advance * scale);
    piece.color = color;

    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return piece;  // nothing visible (a space)
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // From here on only argb is owned, and each way out has to free it.
    if (argb != surface) SDL_FreeSurface(surface);
    if (!argb) return piece;
    auto pixelAt = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(
            static_cast<const void*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch))[x];
    };
    // Trim to the pixels that show: fewer pixels to blend on every draw.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (pixelAt(x, y) >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    // x1 keeps its starting -1 when no pixel has any alpha.
    if (x1 < 0) {
        SDL_FreeSurface(argb);
        return piece;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<Color32> bitmap(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = pixelAt(x0 + x, y0 + y);
            bitmap[static_cast<std::size_t>(y) * w + x] = {static_cast<std::uint8_t>(p >> 16),
                                                           static_cast<std::uint8_t>(p >> 8),
                                                           static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
        }
    const int ascent = TTF_FontAscent(f);
    SDL_FreeSurface(argb);
    // With an ascent of 20 and the first visible row at 5, top is 15; a bitmap 18 rows high then
    // has its bottom at -3, below the baseline.
    int x = left + x0, top = ascent - y0;  // y up from the baseline
    if (color) {
        // At size 32 the scale is 32 / 109, so an untrimmed 136 x 128 glyph becomes 40 x 38. The
        // offsets shrink by the same factor to keep the glyph in place, and the minimum of 1 keeps
        // tiny ones from vanishing.
        int dw = std::max(1, Mathf::RoundToInt(w * scale)), dh = std::max(1, Mathf::RoundToInt(h * scale));
        bitmap = Rescale(bitmap, w, h, dw, dh);
        x = Mathf::RoundToInt(x * scale);
        top = Mathf::RoundToInt(top * scale);
        w = dw, h = dh;
    }
    GlyphPiece stored = Store(w, h, bitmap, x, top - h, piece.advance, color);
    return stored;
}

GlyphPiece Font::Store(int width, int height, std::vector<Color32>& topRowFirst, int x, int y, int advance,
                       bool color) {
    GlyphPiece piece;
    piece.advance = advance;
    piece.color = color;
    auto slot = atlas_.Add(width, height, topRowFirst);
    // When the atlas has no place for it, the piece keeps its advance and colour flag, so the
    // text's spacing holds.
    if (slot.page < 0) return piece;
    const Texture* page = atlas_.page(slot.page);
    const float pw = float(page->width()), ph = float(page->height());
    piece.page = slot.page;
    // Fractions of the page: on a page 512 pixels wide, a slot at x 128 starts at 0.25.
    piece.uv = {slot.x / pw, slot.y / ph, slot.width / pw, slot.height / ph};
    piece.x = x;
    piece.y = y;
    piece.width = width;
    piece.height = height;
    return piece;
}

const GlyphPiece& Font::MissingBox(int pixelSize, char32_t cp) {
    // insert reports whether the character is new, so each one is logged once per font, while the
    // box is shared by every missing character of that size.
    if (loggedMissing_.insert(cp).second)
        LogWarning(Concat("Font: no font of ", name(), " has ", Hex(cp), ", drawn as a box"));
    pixelSize = std::max(pixelSize, 1);
    auto it = boxes_.find(pixelSize);
    if (it != boxes_.end()) return it->second;
    // Size 28 gives a box of 14 x 20 with a stroke of 2 and a bearing of 1, hence an advance of
    // 16. The minimums keep tiny sizes from collapsing to nothing.
    const int w = std::max(3, Mathf::RoundToInt(pixelSize * 0.5f));
    const int h = std::max(4, Mathf::RoundToInt(pixelSize * 0.7f));
    const int stroke = std::max(1, pixelSize / 14);
    const int bearing = std::max(1, pixelSize / 16);
    std::vector<Color32> bitmap(static_cast<std::size_t>(w) * h, Color32{255, 255, 255, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke)
                bitmap[static_cast<std::size_t>(y) * w + x].a = 255;
    ++stats_.rasterized;
    return boxes_.emplace(pixelSize, Store(w, h, bitmap, bearing, 0, w + 2 * bearing, false)).first->second;
}

// Both characters are looked up in the same face, so a pair split between two faces cannot be
// measured here. A face that does not open gives 0.
int Font::Kerning(int face, int pixelSize, char32_t left, char32_t right) {
    if (IsColorFace(face)) return 0;
    TTF_Font* f = At(face, pixelSize);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, left, right) : 0;
}

}  // namespace engine
