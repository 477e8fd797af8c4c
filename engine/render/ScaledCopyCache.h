#pragma once
// SDL's software renderer (SDL 2.26) draws a filtered picture that is blended or tinted at another size by
// stretching it into a temporary surface of the size it shows at, on every copy, and blending that onto the
// screen. Most pictures show at the same size frame after frame, so this keeps the stretched copy: made on
// the second frame running a picture is drawn at one size (SDL stretches it the same way, onto a target
// texture with blending off), then copied unscaled, which gives the same pixels for a fraction of the work.
// A picture cut by the clip is stretched by SDL from the part that shows, so its copy is made under the same
// clip, placed as on the screen, and keyed by it too.
// A copy drawn with the same tint or alpha two frames running gets a twin with the tint baked in, which SDL
// copies by its fast plain blits (a modulated copy takes its slow general one).
// Sizes that change every frame (a piece mid-flip) are never kept. A copy not drawn for a couple of seconds
// of drawn frames is dropped, and the kept copies stay within a pixel budget.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/render/TexturePart.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCopyCache {
public:
    using Source = TexturePart;  // the part drawn
    // The part of the copy that shows (the clip, in the copy's pixels); the whole copy when it is not cut.
    struct Cut {
        int x = 0, y = 0, w = -1, h = -1;
        bool whole() const { return w < 0; }
        auto operator<=>(const Cut&) const = default;
    };

    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel of the shown part opaque: copied without blending at full alpha
        bool clear = false;   // every pixel of the shown part fully transparent: nothing to copy
        bool tinted = false;  // the tint is baked in: copied without modulation
    };

    static constexpr int kKeepFrames = 120;
    static constexpr std::size_t kPixelBudget = std::size_t(8) << 20;

    ScaledCopyCache() = default;
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // Starts a drawn frame on this renderer: drops copies left unused, and every copy of another renderer.
    void BeginFrame(SDL_Renderer* renderer, std::uint64_t rendererGeneration);
    // The picture stretched to w x h, the whole texture to copy unscaled with the source's blend and the
    // tint (ARGB modulation) unless baked in; null while it is not worth keeping yet, or when SDL refuses
    // (drawn the usual way then).
    Copy Find(const Source& source, int w, int h, Cut cut, std::uint32_t tint);

    std::size_t keptCopies() const;
    std::size_t keptPixels() const { return pixels_; }

private:
    struct Key {
        Source source;
        int w = 0, h = 0;
        Cut cut;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // owned; null until made
        bool opaque = false, clear = false;
        std::uint64_t lastFrame = 0;
        std::uint32_t lastTint = 0xFFFFFFFF;
        SDL_Texture* tinted = nullptr;  // owned: the copy with tintedBy baked in
        std::uint32_t tintedBy = 0xFFFFFFFF;
    };

    SDL_Texture* Make(const Source& source, int w, int h, Cut cut, Entry& entry);
    // The copy with the tint baked in, or null.
    SDL_Texture* Tinted(const Key& key, const Entry& entry, std::uint32_t tint);
    // Reads the part of the copy being made (the render target) to tell whether it is opaque or clear.
    void ReadCoverage(const SDL_Rect& part, Entry& entry) const;
    void Drop(std::map<Key, Entry>::iterator it);
    void Clear();
    // Frees room for more pixels by dropping the copies unused longest; false when it cannot.
    bool MakeRoom(std::size_t pixels);

    std::map<Key, Entry> entries_;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t pixels_ = 0;
};

}  // namespace engine
