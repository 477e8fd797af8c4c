// The widget kit layout drawn headless, in portrait and then turned to landscape: a grid of cards in a scroll
// view, a slider, toggles, an open drop-down, a field with text and a burst of particles in flight. The
// screenshots are for a person to open and look at; the checks are what a glance would catch.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/InputField.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

Rect ScreenRect(const GameObject* go) {
    Vector3 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

void Shoot(testing::Harness& h, testing::UiDriver& ui, const char* shape) {
    auto* dropdown = h.Find("widgetkit/controls/dropdown")->GetComponent<Dropdown>();
    auto* sparks = h.Find("widgetkit/sparks")->GetComponent<ParticleSystem>();
    dropdown->Hide();
    h.Step();
    dropdown->Show();
    sparks->Stop(true);
    sparks->Play();
    h.StepSeconds(0.35);
    ASSERT_TRUE(dropdown->IsExpanded()) << shape;
    EXPECT_GT(sparks->particleCount(), 40) << shape;
    // The open list lies on the screen (it opens upwards: there is no room below) and above the box.
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    const Rect list = ScreenRect(dropdown->list());
    EXPECT_GE(list.yMin(), ScreenRect(dropdown->gameObject()).yMax() - 1) << shape;
    EXPECT_LE(list.yMax(), screen.yMax()) << shape;
    // Cards sit inside the scroll view's width, the content taller than its view.
    const Rect view = ScreenRect(h.Find("widgetkit/cards"));
    const Rect first = ScreenRect(h.Find("widgetkit/cards/content/card0"));
    EXPECT_GE(first.xMin(), view.xMin()) << shape;
    EXPECT_LE(ScreenRect(h.Find("widgetkit/cards/content/card1")).xMax(), view.xMax()) << shape;
    EXPECT_GT(ScreenRect(h.Find("widgetkit/cards/content")).height, view.height) << shape;
    auto file = testing::ScreenshotDir() / (std::string("widgetkit_") + shape + ".png");
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());
}

TEST(WidgetKitScreens, PortraitThenLandscape) {
    FixtureRoot fixtures;
    testing::LogCapture log;
    testing::Harness h;
    testing::UiDriver ui(h);
    Random::InitState(11);  // the same sparks in every run's pictures
    GameObject* layout = Resources::LoadLayout("ui/widgetkit");
    ASSERT_TRUE(layout);
    ASSERT_TRUE(Instantiate(layout));
    h.Step(2);
    EXPECT_EQ(h.Find("widgetkit/controls/name")->GetComponent<InputField>()->text(), "Mia");
    EXPECT_FLOAT_EQ(h.Find("widgetkit/controls/slider")->GetComponent<Slider>()->value(), 0.65f);
    EXPECT_TRUE(h.Find("widgetkit/controls/toggles/music")->GetComponent<Toggle>()->isOn());
    // Taps work: a toggle of the group, the field's focus.
    ASSERT_TRUE(ui.Tap("widgetkit/controls/toggles/sound/box"));
    EXPECT_FALSE(h.Find("widgetkit/controls/toggles/music")->GetComponent<Toggle>()->isOn());
    ASSERT_TRUE(ui.Tap("widgetkit/controls/name"));
    EXPECT_TRUE(h.Find("widgetkit/controls/name")->GetComponent<InputField>()->isFocused());
    // The cards scroll a little, so the picture shows a list in motion's resting place.
    h.Find("widgetkit/cards")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.8f);
    Shoot(h, ui, "portrait");

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    h.Step();
    ASSERT_EQ(Screen::width(), 1920);
    Shoot(h, ui, "landscape");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace engine
