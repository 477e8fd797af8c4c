// UI framework costs per frame, without drawing (goals: a frame advancing 200 tweens of mixed kinds under
// 0.5 ms; the frame that starts a window slide, with its blocker, routine, tween and the depth refresh over
// 10 windows, under 2 ms of CPU).

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"
#include "ui/window/UIManager.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "ui/transition/WindowTransformManager.h"
#include "ui/window/ZinPanel.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The scene's per-frame work other than drawing: updates, routines, late updates.
void LogicFrame(engine::testing::Harness& h) {
    // Routines resume after the updates and before the late updates, so a late update sees what
    // both did in the same frame.
    h.scene().Update();
    h.scene().routines().ResumeFrame();
    h.scene().LateUpdate();
}

void BM_TweenFrame200(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        // The inner block ends the harness's life before the registry reset that follows it, so
        // scene objects are torn down while the singletons still exist.
        engine::testing::Harness harness;
        UIManager::inst().Init();
        GameObject* layer = UIManager::inst().root->transform()->Find("windows")->gameObject();
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("tw", layer->transform());
            go->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
            ZinTweenBase* tw = nullptr;
            // Spreads the objects over six tween kinds. 200 is 33 * 6 + 2, so position and scale
            // get 34 tweens each and the other four kinds 33.
            switch (i % 6) {
                case 0:
                    tw = ZinTweenPos::To(go, Vector3{0, 0, 0}, Vector3{500, 300, 0}, 1.0f);
                    break;
                case 1:
                    tw = ZinTweenScale::Scale(go, Vector3{0.5f, 0.5f, 1}, Vector3::one(), 0.8f, {}, 0,
                                              ZinTweenBase::EaseType::BackOut);
                    break;
                case 2:
                    tw = ZinTweenRot::RotateTo(go, Vector3{0, 0, 0}, Vector3{0, 0, 360}, 1.2f);
                    break;
                case 3:
                    go->AddComponent<engine::Image>();
                    tw = ZinTweenColor::To(go, engine::Color::white(), engine::Color::red(), 0.7f);
                    break;
                case 4:
                    tw = ZinTweenAlpha::To(go, 0.0f, 1.0f, 0.9f, {}, 0, ZinTweenBase::SpaceType::Local,
                                           ZinTweenBase::EaseType::EaseInOutSine);
                    break;
                default:
                    // Unlike the other kinds, the number tween is given a component, the Text it
                    // writes to, instead of the object.
                    tw = ZinTweenNumber::To(go->AddComponent<engine::Text>(), 0.0f, 999.0f, 1.5f);
                    break;
            }
            // The tweens last 0.7 to 1.5 seconds, so they must repeat or the later iterations
            // would time finished ones. As 6 is even, i and i % 6 are odd together: position,
            // rotation and alpha always loop, while scale, colour and number always go back and
            // forth.
            tw->playType = i % 2 ? ZinTweenBase::PlayType::Pingpong : ZinTweenBase::PlayType::Loop;
        }
        // Start-up work of the new components happens in these two frames, ahead of the timing.
        harness.Step(2);
        for (auto _ : state) LogicFrame(harness);
    }
    SingletonRegistry::ResetForTests();
}
// The library picks the number of iterations, which is fine here because repeating tweens give
// each frame the same 200 to advance.
BENCHMARK(BM_TweenFrame200)->Unit(benchmark::kMicrosecond);

// A window with no behaviour of its own, so the figures show the cost of the framework and not of
// a window's content.
class BenchWindow : public Window {
    ENGINE_COMPONENT(BenchWindow)
};
// Registers the type during static initialisation, before main runs; the constant exists only to
// make that call happen.
const bool kBenchWindow = engine::RegisterComponent<BenchWindow, Window>();

// Ten open windows; each iteration slides the bottom one in over the rest (or the top one out) and runs the
// logic of the frame it starts in and the frame after (the routine's move and the tween's first step).
void SlideFrames(benchmark::State& state, bool hide) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness;
        UIManager::inst().Init();
        GameObject* layer = WindowManager::inst().parent.Get();
        std::vector<Window*> windows;
        for (int i = 0; i < 10; ++i) {
            GameObject* go = GameObject::Create("win", layer->transform());
            auto* rt = go->AddComponent<engine::RectTransform>();
            // The windows stretch over the whole layer, their size following from the corner
            // anchors and the zero size delta.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            go->AddComponent<engine::Image>();
            go->AddComponent<ZinPanel>();
            Window* w = go->AddComponent<BenchWindow>();
            w->Show();
            windows.push_back(w);
        }
        harness.Step(2);
        WindowManager& wm = WindowManager::inst();
        WindowTransformManager& tm = WindowTransformManager::inst();
        for (auto _ : state) {
            // The window is looked up anew in each iteration because a slide changes the order:
            // once the bottom window has slid in over the rest, another one is at index 0.
            Window* w = hide ? wm.topWindow() : wm.GetWindow(0);
            if (hide) {
                w->HideByTransform({}, WindowTransformManager::TransformType::RightToLeft);
            } else {
                w->ShowByTransform({}, WindowTransformManager::TransformType::LeftToRight);
            }
            // Two frames are timed because the work is split between them; the rest of the slide
            // is not measured.
            LogicFrame(harness);
            LogicFrame(harness);
            // Putting the scene back is kept out of the timing. Without it, unfinished slides
            // would pile up and later iterations would measure more than one.
            state.PauseTiming();
            // The slide has to be completed before Show, or a hide still under way would overlap
            // with the window being opened again.
            tm.CompleteSlidesOf(w);
            // A hidden window is opened again so that the next iteration also starts with ten;
            // after a slide in, the window is open already.
            if (hide) w->Show();
            state.ResumeTiming();
        }
    }
    SingletonRegistry::ResetForTests();
}

void BM_SlideInFrame(benchmark::State& state) {
    SlideFrames(state, false);
}
void BM_SlideOutFrame(benchmark::State& state) {
    SlideFrames(state, true);
}
// No iteration count is fixed for either slide benchmark, which works because each pass restores
// the scene it started from.
BENCHMARK(BM_SlideInFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideOutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
