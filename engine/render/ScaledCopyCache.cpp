/*
 * Keeps one map entry per picture, size and cut, and turns it into textures step by step.
 * BeginFrame must run first each frame: it sets the renderer, advances frame_ and throws out stale
 * entries. Find then records the draw and, once the entry proves steady, has Make stretch the copy
 * and Tinted bake a twin from it. Both ask MakeRoom before creating a texture and add its size to
 * pixels_; Drop and the retint in Find take it off again, so pixels_ matches the textures held.
 */
#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/PixelModulation.h"
#include "engine/render/RenderTargetScope.h"

namespace engine {

ScaledCopyCache::~ScaledCopyCache() {
    // Copies of a renderer that is gone were freed with it.
    if (generation_ != Display::rendererGeneration()) return;
    for (auto& [key, entry] : entries_)
        for (SDL_Texture* texture : {entry.copy, entry.tinted})
            if (texture) SDL_DestroyTexture(texture);
}

// Twins are not counted here, though their pixels are part of keptPixels().
std::size_t ScaledCopyCache::keptCopies() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : entries_) n += entry.copy != nullptr;
    return n;
}

void ScaledCopyCache::BeginFrame(SDL_Renderer* renderer, std::uint64_t rendererGeneration) {
    if (renderer != renderer_ || rendererGeneration != generation_) {
        // Textures may be destroyed only while their renderer generation is still the live one;
        // otherwise the entries are just forgotten below.
        if (generation_ == Display::rendererGeneration()) Clear();
        entries_.clear();
        pixels_ = 0;
        renderer_ = renderer;
        generation_ = rendererGeneration;
    }
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        // An entry last drawn in frame 10 survives frame 130 (10 + 120 is not below 130) and goes
        // in frame 131. Drop erases it, which is why next was taken beforehand.
        if (it->second.lastFrame + kKeepFrames < frame_) Drop(it);
        it = next;
    }
}

ScaledCopyCache::Copy ScaledCopyCache::Find(const Source& source, int w, int h, Cut cut, std::uint32_t tint) {
    if (!renderer_ || !source.texture || w <= 0 || h <= 0) return {};
    // The entry is added even though no copy is made yet: it is what lets the next draw see that
    // the size has held.
    auto [it, added] = entries_.try_emplace(Key{source, w, h, cut});
    Entry& entry = it->second;
    // Seen this frame or the one before: it holds its size, so it is worth a copy.
    const bool steady = !added && entry.lastFrame + 1 >= frame_;
    const bool steadyTint = steady && entry.lastTint == tint;
    // Stamped after steady and steadyTint have read the old values, and before Tinted runs:
    // MakeRoom never drops an entry of the current frame, so the entry referenced here cannot be
    // erased under it.
    entry.lastFrame = frame_;
    entry.lastTint = tint;
    if (!entry.copy && steady) entry.copy = Make(source, w, h, cut, entry);
    if (!entry.copy || tint == kNoTint || entry.clear) return {entry.copy, entry.opaque, entry.clear};
    // The old twin goes only once a new tint has held, and before the new one is made, so its
    // pixels are back in the budget when Tinted asks for room.
    if (entry.tinted && entry.tintedBy != tint && steadyTint) {
        SDL_DestroyTexture(entry.tinted);
        entry.tinted = nullptr;
        pixels_ -= std::size_t(w) * std::size_t(h);
    }
    if (!entry.tinted && steadyTint && (entry.tinted = Tinted(it->first, entry, tint))) entry.tintedBy = tint;
    // An opaque copy under tint 0x80FFFFFF gives a translucent twin, so opaque also needs the
    // tint's alpha to be 0xFF.
    if (entry.tinted && entry.tintedBy == tint) return {entry.tinted, entry.opaque && (tint >> 24) == 0xFF, false, true};
    return {entry.copy, entry.opaque, entry.clear};
}

SDL_Texture* ScaledCopyCache::Tinted(const Key& key, const Entry& entry, std::uint32_t tint) {
    const std::size_t count = std::size_t(key.w) * std::size_t(key.h);
    if (!MakeRoom(count)) return nullptr;
    std::vector<Uint32> pixels(count);
    {
        // SDL reads pixels from the current render target, so the copy has to be the target for
        // the read.
        const RenderTargetScope from(renderer_, entry.copy);
        if (!from.ok() ||
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), key.w * 4) != 0)
            return nullptr;
    }
    for (Uint32& p : pixels) p = ModulateArgb(p, tint);
    SDL_Texture* tinted =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
    if (!tinted) return nullptr;
    if (SDL_UpdateTexture(tinted, nullptr, pixels.data(), key.w * 4) != 0) {
        SDL_DestroyTexture(tinted);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    pixels_ += count;
    return tinted;
}

// When the read fails both flags stay false, and the copy is simply blended like any other.
void ScaledCopyCache::ReadCoverage(const SDL_Rect& part, Entry& entry) const {
    std::vector<Uint32> pixels(std::size_t(part.w) * std::size_t(part.h));
    if (SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, pixels.data(), part.w * 4) != 0) return;
    entry.opaque = std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xFF; });
    entry.clear = std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0; });
}

SDL_Texture* ScaledCopyCache::Make(const Source& source, int w, int h, Cut cut, Entry& entry) {
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    if (!MakeRoom(pixels)) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    bool ok = false;
    {
        // Blending and modulation off: SDL stretches straight into the copy, as it does into its temporary.
        const RawTextureScope raw(source.texture);
        const RenderTargetScope into(renderer_, copy);
        const SDL_Rect src{source.x, source.y, source.w, source.h};
        const SDL_Rect shown{cut.x, cut.y, cut.w, cut.h};
        // The chain stops at the first failure; without the ok() test the clip and the picture
        // would land on whatever target was current.
        ok = into.ok() && (cut.whole() || SDL_RenderSetClipRect(renderer_, &shown) == 0) &&
             SDL_RenderCopy(renderer_, source.texture, &src, nullptr) == 0;
        // Has to happen while the copy is still the target. With a cut, only the shown part was
        // drawn, so only that part is judged.
        if (ok) ReadCoverage(cut.whole() ? SDL_Rect{0, 0, w, h} : shown, entry);
    }
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    pixels_ += pixels;
    return copy;
}

// Copy and twin have the same size and were counted separately: a 100 x 50 entry with both gives
// back 10000 pixels. The key is read for that, so the erase comes last.
void ScaledCopyCache::Drop(std::map<Key, Entry>::iterator it) {
    for (SDL_Texture* texture : {it->second.copy, it->second.tinted})
        if (texture) {
            SDL_DestroyTexture(texture);
            pixels_ -= std::size_t(it->first.w) * std::size_t(it->first.h);
        }
    entries_.erase(it);
}

void ScaledCopyCache::Clear() {
    while (!entries_.empty()) Drop(entries_.begin());
}

bool ScaledCopyCache::MakeRoom(std::size_t pixels) {
    // Refused before anything is dropped, since emptying the whole cache would not help.
    if (pixels > kPixelBudget) return false;
    // The budget is 8388608 pixels: four copies of 1080 x 1920 (8294400) fit, a fifth pushes out
    // the one drawn longest ago. Entries without a copy are passed over, as they free nothing.
    while (pixels_ + pixels > kPixelBudget) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.copy && (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        // Everything kept is in use this frame: no room.
        if (oldest == entries_.end() || oldest->second.lastFrame == frame_) return false;
        Drop(oldest);
    }
    return true;
}

}  // namespace engine
