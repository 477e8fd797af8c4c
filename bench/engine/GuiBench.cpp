// UI costs on the headless software renderer at 1080 x 1920, and on the desktop.
// Goals:
//   BM_GuiScreenRatio   a screen of 300 images and 60 texts under a mask draws within 1.3 x the time of a plain
//                       SDL loop drawing the same textures with SDL_RenderCopy in the same run ("ratio");
//                       drawing it again rasterises no glyph ("rasterized" stays 0)
//   BM_HitTest1000      hit testing over 1,000 raycast targets < 0.1 ms per pointer event
//   BM_StillScreenCpu   a still screen on the desktop (run under Xvfb) costs < 1 % of one core ("cpu_percent")

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PlainSdlScreen.h"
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

using bench::ImageRect;
using bench::kImages;
using bench::kTexts;
using bench::Label;
using bench::TextRect;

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
    std::unique_ptr<bench::PlainSdlScreen> baseline;

    GuiScreen() {
        module = harness.engine().GetModule<DisplayModule>();
        GameObject* root = GameObject::Create("canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        RectTransform* mask = Place("mask", root->transform(), {0, 0, 1080, 1920});
        mask->gameObject()->AddComponent<RectMask2D>();
        auto textures = bench::Discs();
        for (int i = 0; i < kImages; ++i) {
            auto* image = Place("image", mask, ImageRect(i))->gameObject()->AddComponent<Image>();
            image->SetSprite(Sprite::Create(textures[i % 8]));
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* text = Place("text", mask, TextRect(i))->gameObject()->AddComponent<Text>();
            text->SetFontSize(bench::kFontSize);
            text->SetAlignment(TextAnchor::MiddleLeft);
            text->SetColor(Color(0.08f, 0.08f, 0.16f, 1));
            text->SetText(Label(i));
        }
        harness.Step(2);
        // The baseline draws on the same renderer.
        baseline = std::make_unique<bench::PlainSdlScreen>(module->display()->sdlRenderer(), textures);
    }

    void DrawBaseline() { baseline->Draw({0, 0, 0, 255}, true); }

    void DrawEngine() {
        module->DrawFrame();
        module->display()->Present();
    }
};

void BM_GuiScreenRatio(benchmark::State& state) {
    GuiScreen s;
    s.DrawEngine();
    const int before = Font::Default()->stats().rasterized;
    bench::CompareFrames(state, [&] { s.DrawBaseline(); }, [&] { s.DrawEngine(); });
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
