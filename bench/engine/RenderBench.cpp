// Drawing costs on the headless software renderer at 1080 x 1920.
// Goal: a screen of 300 images and 60 texts draws within 1.3 x the time of a plain SDL loop drawing the same
// textures with SDL_RenderCopy in the same run (BM_ScreenRatio reports both and the ratio); texts drawn again
// rasterise nothing new (the "rasterized" counter stays 0 after the first frame).
// The baseline talks to SDL directly on purpose: it is the yardstick the engine's path is held to.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kImages = 300;
constexpr int kTexts = 60;
constexpr int kFontSize = 40;

std::string Label(int i) { return "Label " + std::to_string(i) + ": tap"; }

Rect ImageRect(int i) { return {float((i * 97) % (1080 - 128)), float((i * 61) % (1920 - 128)), 128, 128}; }
Rect TextRect(int i) { return {float((i % 3) * 360), float(1900 - (i / 3 + 1) * 92), 360, 92}; }

struct Screen {
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<TextLayout> layouts;
    // The baseline's own SDL objects.
    std::vector<SDL_Texture*> sdlTextures;
    std::vector<SDL_Texture*> sdlTexts;
    std::vector<SDL_Rect> sdlTextRects;

    Screen() {
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        renderer = std::make_unique<Renderer>(*display);
        for (int k = 0; k < 8; ++k) {
            auto t = Texture::Create(128, 128);
            auto px = t->mutablePixels();
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    int dx = x - 64, dy = y - 64;
                    px[y * 128 + x] = {std::uint8_t(x * 2), std::uint8_t(y * 2), std::uint8_t(k * 30),
                                       std::uint8_t(dx * dx + dy * dy < 60 * 60 ? 230 : 0)};
                }
            t->MarkDirty(0, 0, 128, 128);
            t->Apply();
            textures.push_back(t);
        }
        Font& font = *Font::Default();
        for (int i = 0; i < kTexts; ++i) {
            TextGenerationSettings s;
            s.fontSize = kFontSize;
            s.rect = TextRect(i);
            s.alignment = TextAnchor::MiddleLeft;
            layouts.push_back(TextGenerator::Generate(font, Label(i), s));
        }
        SDL_Renderer* r = display->sdlRenderer();
        for (auto& t : textures) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
            auto px = t->pixels();
            for (int y = 0; y < 128; ++y) std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &px[(127 - y) * 128], 512);
            SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            sdlTextures.push_back(tex);
            SDL_FreeSurface(s);
        }
        TTF_Font* ttf = TTF_OpenFont(Font::DefaultChain()[0].c_str(), kFontSize);
        for (int i = 0; i < kTexts; ++i) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, Label(i).c_str(), SDL_Color{20, 20, 40, 255});
            SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            Rect rc = TextRect(i);
            sdlTexts.push_back(tex);
            sdlTextRects.push_back({int(rc.x), 1920 - int(rc.y + rc.height) + (92 - s->h) / 2, s->w, s->h});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(ttf);
    }
    ~Screen() {
        for (auto* t : sdlTextures) SDL_DestroyTexture(t);
        for (auto* t : sdlTexts) SDL_DestroyTexture(t);
    }

    void DrawBaseline() {
        SDL_Renderer* r = display->sdlRenderer();
        SDL_SetRenderDrawColor(r, 230, 240, 250, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kImages; ++i) {
            Rect rc = ImageRect(i);
            SDL_Rect dst{int(rc.x), 1920 - int(rc.y) - 128, 128, 128};
            SDL_RenderCopy(r, sdlTextures[i % 8], nullptr, &dst);
        }
        for (int i = 0; i < kTexts; ++i) SDL_RenderCopy(r, sdlTexts[i], nullptr, &sdlTextRects[i]);
        SDL_RenderPresent(r);
    }

    void DrawEngine() {
        renderer->Clear(Color(0.9f, 0.94f, 0.98f, 1));
        for (int i = 0; i < kImages; ++i) renderer->DrawQuad(textures[i % 8].get(), ImageRect(i), {0, 0, 1, 1}, Color::white());
        Font& font = *Font::Default();
        for (const auto& layout : layouts) renderer->DrawText(font, layout, Color(0.08f, 0.08f, 0.16f, 1));
        display->Present();
    }
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void BM_SdlBaseline(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) s.DrawBaseline();
}
BENCHMARK(BM_SdlBaseline)->Unit(benchmark::kMillisecond);

void BM_EngineRenderer(benchmark::State& state) {
    Screen& s = TheScreen();
    s.DrawEngine();
    const int before = Font::Default()->stats().rasterized;
    for (auto _ : state) s.DrawEngine();
    state.counters["copies"] = s.renderer->stats().copies;
    state.counters["rasterized"] = Font::Default()->stats().rasterized - before;
    s.renderer->ResetStats();
}
BENCHMARK(BM_EngineRenderer)->Unit(benchmark::kMillisecond);

// Both paths in turn, frame by frame, so machine load affects them alike.
void BM_ScreenRatio(benchmark::State& state) {
    Screen& s = TheScreen();
    using Clock = std::chrono::steady_clock;
    double baseline = 0, engine = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.DrawBaseline();
        auto t1 = Clock::now();
        s.DrawEngine();
        auto t2 = Clock::now();
        baseline += std::chrono::duration<double, std::milli>(t1 - t0).count();
        engine += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["baseline_ms"] = baseline / state.iterations();
    state.counters["engine_ms"] = engine / state.iterations();
    state.counters["ratio"] = engine / baseline;
}
BENCHMARK(BM_ScreenRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
