// Turning sprites on the headless software renderer at 1080 x 1920.
// Goal: 300 turning 128 px sprites seen through a camera draw a frame within 1.2 x the time of a plain SDL loop
// drawing the same textures with SDL_RenderCopyEx at the same angles in the same run (BM_TurningSpritesRatio
// reports both and the ratio; "turned" is the engine's SDL_RenderCopyEx calls a frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PlainSdlScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using bench::ImageRect;
using bench::kImages;
using bench::TurnAngle;

struct TurningSprites {
    testing::Harness harness;
    DisplayModule* module = nullptr;
    std::vector<SpriteRenderer*> sprites;
    std::unique_ptr<bench::PlainSdlScreen> baseline;
    int frame = 0;

    explicit TurningSprites(FilterMode filter) {
        module = harness.engine().GetModule<DisplayModule>();
        // 100 pixels a unit, the world's origin at the screen's bottom-left.
        auto* cameraObject = GameObject::Create("Main Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        camera->backgroundColor = Color(0.9f, 0.94f, 0.98f, 1);
        cameraObject->transform()->SetPosition({5.4f, 9.6f, -10});
        auto textures = bench::Discs();
        for (auto& t : textures) t->SetFilterMode(filter);
        for (int i = 0; i < kImages; ++i) {
            auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
            sprite->SetSprite(Sprite::Create(textures[i % 8]));
            const Rect rc = ImageRect(i);
            sprite->transform()->SetPosition({(rc.x + 64) / 100, (rc.y + 64) / 100, 0});
            sprites.push_back(sprite);
        }
        harness.Step(2);
        baseline = std::make_unique<bench::PlainSdlScreen>(module->display()->sdlRenderer(), textures);
    }

    void DrawBaseline() { baseline->DrawTurned({230, 240, 250, 255}, frame); }

    // A whole frame: the sprites turn (counter-clockwise is negative on SDL's screen), then the engine runs.
    void DrawEngine() {
        for (int i = 0; i < kImages; ++i)
            sprites[i]->transform()->SetLocalEulerAngles({0, 0, -float(TurnAngle(i, frame))});
        harness.Step();
        ++frame;
    }
};

// Argument 1: filtered textures (as sprites are by default); 0: point sampled.
void BM_TurningSpritesRatio(benchmark::State& state) {
    TurningSprites s(state.range(0) ? FilterMode::Bilinear : FilterMode::Point);
    s.DrawEngine();
    Renderer& renderer = *s.module->renderer();
    renderer.ResetStats();
    bench::CompareFrames(
        state, [&] { s.DrawBaseline(); }, [&] { s.DrawEngine(); });
    state.counters["turned"] = double(renderer.stats().turnedCopies) / double(state.iterations());
    state.counters["triangles"] = double(renderer.stats().geometryTriangles) / double(state.iterations());
}
BENCHMARK(BM_TurningSpritesRatio)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
