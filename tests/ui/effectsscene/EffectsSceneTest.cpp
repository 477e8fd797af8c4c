// Every effect on one screen, headless on the virtual clock: the effects test layout (kept with the tests) on
// the UI root, a painter stroke dragged by path over the image's right edge and back, the idle hint, and
// screenshots of the effects playing, the hands, the wipe half-way and the painter's strokes (open them and
// look).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "ui/effects/BombComponent.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/effects/GiftFllowerEffect.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/effects/JumpEff.h"
#include "ui/effects/KvUIFlashComponentNew.h"
#include "ui/effects/LanchParticalOG.h"
#include "ui/effects/LightComponent.h"
#include "ui/effects/SimpleBownEffect.h"
#include "ui/effects/TransitionAnimation.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowManager.h"
#include "ui/effects/YanwuEffect.h"
#include "ui/hints/ZinClickFinger.h"
#include "ui/hints/ZinDragFinger.h"
#include "ui/painter/ZinDrawImg.h"
#include "engine/testing/Screenshots.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class EffectsSceneTest : public ::testing::Test {
protected:
    EffectsSceneTest() {
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.width = 540, .height = 960});
        engine::Random::InitState(2024);
        ui = std::make_unique<engine::testing::UiDriver>(*harness);
        UIManager::inst().Init();
        std::ifstream in(BRAMBLY_SOURCE_DIR "/tests/ui/fixtures/effects/effects.json");
        std::stringstream text;
        text << in.rdbuf();
        auto tree = engine::LayoutLoader::FromText(text.str(), "tests/ui/fixtures/effects/effects");
        root = GameObject::AttachDetached(std::move(tree), WindowManager::inst().parent->transform());
    }
    ~EffectsSceneTest() override {
        ui.reset();
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    template <typename T>
    T* Get(const char* path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    void Shot(const char* name) {
        auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui->Screenshot(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::testing::UiDriver> ui;
    GameObject* root = nullptr;
};

TEST_F(EffectsSceneTest, EveryEffectPlaysThePainterInksItsPathAndTheHintComes) {
    ASSERT_NE(root, nullptr);
    auto* timer = root->GetComponent<GuideShowTimeOG>();
    GameObject* tapTarget = root->transform()->Find("tapTarget")->gameObject();
    timer->ShowGuideEvent = [&] { timer->ShowClickGuide(tapTarget); };
    timer->Replay();
    const double replayedAt = engine::Time::realtimeSinceStartupAsDouble();

    Get<FireFlowerEffOG>("fireworks")->Play();
    Get<LanchParticalOG>("burst")->PlayEff();
    Get<SimpleBownEffect>("bown")->PlayEff(root->transform()->Find("bown")->position());
    Get<YanwuEffect>("smoke")->Play();
    Get<KvUIFlashComponentNew>("motion/flash")->Flash({engine::Color(1, 0.85f, 0.3f, 1)});
    Get<LightComponent>("motion/lamp")->Open(engine::Color::gray(), engine::Color::white());
    Get<JumpEff>("motion/jump")->Play();
    auto* bomb = Get<BombComponent>("bombArea/bomb");
    bomb->Show(root->transform()->Find("bombArea/bomb")->position());
    bomb->Move(root->transform()->Find("bombArea")->position() + engine::Vector3{150, 0, 0});
    ASSERT_TRUE(Get<GiftFllowerEffect>("petals")->isPlaying);  // starts itself when enabled

    harness->StepSeconds(1.3);
    Shot("ui_effects_play.png");

    // The painter: a stroke from the image's centre out over its right edge and back.
    auto* painter = Get<ZinDrawImg>("painter");
    painter->Init();
    painter->StartDraw();
    ASSERT_TRUE(painter->texture);
    ASSERT_EQ(painter->width, 1024);
    ASSERT_EQ(painter->height, 1024);
    auto centre = ui->ScreenCenter("UIEngine/windows/effects/painter");
    ASSERT_TRUE(centre.has_value());
    const float half = 1024 * 0.55f * 0.5f * 0.5f;  // on screen: reference units x scale x canvas scale
    using engine::Input;
    Input::PushMouse(Input::PointerAction::Move, *centre);
    harness->Step();
    Input::PushMouse(Input::PointerAction::Down, *centre);
    harness->Step();
    auto moveTo = [&](float dx, float dy = 0) {
        Input::PushMouse(Input::PointerAction::Move, *centre + Vector2{dx, dy});
        harness->Step();
    };
    for (float dx = 4; dx <= half + 40; dx += 4) moveTo(dx);
    for (float dx = half + 40; dx >= -half * 0.5f; dx -= 4) moveTo(dx);
    Input::PushMouse(Input::PointerAction::Up, *centre + Vector2{-half * 0.5f, 0});
    harness->Step();

    const engine::Texture& tex = *painter->texture;
    const int row = 512;
    auto inked = [&](int x, int y) { return tex.GetPixel32(x, y).a != 0; };
    EXPECT_TRUE(inked(1023, row));             // up to the right edge
    EXPECT_TRUE(inked(700, row));
    EXPECT_TRUE(inked(512 - 256 + 30, row));   // and back past the centre
    EXPECT_FALSE(inked(100, row));             // not past where it turned
    int inkedOutsideRows = 0;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); x += 3)
            if (std::abs(y - row) > 24 && inked(x, y)) ++inkedOutsideRows;
    EXPECT_EQ(inkedOutsideRows, 0);  // nothing on other rows, no wrap from the right edge to the left
    EXPECT_FALSE(inked(0, row + 1));

    // For the picture, a second stroke down over the bottom edge and back.
    const Vector2 start = *centre + Vector2{-half * 0.6f, 0};
    Input::PushMouse(Input::PointerAction::Move, start);
    harness->Step();
    Input::PushMouse(Input::PointerAction::Down, start);
    harness->Step();
    for (float dy = 4; dy <= half + 40; dy += 4) moveTo(-half * 0.6f + dy * 0.3f, -dy);
    for (float dy = half + 40; dy >= 0; dy -= 4) moveTo(-half * 0.6f + (2 * (half + 40) - dy) * 0.3f, -dy);
    Input::PushMouse(Input::PointerAction::Up, *centre);
    harness->Step();
    int bottomInk = 0;
    for (int x = 0; x < tex.width(); ++x) bottomInk += inked(x, 0) ? 1 : 0;
    EXPECT_GT(bottomInk, 0);  // up to the bottom edge
    Shot("ui_effects_painter.png");

    // The hint: 5 to 6 s after Replay the tapping hand shows on the guide layer.
    ASSERT_LT(engine::Time::realtimeSinceStartupAsDouble() - replayedAt, 5.0);
    harness->StepUntil([&] { return engine::Time::realtimeSinceStartupAsDouble() >= replayedAt + 6.0; });
    ZinClickFinger* tap = ZinClickFinger::inst();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->gameObject()->activeSelf());
    EXPECT_EQ(tap->transform()->parent()->gameObject()->name(), "guide");
    EXPECT_EQ(tap->transform()->parent()->gameObject(), UIManager::inst().guideParent.Get());
    timer->ShowClickGuide(tapTarget);  // both hands in one picture
    timer->ShowDragGuide(root->transform()->Find("slideFrom")->gameObject(),
                         root->transform()->Find("slideTo")->gameObject());
    harness->StepSeconds(0.9);
    EXPECT_TRUE(ZinDragFinger::inst()->gameObject()->activeSelf());
    EXPECT_TRUE(tap->gameObject()->activeSelf());
    Shot("ui_effects_hands.png");

    // The wipe half-way in.
    auto* wipe = Get<TransitionAnimation>("wipe");
    bool middle = false, ended = false;
    wipe->Show(nullptr, [&] { middle = true; }, [&] { ended = true; });
    harness->StepSeconds(0.25);
    Shot("ui_effects_wipe.png");
    harness->StepSeconds(0.3);
    EXPECT_TRUE(middle);
    harness->StepSeconds(0.55);
    EXPECT_TRUE(ended);
}

}  // namespace
