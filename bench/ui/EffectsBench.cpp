// UI effects costs (goals: a painter stroke segment on a 1024 x 1024 texture under 2 ms, for 6 to 40 px
// segments and a corner-to-corner one, brush radius 20, the upload timed apart; a frame of the effects test
// layout with every effect running, at least 200 tweens, under 0.5 ms of effect CPU).

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "core/entry/SingletonRegistry.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/RectTransform.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/testing/Harness.h"
#include "ui/painter/DrawTextureBase.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/effects/KvUIFlashComponentNew.h"
#include "ui/effects/LanchParticalOG.h"
#include "ui/effects/SimpleBownEffect.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowManager.h"
#include "ui/effects/YanwuEffect.h"
#include "ui/painter/ZinDrawImg.h"
#include "ui/tween/ZinTweenBase.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A 1024 x 1024 painter with the tracing settings for a large brush: radius 20, coarse step 5.
DrawTextureBase* MakePainter() {
    auto* p = GameObject::Create("painter")->AddComponent<DrawTextureBase>();
    p->SetTexture(engine::Texture::Create(1024, 1024));
    p->isAllCircle = true;
    p->proFillRadius = 5;
    p->SetRadius(20);
    return p;
}

// One stroke segment of the given length per iteration, zigzagging over the texture; the upload is not in it.
void BM_PainterSegment(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness;
        DrawTextureBase* p = MakePainter();
        const float length = static_cast<float>(state.range(0));
        const bool corners = length > 1024;
        Vector2 at{100, 100};
        Vector2 dir = Vector2{1, 0.35f}.normalized();
        p->SetPrevPos(corners ? Vector2{0, 0} : at);
        bool toFar = true;
        for (auto _ : state) {
            Vector2 next;
            if (corners) {
                next = toFar ? Vector2{1023, 1023} : Vector2{0, 0};
                toFar = !toFar;
            } else {
                next = p->prevPos.ToV2() + dir * length;
                if (next.x < 30 || next.x > 994) dir.x = -dir.x;
                if (next.y < 30 || next.y > 994) dir.y = -dir.y;
                next = p->prevPos.ToV2() + dir * length;
            }
            p->draw(next, false);
        }
        state.SetLabel(corners ? "corner to corner" : "segment");
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_PainterSegment)->Arg(6)->Arg(12)->Arg(24)->Arg(40)->Arg(1448)->Unit(benchmark::kMicrosecond);

// The upload of a 40 px segment's block: Apply, then a headless frame that draws the raw image showing the
// texture (the frame's drawing is most of it).
void BM_PainterUpload(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness({.width = 540, .height = 960});
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* go = GameObject::Create("img", canvas->transform());
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({512, 512});
        auto* image = go->AddComponent<engine::RawImage>();
        DrawTextureBase* p = MakePainter();
        image->SetTexture(p->texture);
        harness.Step();
        p->SetPrevPos({200, 200});
        Vector2 dir{1, 0};
        for (auto _ : state) {
            state.PauseTiming();
            Vector2 next = p->prevPos.ToV2() + dir * 40.0f;
            if (next.x > 900 || next.x < 100) dir.x = -dir.x;
            p->draw(p->prevPos.ToV2() + dir * 40.0f, false);
            state.ResumeTiming();
            p->Apply();
            harness.Step();
        }
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_PainterUpload)->Unit(benchmark::kMicrosecond);

// The scene's per-frame work other than drawing: starts of new objects (pooled petals and puffs), updates,
// routines, late updates.
void LogicFrame(engine::testing::Harness& h) {
    h.scene().RunStarts();
    h.scene().Update();
    h.scene().routines().ResumeFrame();
    h.scene().LateUpdate();
}

int PlayingTweens(GameObject* root) {
    int n = 0;
    for (auto* tw : root->GetComponentsInChildren<ZinTweenBase>(true))
        if (tw->isPlaying() && tw->isActiveAndEnabled()) ++n;
    return n;
}

// Every effect of the effects test layout running: the bursts start again as they end.
void BM_EffectsLayoutFrame(benchmark::State& state) {
    SingletonRegistry::ResetForTests();
    {
        engine::testing::Harness harness({.width = 540, .height = 960});
        UIManager::inst().Init();
        std::ifstream in(BRAMBLY_SOURCE_DIR "/tests/ui/fixtures/effects/effects.json");
        std::stringstream text;
        text << in.rdbuf();
        GameObject* root = GameObject::AttachDetached(
            engine::LayoutLoader::FromText(text.str(), "tests/ui/fixtures/effects/effects"),
            WindowManager::inst().parent->transform());
        auto* fire = root->transform()->Find("fireworks")->gameObject()->GetComponent<FireFlowerEffOG>();
        auto* burst = root->transform()->Find("burst")->gameObject()->GetComponent<LanchParticalOG>();
        auto* bown = root->transform()->Find("bown")->gameObject()->GetComponent<SimpleBownEffect>();
        auto* smoke = root->transform()->Find("smoke")->gameObject()->GetComponent<YanwuEffect>();
        auto* flash = root->transform()->Find("motion/flash")->gameObject()->GetComponent<KvUIFlashComponentNew>();
        burst->OnPlayEnd = [burst] { burst->PlayEff(); };
        bown->OnPlayEnd = [bown] { bown->PlayEff(bown->transform()->position()); };
        smoke->duration = 1e6f;
        fire->Play();
        burst->PlayEff();
        bown->PlayEff(bown->transform()->position());
        smoke->Play();
        flash->Flash();
        auto* painter = root->transform()->Find("painter")->gameObject()->GetComponent<ZinDrawImg>();
        painter->Init();
        harness.StepSeconds(3.0);  // petals and puffs fill up
        int tweens = PlayingTweens(root);
        for (auto _ : state) LogicFrame(harness);
        state.counters["tweens"] = tweens;
        state.counters["tweensAtEnd"] = PlayingTweens(root);
    }
    SingletonRegistry::ResetForTests();
}
BENCHMARK(BM_EffectsLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
