/*
 * Loads an aiming layout, runs it for 40 frames, checks the frame rate and the balls of the line,
 * and saves the screen as a picture.
 */
#include <cstdlib>
#include <filesystem>

#include "GameplayFixture.h"
#include "core/gameplay/PointProgressBar.h"
#include "core/gameplay/ShootLine.h"
#include "core/gameplay/ShowFPS.h"
#include "engine/render/Display.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/Screenshots.h"

namespace {

class GameplayScreenTest : public GameplayFixture {
protected:
    // The base SetUp builds the engine from these options, so the size must be set before calling
    // it.
    void SetUp() override {
        options.width = 540;
        options.height = 960;
        GameplayFixture::SetUp();
    }
};

TEST_F(GameplayScreenTest, AimingLineDotRowAndFrameRate) {
    engine::GameObject* screen = engine::Instantiate(engine::Resources::LoadLayout("layouts/aim"));
    ASSERT_NE(screen, nullptr);
    auto* bar = screen->transform()->Find("dots")->gameObject()->GetComponent<PointProgressBar>();
    bar->SetValue(4);
    // No layout group yet: the dots are spaced here.
    for (std::size_t i = 0; i < bar->backs.size(); ++i) bar->backs[i]->transform()->SetLocalPosition({60.0f * i, 0, 0});
    ShowFPS* fps = ShowFPS::inst();
    // 40 frames last about 0.67 s, enough to complete one half-second count: 30 / 0.5 = 60.
    harness->Step(40);
    EXPECT_FLOAT_EQ(fps->_fps, 60.0f);  // 30 frames of 1/60 s in each half second

    auto* line = screen->transform()->Find("line")->gameObject()->GetComponent<ShootLine>();
    ASSERT_EQ(line->tfs.size(), 18u);
    // Balls that reached the right wall came back inside it.
    for (const auto& ball : line->tfs) EXPECT_LE(ball->localPosition().x, line->halfWidth + 1e-3f);

    engine::Display* display = engine::Display::current();
    ASSERT_NE(display, nullptr);
    auto file = engine::testing::ScreenshotDir() / "core_gameplay_aim.png";
    // Only the saving is checked, not the pixels; the printed path tells where to look at the
    // result.
    ASSERT_TRUE(display->SavePng(file.string()));
    std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
