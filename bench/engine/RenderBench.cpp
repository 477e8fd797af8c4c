// Drawing costs on the headless software renderer at 1080 x 1920.
// Goal: a screen of 300 images and 60 texts draws within 1.3 x the time of a plain SDL loop drawing the same
// textures with SDL_RenderCopy in the same run (BM_ScreenRatio reports both and the ratio); texts drawn again
// rasterise nothing new (the "rasterized" counter stays 0 after the first frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PlainSdlScreen.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using bench::ImageRect;
using bench::kImages;
using bench::kTexts;
using bench::Label;
using bench::TextRect;

struct Screen {
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<TextLayout> layouts;
    std::unique_ptr<bench::PlainSdlScreen> baseline;

    Screen() {
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        renderer = std::make_unique<Renderer>(*display);
        textures = bench::Discs();
        Font& font = *Font::Default();
        for (int i = 0; i < kTexts; ++i) {
            TextGenerationSettings s;
            s.fontSize = bench::kFontSize;
            s.rect = TextRect(i);
            s.alignment = TextAnchor::MiddleLeft;
            layouts.push_back(TextGenerator::Generate(font, Label(i), s));
        }
        baseline = std::make_unique<bench::PlainSdlScreen>(display->sdlRenderer(), textures);
    }

    void DrawBaseline() { baseline->Draw({230, 240, 250, 255}, false); }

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

void BM_ScreenRatio(benchmark::State& state) {
    Screen& s = TheScreen();
    bench::CompareFrames(state, [&] { s.DrawBaseline(); }, [&] { s.DrawEngine(); });
}
BENCHMARK(BM_ScreenRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
