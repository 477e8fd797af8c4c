// Particle systems on the virtual clock: counts over bursts and rates, motion, what changes over a life,
// play/stop/clear, and their place among the canvases when drawn.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

ParticleSystem* MakeSystem(Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("particles", parent);
    go->AddComponent<RectTransform>();
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->rateOverTime = 0;
    ps->loop = false;
    return ps;
}

TEST(ParticleSystem, CountsOverABurstAndARate) {
    testing::Harness h;
    Random::InitState(7);
    struct Sample {
        double at;  // seconds after Play
        int count;
        bool playing;
    };
    struct Case {
        const char* what;
        float duration, rate, lifetime;
        bool loop;
        std::vector<ParticleBurst> bursts;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"one burst", 1, 0, 1, false, {{0, 30, 1, 0}}, {{1 / 60.0, 30, true}, {0.9, 30, true}, {1.05, 0, false}}},
        {"three cycles",
         2,
         0,
         0.3f,
         false,
         {{0.1f, 5, 3, 0.5f}},
         {{0.05, 0, true},
          {0.15, 5, true},
          {0.45, 0, true},
          {0.65, 5, true},
          {1.15, 5, true},
          {1.5, 0, true},
          {2.05, 0, false}}},
        {"a rate", 2, 20, 0.5f, false, {}, {{1.0, 10, true}, {1.9, 10, true}, {2.6, 0, false}}},
        {"looping burst",
         0.5f,
         0,
         0.2f,
         true,
         {{0, 4, 1, 0}},
         {{0.1, 4, true}, {0.3, 0, true}, {0.55, 4, true}, {5.1, 4, true}}},
    };
    for (const auto& c : cases) {
        auto* ps = MakeSystem();
        ps->duration = c.duration;
        ps->rateOverTime = c.rate;
        ps->startLifetime = {c.lifetime, c.lifetime};
        ps->loop = c.loop;
        ps->bursts = c.bursts;
        ps->Play();
        double elapsed = 0;
        for (const Sample& s : c.samples) {
            while (elapsed + 1e-9 < s.at) {
                h.Step();
                elapsed += 1 / 60.0;
            }
            EXPECT_NEAR(ps->particleCount(), s.count, c.rate > 0 ? 1 : 0) << c.what << " at " << s.at;
            EXPECT_EQ(ps->isPlaying(), s.playing) << c.what << " at " << s.at;
        }
        Destroy(ps->gameObject());
        h.Step();
    }
}

TEST(ParticleSystem, MotionColourAndSizeOverLife) {
    testing::Harness h;
    auto* ps = MakeSystem();
    ps->shape = ParticleSystem::Shape::Cone;
    ps->shapeAngle = 0;  // straight up
    ps->startSpeed = {100, 100};
    ps->gravity = {0, -100};
    ps->startLifetime = {2, 2};
    ps->startSize = {40, 40};
    ps->startColor = ps->startColor2 = Color(1, 0.5f, 0, 1);
    ps->colorOverLifetime = Gradient({{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}});
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.5f);
    ps->angularVelocity = {90, 90};
    ps->transform()->SetLocalPosition({200, 300, 0});
    ps->Emit(1);
    h.StepSeconds(1);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->particles()[0];
    // Up at 100 a second, slowed by gravity: about 100 - 100 / 2 after a second (stepped per frame).
    EXPECT_NEAR(p.position.x, 0, 1e-3f);
    EXPECT_NEAR(p.position.y, 49.17f, 0.1f);
    EXPECT_NEAR(p.velocity.y, 0, 0.01f);
    EXPECT_NEAR(p.rotation, 90, 0.01f);
    // Half its life: half faded, three quarters of its size, its own colour kept.
    EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 30, 0.1f);
    // Local space: the particle moves with its emitter.
    ps->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(ps->particles()[0].position.y, 49.17f, 0.1f);

    // In world space the emitter's place is where particles start, and moving it leaves them.
    auto* world = MakeSystem();
    world->simulationSpace = ParticleSystem::SimulationSpace::World;
    world->transform()->SetLocalPosition({500, 600, 0});
    world->startSpeed = {0, 0};
    world->Emit(1);
    world->transform()->SetLocalPosition({0, 0, 0});
    h.Step();
    EXPECT_EQ(world->particles()[0].position, Vector2(500, 600));
}

TEST(ParticleSystem, PlayStopPauseClearAndActivation) {
    testing::Harness h;
    auto* ps = MakeSystem();
    ps->rateOverTime = 30;
    ps->loop = true;
    ps->startLifetime = {1, 1};
    ps->Play();
    h.StepSeconds(0.5);
    const int live = ps->particleCount();
    EXPECT_NEAR(live, 15, 1);
    // Paused, nothing ages or comes.
    ps->Pause();
    h.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), live);
    ps->Play();
    // Stopped: no more come, those alive live out their second.
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    h.StepSeconds(0.75);
    EXPECT_NEAR(ps->particleCount(), live / 2, 2);
    h.StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Stop with clear, and Clear while playing.
    ps->Play();
    h.StepSeconds(0.3);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    h.StepSeconds(0.2);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // A play-on-awake system restarts each time its object is shown, from an empty start.
    ps->playOnAwake = true;
    ps->Play();
    h.StepSeconds(0.5);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0);
}

TEST(ParticleSystem, DrawsAmongCanvasesBySortOrderAndLoadsFromLayouts) {
    testing::Harness h;
    // A red full-screen canvas at order 3 over a root at 0; particles under the root at order 5 and order 1.
    Canvas* root = MakeCanvas("root", 0);
    Canvas* cover = MakeCanvas("cover", 3);
    MakeImage("red", cover->GetComponent<RectTransform>(), {0, 0, 1080, 1920}, Color(1, 0, 0, 1));
    auto tpl = LayoutLoader::FromText(
        R"({"name": "sparks", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0]},
        {"type": "ParticleSystem", "playOnAwake": false, "loop": false, "rateOverTime": 0, "sortingOrder": 5,
         "startSize": [60, 60], "startSpeed": [0, 0], "startLifetime": [3, 3], "startColor": "#00ff00",
         "startColor2": "#00ff00", "bursts": [[0, 1]], "shape": "Point", "gravity": [0, -10],
         "colorOverLifetime": [[0, "#ffffff"], [1, "#ffffff"]], "sizeOverLifetime": [[0, 1], [1, 1]]}]})",
        "test/sparks");
    ASSERT_TRUE(tpl);
    auto* above = Instantiate(tpl.get(), root->transform())->GetComponent<ParticleSystem>();
    auto* below = Instantiate(tpl.get(), root->transform())->GetComponent<ParticleSystem>();
    EXPECT_EQ(above->sortingOrder(), 5);
    EXPECT_EQ(above->bursts.size(), 1u);
    EXPECT_EQ(above->shape, ParticleSystem::Shape::Point);
    below->SetSortingOrder(1);
    above->transform()->SetLocalPosition({-200, 0, 0});
    below->transform()->SetLocalPosition({200, 0, 0});
    above->Play();
    below->Play();
    h.Step(2);
    auto order = Drawable::Sorted(nullptr);
    std::vector<Drawable*> expected = {root, below, cover, above};
    EXPECT_EQ(order, expected);
    // On screen: green where the upper system is, red over the lower one.
    auto* display = h.engine().GetModule<DisplayModule>();
    display->DrawFrame();
    auto pixel = [&](int x, int y) { return display->display()->ReadPixels(x, y, 1, 1)[0]; };
    EXPECT_EQ(pixel(340, 960), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(pixel(740, 960), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
