// The claw machine on other screens than the 16:9 one: a tall phone (2340 x 1080) and a 4:3 tablet (2048 x
// 1536), turned portrait by the hub's launcher. The machine fits between the top bar and the bottom edge, the
// lever and the drop button stay on screen and work; screenshots of the settled machine and of the exit
// dialog over it (open them and look).

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/gui/RectTransform.h"
#include "engine/render/Screen.h"
#include "tests/games/clawmachine/ClawSceneFixture.h"

namespace {

using claw_scene::ClawSceneFixture;
using claw_scene::kWindow;

struct ScreenSize {
    int width;
    int height;
    const char* name;
};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.name; }

engine::testing::HarnessOptions Sized(const ScreenSize& size) {
    engine::testing::HarnessOptions options;
    options.width = size.width;
    options.height = size.height;
    return options;
}

class ClawScreensTest : public ClawSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    ClawScreensTest() : ClawSceneFixture(Sized(GetParam())) {}

    // The screen rectangle of an object: left, bottom, right, top in pixels.
    std::array<float, 4> ScreenRect(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
        if (!rect) {
            ADD_FAILURE() << "no rectangle at " << path;
            return {};
        }
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    void ExpectOnScreen(const std::string& path) {
        const auto r = ScreenRect(path);
        EXPECT_GE(r[0], -1) << path;
        EXPECT_GE(r[1], -1) << path;
        EXPECT_LE(r[2], engine::Screen::width() + 1) << path;
        EXPECT_LE(r[3], engine::Screen::height() + 1) << path;
    }
};

TEST_P(ClawScreensTest, TheMachineFitsAndPlays) {
    const std::string name = GetParam().name;
    OpenFromHub();
    ASSERT_TRUE(Portrait());
    EXPECT_EQ(engine::Screen::width(), GetParam().height);
    harness->StepSeconds(4.0);
    for (const std::string& part : {std::string("/panel/lever"), std::string("/panel/btnDrop"), std::string("/sign")})
        ExpectOnScreen(std::string(claw_scene::kMachine) + part);
    // The machine stays below the top bar's buttons.
    const auto sign = ScreenRect(std::string(claw_scene::kMachine) + "/sign");
    const auto bar = ScreenRect(std::string(kWindow) + "/top2/topPar/btnHead");
    EXPECT_LE(sign[3], bar[1] + 1);
    Shot("claw_machine_" + name + ".png");

    // The lever steers and the drop button drops on this screen too.
    const float x = Claw()->model.x();
    HoldLever(1, 30);
    EXPECT_GT(Claw()->model.x(), x + 50);
    ASSERT_TRUE(Tap(DropPath()));
    EXPECT_EQ(Claw()->state(), DollClampState::Down);
    ASSERT_TRUE(WaitIdle());

    ASSERT_TRUE(Tap(std::string(kWindow) + "/top2/topPar/top/btnCloseR"));
    harness->StepSeconds(0.5);
    EXPECT_TRUE(WindowManager::inst().IsWindowShowing<ExitGameWindow>());
    EXPECT_TRUE(Portrait());
    Shot("claw_exit_dialog_" + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ClawScreensTest,
                         ::testing::Values(ScreenSize{1920, 1080, "1080x1920"}, ScreenSize{2340, 1080, "1080x2340"},
                                           ScreenSize{2048, 1536, "1536x2048"}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

}  // namespace
