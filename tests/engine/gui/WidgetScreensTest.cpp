// The widget test layout drawn headless, portrait and landscape: screenshots a person opens and looks at,
// with checks of what a glance would catch.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayModule.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

class WidgetScreens : public ::testing::TestWithParam<Shape> {};

TEST_P(WidgetScreens, LayoutDrawsAndAnswers) {
    FixtureRoot fixtures;
    testing::LogCapture log;
    testing::HarnessOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    testing::Harness h(options);
    GameObject* layout = Resources::LoadLayout("ui/widgets");
    ASSERT_TRUE(layout);
    GameObject* screen = Instantiate(layout);
    ASSERT_TRUE(screen);
    h.Step(2);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    testing::UiDriver ui(h);
    auto file = testing::ScreenshotDir() / (std::string("widgets_") + GetParam().name + ".png");
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());

    int clicks = 0;
    h.Find("widgets/buttons/btnOk")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    EXPECT_TRUE(ui.Tap("widgets/buttons/btnOk"));
    EXPECT_EQ(clicks, 1);
    // The badge's canvas sorts above the root: its text is the top hit at its centre, over the panel.
    auto centre = ui.ScreenCenter("widgets/badge");
    ASSERT_TRUE(centre);
    EXPECT_EQ(ui.TopHitAt(*centre), h.Find("widgets/badge/count"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WidgetScreens,
                         ::testing::Values(Shape{"portrait", 1080, 1920}, Shape{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
