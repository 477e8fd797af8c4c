#pragma once
// Turned pictures on the software renderer. SDL's (2.26) stretches a picture into a temporary surface, turns
// that into another and blends it, every copy, through a slow general blit when it is tinted. Here the
// picture's pixels are read back once, and each turn samples them straight into a texture of the turned size
// with the tint baked in, which SDL then copies by its fast plain blend.
// A picture that rests or spins round comes back to the same angles: rounded to steps fine enough to look
// smooth, a step's turn drawn a second time within a couple of seconds is kept and only copied after.
// The rest (a size changing every frame: a piece mid-flip, a squash; a slow turn that never comes back) is
// turned each time into a scratch texture, only the part that shows. A copy not drawn for a couple of seconds
// of drawn frames is dropped, and the kept pixels stay within a budget.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/TexturePart.h"
#include "engine/render/TurnedPixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TurnedCopyCache {
public:
    // A picture as it is turned: the part of a texture stretched to outW x outH, flipped, tinted.
    struct Picture {
        TexturePart part;
        int outW = 0, outH = 0;
        bool flipX = false, flipY = false;
        bool smooth = true;
        std::uint32_t tint = 0xFFFFFFFF;  // colour and alpha modulation, ARGB
        auto operator<=>(const Picture&) const = default;
    };
    // A texture to copy unscaled (modulation off, the picture's blend mode) from a part onto the screen.
    struct Copy {
        SDL_Texture* texture = nullptr;  // null: nothing shows
        PixelRect from, to;
    };

    // The angle keeps to steps: whole degrees, finer for big pictures so a step moves no corner much more
    // than kStepPixels.
    static constexpr double kStepPixels = 1.0;
    static constexpr long kMostStepsPerDegree = 8;
    static constexpr int kKeepFrames = 120;
    static constexpr std::size_t kPixelBudget = std::size_t(6) << 20;
    // A turned picture this many times the size of its part that shows is turned only where it shows.
    static constexpr int kMostHidden = 4;

    TurnedCopyCache() = default;
    ~TurnedCopyCache();
    TurnedCopyCache(const TurnedCopyCache&) = delete;
    TurnedCopyCache& operator=(const TurnedCopyCache&) = delete;

    // Starts a drawn frame: drops copies left unused.
    void BeginFrame();
    // The picture turned by the step nearest the angle (degrees clockwise about its centre, SDL's y-down
    // screen) with its unturned rectangle's top-left at (left, top), for the part of the screen `view`;
    // nullopt when the renderer refuses.
    std::optional<Copy> Find(SDL_Renderer* renderer, const Picture& picture, double angle, int left, int top,
                             const PixelRect& view);

    std::size_t keptCopies() const { return copies_.size(); }
    std::size_t keptPixels() const { return pixels_; }

private:
    struct Source {
        std::vector<std::uint32_t> pixels;  // bordered
        std::uint64_t lastFrame = 0;
    };
    struct Key {
        Picture picture;
        long step = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Kept {
        SDL_Texture* texture = nullptr;  // owned
        PixelRect bounds;                // relative to the unturned rectangle's top-left
        std::uint64_t lastFrame = 0;
    };

    void Reset(SDL_Renderer* renderer);
    // The picture's pixels as the renderer holds them, read back once.
    const Source* SourceOf(const Picture& picture);
    // Turns the picture over `region` into a new or the scratch streaming texture.
    bool TurnInto(SDL_Texture* texture, const Source& source, const Picture& picture, const TurnShape& shape,
                  const PixelRect& region);
    SDL_Texture* Grown(SDL_Texture*& texture, int& w, int& h, int needW, int needH, int access);
    void Drop(std::map<Key, Kept>::iterator it);
    void Clear();
    // Frees room for more pixels by dropping the copies unused longest; false when it cannot.
    bool MakeRoom(std::size_t pixels);

    std::map<Key, Kept> copies_;
    std::map<TexturePart, Source> sources_;
    std::map<Key, std::uint64_t> seen_;  // the last frame each picture was drawn at each step
    // Owned: the target sources are read back through, and the texture of turns that are not kept.
    SDL_Texture* readTarget_ = nullptr;
    int readW_ = 0, readH_ = 0;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t pixels_ = 0;
};

}  // namespace engine
