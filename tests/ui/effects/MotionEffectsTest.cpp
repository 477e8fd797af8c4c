// Motion and text effects on the virtual clock (60 frames a second): bounce rounds and delays, float and
// sway swings, the jump's steps, the flight, the tint, the flash and the two gradients.

#include <vector>

#include "EffectsFixture.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/testing/LogCapture.h"
#include "ui/effects/BounceEff.h"
#include "ui/effects/BounceEffOG.h"
#include "ui/effects/FontGradientEx.h"
#include "ui/effects/FontGradientOG.h"
#include "ui/effects/FuDongAni.h"
#include "ui/effects/FuDongAniOG.h"
#include "ui/effects/JumpEff.h"
#include "ui/effects/KvUIFlashComponentNew.h"
#include "ui/effects/LightComponent.h"
#include "ui/effects/MoveToTargetEff.h"
#include "ui/effects/YaoDongAni.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

class MotionEffectsTest : public EffectsFixture {
protected:
    // Steps to `seconds` after the start (frames counted from the start).
    void At(double seconds) {
        int target = static_cast<int>(seconds * 60.0 + 0.5);
        Step(target - frames_);
        frames_ = target;
    }
    void Restarted() { frames_ = 0; }

    int frames_ = 0;
};

TEST_F(MotionEffectsTest, BounceRoundsDelayAndEndlessMode) {
    struct Case {
        int times;
        float delay;
        double roundSeconds;
        int roundsIn3s;  // times the scale reached min within 3 s
    };
    for (Case c : {Case{1, 0, 0.5, 1}, Case{3, 0, 0.5, 3}, Case{0, 0, 0.5, 6}, Case{1, 0.5f, 2.0, 1}}) {
        SCOPED_TRACE(testing::Message() << "times " << c.times << " delay " << c.delay);
        Restart({});
        engine::GameObject* go = MakeUi("btn");
        auto* bounce = go->AddComponent<BounceEff>();
        bounce->times = c.times;
        bounce->delay = c.delay;
        go->SetActive(true);
        bounce->Play();
        int atMin = 0;
        bool wasMin = false;
        std::vector<float> samples;
        for (int f = 1; f <= 180; ++f) {
            Step();
            float s = go->transform()->localScale().x;
            bool isMin = s < 0.801f;
            if (isMin && !wasMin) ++atMin;
            wasMin = isMin;
            samples.push_back(s);
        }
        EXPECT_EQ(atMin, c.roundsIn3s);
        if (c.delay > 0) {
            // Each of the three steps waits the delay: min at 0.6 s, held until 1.2 s, max at 1.3 s, held to 1.9 s.
            EXPECT_NEAR(samples[17], 1.0f, 1e-3f);    // 0.3 s: still waiting
            EXPECT_NEAR(samples[59], 0.8f, 1e-3f);    // 1.0 s
            EXPECT_NEAR(samples[89], 1.1f, 1e-3f);    // 1.5 s
            EXPECT_NEAR(samples[125], 1.0f, 1e-3f);   // 2.1 s: back at origin
        }
        if (c.times == 0) {
            EXPECT_TRUE(bounce->scaler->isPlaying());
            bounce->Stop();
            Step(10);
            EXPECT_TRUE(Near(go->transform()->localScale(), {1, 1, 1}));
        } else {
            EXPECT_FALSE(bounce->scaler->isPlaying());
            EXPECT_TRUE(Near(go->transform()->localScale(), {1, 1, 1}));
        }
    }
}

TEST_F(MotionEffectsTest, BounceCopyPlaysOnEachEnable) {
    engine::GameObject* go = MakeUi("btn");
    auto* bounce = go->AddComponent<BounceEffOG>();
    bounce->isAutoPlayOnEnable = true;
    go->SetActive(true);
    ASSERT_TRUE(bounce->scaler);
    EXPECT_TRUE(bounce->scaler->isPlaying());
    Step(40);
    EXPECT_FALSE(bounce->scaler->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(bounce->scaler->isPlaying());
}

// The turning points of a value sampled every frame until its tween stops (at most `frames`), and the seconds
// that took. Each half swing ends on the first frame that reaches its length, so it may run a frame long.
struct Swing {
    std::vector<float> turns;
    double seconds = 0;
};

template <typename F>
Swing Follow(const std::function<void()>& step, ZinTweenBase* tween, F value, int frames) {
    Swing out;
    std::vector<float> v{value()};
    int f = 0;
    for (; f < frames && tween->isPlaying(); ++f) {
        step();
        v.push_back(value());
    }
    out.seconds = f / 60.0;
    out.turns.push_back(v.front());
    // A turn is where the direction of change flips; a value held for a frame does not count as a change.
    int direction = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        float d = v[i] - v[i - 1];
        if (std::fabs(d) < 1e-4f) continue;
        int now = d > 0 ? 1 : -1;
        if (direction != 0 && now != direction) out.turns.push_back(v[i - 1]);
        direction = now;
    }
    out.turns.push_back(v.back());
    return out;
}

TEST_F(MotionEffectsTest, FloatSwingsThreeTimesAndGlidesHome) {
    engine::GameObject* go = MakeUi("cloud");
    go->transform()->SetLocalPosition({20, 100, 0});
    auto* fl = go->AddComponent<FuDongAni>();
    fl->times = 1;
    go->SetActive(true);
    fl->Play();
    auto y = [&] { return go->transform()->localPosition().y; };
    // Up, down, up from the lower end, then the glide back to the origin: four one-second half swings.
    Swing swing = Follow([this] { Step(); }, fl->mover.Get(), y, 600);
    ASSERT_EQ(swing.turns.size(), 5u);
    const float expected[] = {50, 150, 50, 150, 100};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(swing.turns[i], expected[i], 1e-3f) << i;
    EXPECT_NEAR(swing.seconds, 4.0, 4.5 / 60.0);
    EXPECT_FALSE(fl->mover->isPlaying());

    // Played again from somewhere else: it swings about the origin of the first play.
    go->transform()->SetLocalPosition({20, 400, 0});
    fl->times = 0;
    fl->Play();
    EXPECT_NEAR(y(), 50, 1e-3f);
    StepSeconds(20.0);
    EXPECT_TRUE(fl->mover->isPlaying());  // times 0: for ever
    EXPECT_GE(y(), 50 - 1e-3f);
    EXPECT_LE(y(), 150 + 1e-3f);
}

TEST_F(MotionEffectsTest, FloatCopyPlaysWhenCreatedAndNoSpeedDoesNotPlay) {
    engine::GameObject* go = MakeUi("cloud");
    auto* fl = go->AddComponent<FuDongAniOG>();
    fl->isAutoPlay = true;
    go->SetActive(true);
    ASSERT_TRUE(fl->mover);
    EXPECT_TRUE(fl->mover->isPlaying());

    engine::testing::LogCapture log;
    engine::GameObject* still = MakeUi("still");
    auto* idle = still->AddComponent<FuDongAni>();
    idle->speed = 0;
    still->SetActive(true);
    idle->Play();
    EXPECT_FALSE(idle->mover);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(MotionEffectsTest, SwayEndsAtRestAndStopLeavesNoRotation) {
    engine::GameObject* go = MakeUi("flag");
    auto* sway = go->AddComponent<YaoDongAni>();
    sway->times = 1;
    go->SetActive(true);
    sway->Play();
    auto z = [&] {
        float a = go->transform()->localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    Swing swing = Follow([this] { Step(); }, sway->rotater.Get(), z, 600);
    ASSERT_EQ(swing.turns.size(), 5u);
    const float expected[] = {-15, 15, -15, 15, 0};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(swing.turns[i], expected[i], 1e-2f) << i;
    EXPECT_NEAR(swing.seconds, 4.0, 4.5 / 60.0);

    sway->times = 0;
    sway->Play();
    Step(40);
    EXPECT_GT(std::fabs(z()), 1.0f);
    sway->Stop();
    Step(5);
    EXPECT_NEAR(z(), 0, 1e-3f);
    EXPECT_FALSE(sway->rotater->isPlaying());
}

TEST_F(MotionEffectsTest, JumpRisesAtPointTwoAndSquashesAtPointSixFive) {
    engine::GameObject* go = MakeUi("frog");
    auto* jump = go->AddComponent<JumpEff>();
    go->SetActive(true);
    jump->Play();
    auto pos = [&] { return go->transform()->localPosition().y; };
    auto sx = [&] { return go->transform()->localScale().x; };
    At(0.2);
    EXPECT_NEAR(sx(), 1.075f, 0.01f);  // squashing toward 1.15 x
    At(0.38);
    EXPECT_NEAR(pos(), 0, 1e-3f);  // not yet risen
    At(0.5);
    EXPECT_GT(pos(), 10);
    At(0.92);
    EXPECT_NEAR(pos(), 100, 1e-3f);
    At(1.28);
    EXPECT_NEAR(sx(), 1.0f, 1e-3f);
    At(1.45);
    EXPECT_GT(sx(), 1.015f);  // the landing squash began at 1.3 s
    At(2.05);
    EXPECT_NEAR(pos(), 0, 1e-3f);
    EXPECT_TRUE(Near(go->transform()->localScale(), {1, 1, 1}));

    // A play during a jump starts again from rest.
    jump->Play();
    At(2.6);
    jump->Play();
    EXPECT_NEAR(pos(), 0, 1e-3f);
    EXPECT_TRUE(Near(go->transform()->localScale(), {1, 1, 1}));
}

TEST_F(MotionEffectsTest, FlightShowsItselfAndHidesBeforeOnEnd) {
    engine::GameObject* from = MakeUi("from");
    engine::GameObject* to = MakeUi("to");
    from->transform()->SetPosition({10, 10, 0});
    to->transform()->SetPosition({300, 500, 0});
    engine::GameObject* go = MakeUi("picture");
    auto* tp = go->AddComponent<ZinTweenPos>();
    tp->duration = 0.5f;
    auto* ts = go->AddComponent<ZinTweenScale>();
    ts->from = {1, 1, 1};
    ts->to = {0.5f, 0.5f, 1};
    auto* fly = go->AddComponent<MoveToTargetEff>();
    fly->tp = tp;
    fly->ts = ts;
    fly->start = from->transform();
    fly->target = to->transform();
    bool endSawHidden = false;
    int ends = 0;
    fly->OnEnd = [&] {
        ++ends;
        endSawHidden = !go->activeSelf();
    };
    fly->Play();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(Near(go->transform()->position(), {10, 10, 0}));
    Step(40);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(endSawHidden);
    EXPECT_TRUE(Near(go->transform()->position(), {300, 500, 0}));

    // Without a target the arrival comes at once.
    engine::testing::LogCapture log;
    fly->target = nullptr;
    fly->Play();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MotionEffectsTest, TintAtOnceAndThroughItsTween) {
    engine::GameObject* go = MakeUi("lamp");
    engine::GameObject* child = MakeUi("bulb", go);
    auto* image = child->AddComponent<engine::Image>();
    auto* light = go->AddComponent<LightComponent>();
    int opened = 0, closed = 0;
    light->OnOpen = [&] { ++opened; };
    light->OnClose = [&] { ++closed; };
    go->SetActive(true);
    ASSERT_EQ(light->graphic.Get(), image);  // found among the children, inactive ones included

    light->Close();
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(closed, 1);
    light->Open(Color::red());
    EXPECT_EQ(image->color(), Color::red());
    EXPECT_EQ(opened, 1);

    light->isTween = true;
    light->Open(Color::blue(), Color::green());
    EXPECT_EQ(image->color(), Color::blue());
    child->SetActive(true);
    Step(15);
    EXPECT_EQ(opened, 1);
    Color mid = image->color();
    EXPECT_GT(mid.g, 0.3f);
    EXPECT_LT(mid.g, 0.7f);
    Step(20);
    EXPECT_EQ(image->color(), Color::green());
    EXPECT_EQ(opened, 2);
    light->Close();  // to the off colour given to Open: blue
    Step(40);
    EXPECT_EQ(image->color(), Color::blue());
    EXPECT_EQ(closed, 2);
}

TEST_F(MotionEffectsTest, FlashChangesNineTimesInTwentyFiveFrames) {
    engine::GameObject* go = MakeUi("cell");
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(Color::green());
    auto* flash = go->AddComponent<KvUIFlashComponentNew>();
    int starts = 0, stops = 0;
    flash->StartFlashEvent = [&](KvUIFlashComponentNew*) { ++starts; };
    flash->StopFlashEvent = [&](KvUIFlashComponentNew*) { ++stops; };
    go->SetActive(true);
    flash->Flash();
    std::vector<int> changes;
    Color last = image->color();
    for (int f = 1; f <= 30; ++f) {
        Step();
        if (image->color() != last) changes.push_back(f);
        last = image->color();
        if (f == 1) {
            EXPECT_EQ(image->color(), Color(0.8f, 0, 0, 1));
        }
    }
    // Red on frames 1, 7, 13, 19, 25 and green between: nine changes, then frame 26 restores green.
    EXPECT_EQ(changes, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 26}));
    EXPECT_EQ(image->color(), Color::green());
    EXPECT_FALSE(flash->isFlash);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);

    // One colour alternates with the graphic's own; a flash started while one runs starts over.
    flash->Flash({Color::blue()});
    Step(4);
    EXPECT_EQ(image->color(), Color::green());
    flash->Flash();
    Step();
    EXPECT_EQ(image->color(), Color::blue());
}

// The gradients over a mesh whose vertices stand at heights 0, 2.5, 5, 7.5 and 10.
TEST_F(MotionEffectsTest, GradientStopsAndTwoColourBlend) {
    engine::GameObject* go = MakeUi("label");
    go->AddComponent<engine::Image>();
    auto* banded = go->AddComponent<FontGradientEx>();
    banded->colors = {{Color32{255, 0, 0, 255}, 0.0f}, {Color32{0, 0, 255, 255}, 0.5f}};
    auto* blend = go->AddComponent<FontGradientOG>();
    blend->topColor = {200, 100, 0, 255};
    blend->bottomColor = {0, 0, 100, 55};
    go->SetActive(true);
    auto mesh = [] {
        engine::VertexHelper vh;
        for (float y : {0.0f, 2.5f, 5.0f, 7.5f, 10.0f}) vh.AddVert({0, y, 0}, Color32{9, 9, 9, 9}, {0, 0});
        return vh;
    };
    engine::VertexHelper vh = mesh();
    banded->ModifyMesh(vh);
    const Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255};
    std::vector<Color32> got;
    for (const auto& v : vh.vertices()) got.push_back(v.color);
    // The bottom is white (no stop below it), the lower half red, the upper half white.
    EXPECT_EQ(got, (std::vector<Color32>{white, red, red, white, white}));

    engine::VertexHelper flat;
    for (int i = 0; i < 3; ++i) flat.AddVert({float(i), 4, 0}, Color32{9, 9, 9, 9}, {0, 0});
    banded->ModifyMesh(flat);
    for (const auto& v : flat.vertices()) EXPECT_EQ(v.color, white);

    vh = mesh();
    blend->ModifyMesh(vh);
    EXPECT_EQ(vh.vertices()[0].color, (Color32{0, 0, 100, 55}));
    EXPECT_EQ(vh.vertices()[1].color, (Color32{50, 25, 75, 105}));
    EXPECT_EQ(vh.vertices()[4].color, (Color32{200, 100, 0, 255}));

    // Disabled effects leave the mesh alone.
    blend->SetEnabled(false);
    vh = mesh();
    blend->ModifyMesh(vh);
    EXPECT_EQ(vh.vertices()[0].color, (Color32{9, 9, 9, 9}));
}

TEST_F(MotionEffectsTest, TwoColourGradientRunsOverBothLinesOfAText) {
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* go = MakeUi("label", canvas, {600, 300});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetText("AB\nCD");
    auto* blend = go->AddComponent<FontGradientOG>();
    go->SetActive(true);
    const auto& vh = text->GetMesh();
    ASSERT_GE(vh.currentVertCount(), 16);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : vh.vertices()) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    for (const auto& v : vh.vertices()) {
        if (v.position.y == lo) {
            EXPECT_EQ(v.color, blend->bottomColor);
        }
        if (v.position.y == hi) {
            EXPECT_EQ(v.color, blend->topColor);
        }
    }
    // The second line is darker than the first.
    EXPECT_LT(vh.vertices().back().color.r, vh.vertices().front().color.r);
}

}  // namespace
