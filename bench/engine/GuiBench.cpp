// UI costs on the headless software renderer at 1080 x 1920, and on the desktop.
// Goals:
//   BM_GuiScreenRatio   a screen of 300 images and 60 texts under a mask draws within 1.3 x the time of a plain
//                       SDL loop drawing the same textures with SDL_RenderCopy in the same run ("ratio");
//                       drawing it again rasterises no glyph ("rasterized" stays 0)
//   BM_HitTest1000      hit testing over 1,000 raycast targets < 0.1 ms per pointer event
//   BM_StillScreenCpu   a still screen on the desktop (run under Xvfb) costs < 1 % of one core ("cpu_percent")
// The baseline talks to SDL directly on purpose: it is the yardstick the engine's path is held to.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr int kImages = 300;
constexpr int kTexts = 60;

std::string Label(int i) { return "Label " + std::to_string(i) + ": tap"; }
Rect ImageRect(int i) { return {float((i * 97) % (1080 - 128)), float((i * 61) % (1920 - 128)), 128, 128}; }
Rect TextRect(int i) { return {float((i % 3) * 360), float(1900 - (i / 3 + 1) * 92), 360, 92}; }

std::shared_ptr<Texture> Disc(int k) {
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
    return t;
}

RectTransform* Place(const std::string& name, Transform* parent, Rect r) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.size());
    rt->SetAnchoredPosition(r.position());
    return rt;
}

struct GuiScreen {
    testing::Harness harness;
    DisplayModule* module = nullptr;
    std::vector<SDL_Texture*> sdlTextures, sdlTexts;
    std::vector<SDL_Rect> textRects;

    GuiScreen() {
        module = harness.engine().GetModule<DisplayModule>();
        GameObject* root = GameObject::Create("canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        RectTransform* mask = Place("mask", root->transform(), {0, 0, 1080, 1920});
        mask->gameObject()->AddComponent<RectMask2D>();
        std::vector<std::shared_ptr<Texture>> textures;
        for (int k = 0; k < 8; ++k) textures.push_back(Disc(k));
        for (int i = 0; i < kImages; ++i) {
            auto* image = Place("image", mask, ImageRect(i))->gameObject()->AddComponent<Image>();
            image->SetSprite(Sprite::Create(textures[i % 8]));
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* text = Place("text", mask, TextRect(i))->gameObject()->AddComponent<Text>();
            text->SetFontSize(40);
            text->SetAlignment(TextAnchor::MiddleLeft);
            text->SetColor(Color(0.08f, 0.08f, 0.16f, 1));
            text->SetText(Label(i));
        }
        harness.Step(2);
        // The baseline's own SDL objects, drawn on the same renderer.
        SDL_Renderer* r = module->display()->sdlRenderer();
        for (auto& t : textures) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
            auto px = t->pixels();
            for (int y = 0; y < 128; ++y)
                std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &px[(127 - y) * 128], 512);
            SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            sdlTextures.push_back(tex);
            SDL_FreeSurface(s);
        }
        TTF_Font* ttf = TTF_OpenFont(Font::DefaultChain()[0].c_str(), 40);
        for (int i = 0; i < kTexts; ++i) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, Label(i).c_str(), SDL_Color{20, 20, 40, 255});
            SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            Rect rc = TextRect(i);
            sdlTexts.push_back(tex);
            textRects.push_back({int(rc.x), 1920 - int(rc.y + rc.height) + (92 - s->h) / 2, s->w, s->h});
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(ttf);
    }
    ~GuiScreen() {
        for (auto* t : sdlTextures) SDL_DestroyTexture(t);
        for (auto* t : sdlTexts) SDL_DestroyTexture(t);
    }

    void DrawBaseline() {
        SDL_Renderer* r = module->display()->sdlRenderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect clip{0, 0, 1080, 1920};
        SDL_RenderSetClipRect(r, &clip);
        for (int i = 0; i < kImages; ++i) {
            Rect rc = ImageRect(i);
            SDL_Rect dst{int(rc.x), 1920 - int(rc.y) - 128, 128, 128};
            SDL_RenderCopy(r, sdlTextures[i % 8], nullptr, &dst);
        }
        for (int i = 0; i < kTexts; ++i) SDL_RenderCopy(r, sdlTexts[i], nullptr, &textRects[i]);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderPresent(r);
    }

    void DrawEngine() {
        module->DrawFrame();
        module->display()->Present();
    }
};

void BM_GuiScreenRatio(benchmark::State& state) {
    GuiScreen s;
    using Clock = std::chrono::steady_clock;
    s.DrawEngine();
    const int before = Font::Default()->stats().rasterized;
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
    state.counters["rasterized"] = Font::Default()->stats().rasterized - before;
}
BENCHMARK(BM_GuiScreenRatio)->Unit(benchmark::kMillisecond);

void BM_HitTest1000(benchmark::State& state) {
    testing::Harness h;
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    // 1,000 targets in a grid of 40 x 25 cells, and a point over one near the end of drawing order.
    for (int i = 0; i < 1000; ++i) {
        int col = i % 25, row = i / 25;
        Place("cell", root->transform(), {col * 43.0f, row * 48.0f, 40, 44})->gameObject()->AddComponent<Image>();
    }
    h.Step(2);
    PointerEventData data(EventSystem::current());
    data.position = {24 * 43.0f + 20, 39 * 48.0f + 20};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::current()->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = double(hits.size());
}
BENCHMARK(BM_HitTest1000)->Unit(benchmark::kMicrosecond);

// A desktop window (under Xvfb on CI machines; headless when there is no display) showing a still screen
// for three seconds of real time: the process's CPU time over that time.
void BM_StillScreenCpu(benchmark::State& state) {
    for (auto _ : state) {
        EngineOptions options;
        options.headless = false;
        options.frames = 180;
        Engine engine(options);
        if (!engine.Start()) {
            state.SkipWithError("engine did not start");
            return;
        }
        GameObject* root = GameObject::Create("canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        for (int i = 0; i < 50; ++i)
            Place("cell", root->transform(), {float(i % 10) * 50, float(i / 10) * 50, 40, 40})
                ->gameObject()
                ->AddComponent<Image>();
        engine.RunFrame();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        auto t0 = std::chrono::steady_clock::now();
        engine.Run();
        auto t1 = std::chrono::steady_clock::now();
        getrusage(RUSAGE_SELF, &after);
        auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                     seconds(before.ru_stime);
        double wall = std::chrono::duration<double>(t1 - t0).count();
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        auto* module = engine.GetModule<DisplayModule>();
        state.counters["frames_drawn"] = module ? module->framesDrawn() : 0;
        state.counters["window"] = module && module->display() && !module->display()->headless() ? 1 : 0;
    }
}
BENCHMARK(BM_StillScreenCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
