#pragma once
// A font as the UI sees it: a chain of font files tried in order for each code point (SDL_ttf has no
// fallback of its own), rasterised through SDL_ttf with HarfBuzz shaping. Text is rasterised in pieces:
// one glyph, one cluster (a letter with its marks, an emoji sequence) or, for scripts whose letters join
// (Arabic, Devanagari), one shaped word. Pieces are cached in a glyph atlas per font, by face, pixel size
// and text, so drawing a text again rasterises nothing. Colour bitmap fonts (Noto Color Emoji) are opened
// at their one native size and scaled to the size asked.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/resources/Asset.h"
#include "engine/render/Unicode.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// Pixels at one size; descent is negative (below the baseline).
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
};

// One rasterised piece of text.
struct GlyphPiece {
    int page = -1;  // atlas page; -1 when there is nothing to draw (spaces)
    Rect uv;        // in the page texture
    // The bitmap's bottom-left corner relative to the pen on the baseline, in pixels, y up.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    bool color = false;  // colour bitmap: keeps its colours, takes only the text's alpha
};

class Font : public Asset {
public:
    static constexpr std::string_view kAssetType = "Font";

    struct Stats {
        int rasterized = 0;  // pieces rasterised (cache misses)
        int lookups = 0;     // piece requests
    };

    // Font files at their Debian paths: DejaVu Sans, WenQuanYi Micro Hei, Lohit Devanagari, Noto Color Emoji.
    static std::vector<std::string> DefaultChain();
    // The shared instance of the default chain (created on first use).
    static const std::shared_ptr<Font>& Default();
    static void SetDefault(std::shared_ptr<Font> font);
    // A chain of font files ("file.ttc#1" picks a face of a collection). Empty or missing files are skipped
    // with one warning each; a chain with no usable file still lays out text, as boxes.
    static std::shared_ptr<Font> Create(std::string name, const std::vector<std::string>& chain);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int faceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& facePath(int face) const { return faces_[face].path; }
    bool IsColorFace(int face) const { return face >= 0 && face < faceCount() && faces_[face].fixedSize; }

    // The first face of the chain that has the code point (colour faces first for emoji, or when `next` is
    // U+FE0F); -1 when none has it.
    int FaceFor(char32_t cp, char32_t next = 0);
    // The first face's metrics at a pixel size.
    FontMetrics Metrics(int pixelSize);
    // Rasterised once per face, size, direction and text.
    const GlyphPiece& Piece(int face, int pixelSize, std::u32string_view text, unicode::Script script, bool rtl);
    // The box drawn for a code point no face has; logs the code point once.
    const GlyphPiece& MissingBox(int pixelSize, char32_t cp);
    // Pixels to add between two single glyphs of a face.
    int Kerning(int face, int pixelSize, char32_t left, char32_t right);

    Texture* pageTexture(int page) const { return atlas_.page(page); }
    const GlyphAtlas& atlas() const { return atlas_; }
    const Stats& stats() const { return stats_; }

private:
    struct Face {
        std::string path;
        int index = 0;
        bool fixedSize = false;  // a bitmap font with one size (colour emoji)
        int nativeSize = 0;
        TTF_Font* probe = nullptr;  // for coverage questions, at any size
        std::map<int, TTF_Font*> sizes;
    };

    Font() = default;
    TTF_Font* At(int face, int pixelSize);
    GlyphPiece Rasterize(int face, int pixelSize, std::u32string_view text, unicode::Script script, bool rtl);
    GlyphPiece Store(int width, int height, std::vector<Color32>& topRowFirst, int x, int y, int advance,
                     bool color);

    std::vector<Face> faces_;
    std::unordered_map<char32_t, int> faceOf_;
    std::unordered_map<char32_t, int> emojiFaceOf_;
    std::unordered_map<std::string, GlyphPiece> pieces_;
    std::unordered_map<int, GlyphPiece> boxes_;
    std::unordered_set<char32_t> loggedMissing_;
    std::map<int, FontMetrics> metrics_;
    GlyphAtlas atlas_;
    Stats stats_;
};

}  // namespace engine
