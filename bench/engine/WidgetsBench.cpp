// Widget and layout costs, release and headless.
// Goals (measured here on a loaded 15-core machine):
//   BM_GridRelayout200       laying out a grid of 200 children again (its width changed) < 0.3 ms   (0.08 ms)
//   BM_ScrollView300Frame    a whole frame of a scroll view of 300 rows (a row colour, an image and a label each)
//                            under a mask, scrolled every frame, at 1080 x 1920 on the software renderer
//                            < 4 ms                                                                 (3.2 ms)
//   BM_Particles500Update    one frame's update of 500 live particles < 0.5 ms                      (0.009 ms)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The size is passed on as a size delta, not a final size: callers with stretched anchors give
// zero or negative values, meaning the parent's span plus that amount. The position is left alone;
// callers that need an offset set it afterwards.
RectTransform* Rect2(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
}

// Makes a 96 x 96 sprite holding a hard-edged disc of radius 44 around (48, 48). The test is
// strict: at x = 48, y = 5 gives 43 * 43 = 1849 < 1936 and is opaque, while y = 4 gives exactly
// 1936 and is transparent. Red and blue peak at 95 * 2 = 190, so they fit a byte.
std::shared_ptr<Sprite> Disc() {
    auto t = Texture::Create(96, 96);
    auto px = t->mutablePixels();
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const int dx = x - 48, dy = y - 48;
            px[y * 96 + x] = {std::uint8_t(x * 2), 120, std::uint8_t(y * 2),
                              std::uint8_t(dx * dx + dy * dy < 44 * 44 ? 255 : 0)};
        }
    // The pixels were written directly through the mutable view, so the whole area is marked as
    // changed before Apply.
    t->MarkDirty(0, 0, 96, 96);
    t->Apply();
    return Sprite::Create(t);
}

void BM_GridRelayout200(benchmark::State& state) {
    testing::Harness h;
    auto* panel = Rect2("panel", nullptr, {0, 1}, {0, 1}, {0, 1}, {1000, 3000});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({90, 90});
    grid->SetSpacing({10, 10});
    for (int i = 0; i < 200; ++i) Rect2("cell", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    // The first layout of the new cells happens here, untimed.
    h.Step();
    bool wide = false;
    for (auto _ : state) {
        // Ten columns, then eleven: every cell moves.
        wide = !wide;
        // At width 1000, ten cells of 90 with nine gaps of 10 take 990; at 1100, eleven cells take
        // 1090. Switching between the two means no rebuild finds the grid already laid out for its
        // width.
        panel->SetSizeDelta({wide ? 1100.0f : 1000.0f, 3000});
        // Rebuilds at once instead of waiting for a frame, so the time holds layout work without a
        // Step around it.
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    }
    // The value depends on whether the iteration count is odd or even. An odd count ends wide,
    // with child 199 in column 1 of row 18; an even count ends narrow, with it in column 9 of row
    // 19, counting from 0.
    state.counters["last_x"] = panel->GetChild(199)->localPosition().x;
}
BENCHMARK(BM_GridRelayout200)->Unit(benchmark::kMicrosecond);

void BM_ScrollView300Frame(benchmark::State& state) {
    testing::Harness h;
    GameObject* canvasGo = GameObject::Create("canvas");
    auto* root = canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto* view = Rect2("scroll", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-80, -160});
    view->gameObject()->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.9f, 1});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = Rect2("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    // Rows keep the height of 110 they are created with. 300 rows and 299 gaps of 8 add up to
    // 35,392, the height the fitter below is there to give the content.
    column->SetChildControlHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the list moves only by the positions set in the loops below, so each run
    // scrolls the same way.
    scroll->inertia = false;
    // One sprite, and so one texture, is shared by all 300 icons.
    const auto sprite = Disc();
    for (int i = 0; i < 300; ++i) {
        auto* row = Rect2("row", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 110});
        auto* bg = row->gameObject()->AddComponent<Image>();
        bg->SetColor(i % 2 ? Color(0.85f, 0.92f, 1, 1) : Color(1, 0.93f, 0.85f, 1));
        auto* icon = Rect2("icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 96});
        icon->SetAnchoredPosition({10, 0});
        icon->gameObject()->AddComponent<Image>()->SetSprite(sprite);
        // The label stretches with its row: it starts 120 from the left, clear of the icon that
        // ends at 106, and its delta of -130 leaves 10 free on the right.
        auto* label = Rect2("label", row, {0, 0}, {1, 1}, {0, 0.5f}, {-130, 0});
        label->SetAnchoredPosition({120, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetColor(Color(0.1f, 0.1f, 0.2f, 1));
        text->SetText("Row " + std::to_string(i + 1));
    }
    // The content starts with no height, so layout gets a few frames to size it before anything
    // scrolls it.
    h.Step(3);
    // Glyphs rasterise on first sight: scroll the whole list once before timing.
    for (float p = 1; p >= 0; p -= 0.01f) {
        scroll->SetVerticalNormalizedPosition(p);
        h.Step();
    }
    float p = 1, step = -0.002f;
    for (auto _ : state) {
        p += step;
        // Turns round at either end, and both assignments belong to the if. From 0.001 a step down
        // gives -0.001; the step becomes 0.002 and p becomes 0.003, one step back inside the
        // range.
        if (p < 0 || p > 1) step = -step, p += 2 * step;
        scroll->SetVerticalNormalizedPosition(p);
        h.Step();
    }
    state.counters["content_height"] = content->rect().height;
}
BENCHMARK(BM_ScrollView300Frame)->Unit(benchmark::kMillisecond);

void BM_Particles500Update(benchmark::State& state) {
    testing::Harness h;
    // A fixed seed before the Emit call gives the same random sequence on every run.
    Random::InitState(3);
    GameObject* canvasGo = GameObject::Create("canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("sparks", canvasGo->transform());
    go->AddComponent<RectTransform>();
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    // With no emission over time, the 500 particles come from the single Emit call, which exactly
    // fills maxParticles.
    ps->rateOverTime = 0;
    ps->maxParticles = 500;
    // A lifetime of a million seconds is 60 million steps of 1/60 s, so no particle expires during
    // the run and each iteration updates the same 500.
    ps->startLifetime = {1e6f, 1e6f};
    ps->startSpeed = {100, 400};
    ps->gravity = {0, -300};
    ps->angularVelocity = {-90, 90};
    ps->colorOverLifetime = Gradient({{0, Color::white()}, {1, Color(1, 1, 1, 0)}});
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.3f);
    ps->shape = ParticleSystem::Shape::Circle;
    ps->shapeRadius = 40;
    ps->Emit(500);
    // Simulate is called directly, so neither drawing nor the rest of a frame is timed.
    for (auto _ : state) ps->Simulate(1.0f / 60.0f);
    // Shows whether all 500 were still alive at the end.
    state.counters["particles"] = ps->particleCount();
}
BENCHMARK(BM_Particles500Update)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
