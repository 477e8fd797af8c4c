#pragma once
// The screen the drawing benchmarks measure (300 images and 60 texts at 1080 x 1920; or the 300 images alone,
// turning) and the yardstick they are held to: the same textures drawn by a plain SDL loop with SDL_RenderCopy
// (SDL_RenderCopyEx when turning). The loop talks to SDL directly on purpose.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace bench {

inline constexpr int kImages = 300;
inline constexpr int kTexts = 60;
inline constexpr int kFontSize = 40;

inline std::string Label(int i) { return "Label " + std::to_string(i) + ": tap"; }
inline engine::Rect ImageRect(int i) {
    return {float((i * 97) % (1080 - 128)), float((i * 61) % (1920 - 128)), 128, 128};
}
inline engine::Rect TextRect(int i) { return {float((i % 3) * 360), float(1900 - (i / 3 + 1) * 92), 360, 92}; }
// Image i's turn in a frame, degrees clockwise on the screen: each its own, all turning.
inline double TurnAngle(int i, int frame) { return double((i * 37 + frame * 3) % 360); }

// Eight 128 px discs in different colours.
inline std::vector<std::shared_ptr<engine::Texture>> Discs() {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int k = 0; k < 8; ++k) {
        auto t = engine::Texture::Create(128, 128);
        auto px = t->mutablePixels();
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                int dx = x - 64, dy = y - 64;
                px[y * 128 + x] = {std::uint8_t(x * 2), std::uint8_t(y * 2), std::uint8_t(k * 30),
                                   std::uint8_t(dx * dx + dy * dy < 60 * 60 ? 230 : 0)};
            }
        t->MarkDirty(0, 0, 128, 128);
        t->Apply();
        out.push_back(t);
    }
    return out;
}

class PlainSdlScreen {
public:
    PlainSdlScreen(SDL_Renderer* renderer, const std::vector<std::shared_ptr<engine::Texture>>& discs)
        : renderer_(renderer) {
        for (auto& t : discs) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
            auto px = t->pixels();
            for (int y = 0; y < 128; ++y)  // textures are stored bottom row first
                std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &px[(127 - y) * 128], 512);
            textures_.push_back(Upload(s));
            // Filtered as the engine filters its copy (turning samples the texture).
            SDL_SetTextureScaleMode(textures_.back(), t->filterMode() == engine::FilterMode::Point
                                                          ? SDL_ScaleModeNearest
                                                          : SDL_ScaleModeLinear);
        }
        TTF_Font* ttf = TTF_OpenFont(engine::Font::DefaultChain()[0].c_str(), kFontSize);
        for (int i = 0; i < kTexts; ++i) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, Label(i).c_str(), SDL_Color{20, 20, 40, 255});
            engine::Rect rc = TextRect(i);
            textRects_.push_back({int(rc.x), 1920 - int(rc.y + rc.height) + (92 - s->h) / 2, s->w, s->h});
            texts_.push_back(Upload(s));
        }
        TTF_CloseFont(ttf);
    }
    ~PlainSdlScreen() {
        for (auto* t : textures_) SDL_DestroyTexture(t);
        for (auto* t : texts_) SDL_DestroyTexture(t);
    }
    PlainSdlScreen(const PlainSdlScreen&) = delete;
    PlainSdlScreen& operator=(const PlainSdlScreen&) = delete;

    // One frame; with clip, under a full-screen clip rectangle (as the masked UI screen is).
    void Draw(SDL_Color clear, bool clip) {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        SDL_Rect full{0, 0, 1080, 1920};
        if (clip) SDL_RenderSetClipRect(renderer_, &full);
        for (int i = 0; i < kImages; ++i) {
            engine::Rect rc = ImageRect(i);
            SDL_Rect dst{int(rc.x), 1920 - int(rc.y) - 128, 128, 128};
            SDL_RenderCopy(renderer_, textures_[i % textures_.size()], nullptr, &dst);
        }
        for (int i = 0; i < kTexts; ++i) SDL_RenderCopy(renderer_, texts_[i], nullptr, &textRects_[i]);
        if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // One frame of the images alone, each turned about its centre.
    void DrawTurned(SDL_Color clear, int frame) {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        for (int i = 0; i < kImages; ++i) {
            engine::Rect rc = ImageRect(i);
            SDL_Rect dst{int(rc.x), 1920 - int(rc.y) - 128, 128, 128};
            SDL_RenderCopyEx(renderer_, textures_[i % textures_.size()], nullptr, &dst, TurnAngle(i, frame), nullptr,
                             SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Texture* Upload(SDL_Surface* s) {
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        return tex;
    }

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Texture*> texts_;
    std::vector<SDL_Rect> textRects_;
};

// Runs both paths in turn, frame by frame, so machine load affects them alike; reports both and the ratio.
template <typename State, typename Baseline, typename Engine>
void CompareFrames(State& state, Baseline&& baseline, Engine&& engineFrame) {
    using Clock = std::chrono::steady_clock;
    double base = 0, eng = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        baseline();
        auto t1 = Clock::now();
        engineFrame();
        auto t2 = Clock::now();
        base += std::chrono::duration<double, std::milli>(t1 - t0).count();
        eng += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["baseline_ms"] = base / state.iterations();
    state.counters["engine_ms"] = eng / state.iterations();
    state.counters["ratio"] = eng / base;
}

}  // namespace bench
