/*
 * Turns pictures by sampling their pixels on the CPU and hands back textures the renderer can copy
 * unscaled. Find rounds the angle to a step, gives back a kept copy if there is one, and otherwise
 * turns the source pixels from SourceOf into a new kept texture or the shared scratch. BeginFrame
 * has to run once per drawn frame, because the frame counter it advances decides what is stale,
 * what MakeRoom may drop and what was drawn lately. Kept copies and source pixels count towards
 * one total, pixels_. The textures belong to one renderer generation, and a change of either makes
 * Find start over through Reset.
 */
#include "engine/render/TurnedCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/RenderTargetScope.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Whole degrees are steps; finer ones for big pictures, so a step moves the far corners about a pixel.
long StepsPerTurn(int w, int h) {
    const double rim = std::hypot(double(w), double(h)) * kPi;  // the far corners' path, in pixels
    // A 300 x 400 picture has a diagonal of 500 and a rim of about 1571 pixels, 4.4 per degree, so
    // it gets 5 steps per degree and 1800 per turn.
    const double perDegree = std::ceil(rim / 360.0 / TurnedCopyCache::kStepPixels);
    return 360 * std::clamp(long(perDegree), 1L, TurnedCopyCache::kMostStepsPerDegree);
}

std::size_t Area(int w, int h) {
    return std::size_t(w) * std::size_t(h);
}

// Rectangles that don't meet give a width or height of 0, never a negative one; Find tests for
// exactly that.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

TurnedCopyCache::~TurnedCopyCache() {
    // Textures of a renderer that is gone were freed with it.
    if (renderer_ && generation_ == Display::rendererGeneration()) Clear();
}

void TurnedCopyCache::Reset(SDL_Renderer* renderer) {
    // Handles of an earlier generation must not be destroyed again, so they are only forgotten
    // below.
    if (renderer_ && generation_ == Display::rendererGeneration()) Clear();
    copies_.clear();
    sources_.clear();
    seen_.clear();
    readTarget_ = scratch_ = nullptr;
    readW_ = readH_ = scratchW_ = scratchH_ = 0;
    pixels_ = 0;
    renderer_ = renderer;
    generation_ = Display::rendererGeneration();
}

void TurnedCopyCache::BeginFrame() {
    ++frame_;
    for (auto it = copies_.begin(); it != copies_.end();) {
        // Drop erases the entry, so the next position is taken first.
        auto next = std::next(it);
        if (it->second.lastFrame + kKeepFrames < frame_) Drop(it);
        it = next;
    }
    std::erase_if(sources_, [this](const auto& source) {
        if (source.second.lastFrame + kKeepFrames >= frame_) return false;
        pixels_ -= source.second.pixels.size();
        return true;
    });
    std::erase_if(seen_, [this](const auto& seen) { return seen.second + kKeepFrames < frame_; });
}

std::optional<TurnedCopyCache::Copy> TurnedCopyCache::Find(SDL_Renderer* renderer, const Picture& picture,
                                                           double angle, int left, int top, const PixelRect& view) {
    if (!renderer || !picture.part.texture || picture.part.w <= 0 || picture.part.h <= 0) return std::nullopt;
    // The generation is compared too, since a new renderer can sit at the old one's address.
    if (renderer != renderer_ || generation_ != Display::rendererGeneration()) Reset(renderer);
    const long steps = StepsPerTurn(picture.outW, picture.outH);
    long step = std::lround(angle / 360.0 * double(steps)) % steps;
    // The remainder keeps the sign of the angle: with 360 steps, -90 degrees gives -90 and becomes
    // 270, sharing its copy with 270 degrees.
    if (step < 0) step += steps;
    const TurnShape shape{picture.outW, picture.outH, double(step) * 360.0 / double(steps), picture.flipX,
                          picture.flipY, picture.smooth};
    const PixelRect bounds = TurnedBounds(shape);
    const PixelRect placed{left + bounds.x, top + bounds.y, bounds.w, bounds.h};
    const PixelRect shown = Intersect(placed, view);
    // Returned before seen_ is touched, so a picture outside the view doesn't count as drawn at
    // this step.
    if (shown.w == 0 || shown.h == 0) return Copy{};

    const Key key{picture, step};
    // Drawn at this step before, lately: it comes back to it (it rests, or spins round), so it is worth a copy.
    auto [seen, first] = seen_.try_emplace(key, frame_);
    // A second draw within the same frame also counts as steady, so a picture repeated on screen
    // gets a kept copy at once.
    const bool steady = !first;
    seen->second = frame_;
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastFrame = frame_;
        return Copy{it->second.texture, {0, 0, bounds.w, bounds.h}, placed};
    }
    // The pointer stays valid through MakeRoom below, which erases copies only.
    const Source* source = SourceOf(picture);
    if (!source) return std::nullopt;
    const bool mostlyShown = Area(placed.w, placed.h) <= kMostHidden * Area(shown.w, shown.h);
    if (steady && mostlyShown && MakeRoom(Area(bounds.w, bounds.h))) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bounds.w, bounds.h);
        // Turned over its whole bounds, not just the visible part, so the copy still serves when
        // the picture moves. A failure falls through to the scratch.
        if (texture && TurnInto(texture, *source, picture, shape, bounds)) {
            copies_[key] = {texture, bounds, frame_};
            pixels_ += Area(bounds.w, bounds.h);
            return Copy{texture, {0, 0, bounds.w, bounds.h}, placed};
        }
        if (texture) SDL_DestroyTexture(texture);
    }
    // Turned this once, only where it shows.
    if (!Grown(scratch_, scratchW_, scratchH_, shown.w, shown.h, SDL_TEXTUREACCESS_STREAMING)) return std::nullopt;
    const PixelRect region{shown.x - left, shown.y - top, shown.w, shown.h};
    if (!TurnInto(scratch_, *source, picture, shape, region)) return std::nullopt;
    // The next turn that isn't kept overwrites the scratch, so the caller has to copy it before
    // calling Find again.
    return Copy{scratch_, {0, 0, shown.w, shown.h}, shown};
}

// Keyed by the part alone: every size, flip, tint and angle of it shares one read-back.
const TurnedCopyCache::Source* TurnedCopyCache::SourceOf(const Picture& picture) {
    const TexturePart& part = picture.part;
    if (auto it = sources_.find(part); it != sources_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    if (!Grown(readTarget_, readW_, readH_, part.w, part.h, SDL_TEXTUREACCESS_TARGET)) return nullptr;
    Source source;
    // One clear texel on each side lets filtering fade out at the edges. For a part 4 wide the
    // stride is 6 and its first pixel lands at index 7.
    const int stride = part.w + 2;
    source.pixels.assign(Area(stride, part.h + 2), 0);
    source.lastFrame = frame_;

    {
        // Copied unscaled with blending and modulation off: the texture's own pixels.
        const RawTextureScope raw(part.texture);
        const RenderTargetScope into(renderer_, readTarget_);
        const SDL_Rect from{part.x, part.y, part.w, part.h}, at{0, 0, part.w, part.h};
        if (!into.ok() || SDL_RenderCopy(renderer_, part.texture, &from, &at) != 0 ||
            SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &source.pixels[std::size_t(stride) + 1],
                                 stride * 4) != 0)
            return nullptr;
    }
    // Counted and stored only after a successful read, so a failed one is tried again at the next
    // call.
    pixels_ += source.pixels.size();
    return &(sources_[part] = std::move(source));
}

bool TurnedCopyCache::TurnInto(SDL_Texture* texture, const Source& source, const Picture& picture,
                               const TurnShape& shape, const PixelRect& region) {
    const SDL_Rect rect{0, 0, region.w, region.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) return false;
    // SDL gives the pitch in bytes, TurnPixels takes it in pixels.
    TurnPixels({source.pixels, picture.part.w, picture.part.h}, shape, picture.tint, region, static_cast<std::uint32_t*>(pixels),
               pitch / 4);
    SDL_UnlockTexture(texture);
    return true;
}

SDL_Texture* TurnedCopyCache::Grown(SDL_Texture*& texture, int& w, int& h, int needW, int needH, int access) {
    if (texture && needW <= w && needH <= h) return texture;
    if (texture) SDL_DestroyTexture(texture);
    // Neither side shrinks: 200 x 50 asked for 100 x 80 becomes 200 x 80, which saves recreating
    // it for alternating shapes. The old content is lost.
    w = std::max(w, needW), h = std::max(h, needH);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (!texture) w = h = 0;
    return texture;
}

void TurnedCopyCache::Drop(std::map<Key, Kept>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    pixels_ -= Area(it->second.bounds.w, it->second.bounds.h);
    copies_.erase(it);
}

void TurnedCopyCache::Clear() {
    while (!copies_.empty()) Drop(copies_.begin());
    for (SDL_Texture* texture : {readTarget_, scratch_})
        if (texture) SDL_DestroyTexture(texture);
    readTarget_ = scratch_ = nullptr;
    readW_ = readH_ = scratchW_ = scratchH_ = 0;
}

// A request above the whole budget is refused first, before it could empty the cache in vain.
// Source pixels use up budget as well but aren't freed here.
bool TurnedCopyCache::MakeRoom(std::size_t pixels) {
    if (pixels > kPixelBudget) return false;
    while (pixels_ + pixels > kPixelBudget) {
        auto oldest = copies_.end();
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
        // Everything kept is in use this frame: no room.
        if (oldest == copies_.end() || oldest->second.lastFrame == frame_) return false;
        Drop(oldest);
    }
    return true;
}

}  // namespace engine
