// A sorting canvas inside a layout keeps the layout's rectangle: it is placed under its parents like any
// other object, not sized to the screen as a root canvas is, whenever the layout is built and attached.

#include <gtest/gtest.h>

#include "engine/resources/LayoutLoader.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

const char* kWindow = R"({
  "name": "window",
  "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
  "children": [
    { "name": "panel", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -60] },
        { "type": "Canvas", "overrideSorting": true }, { "type": "GraphicRaycaster" } ],
      "children": [ { "name": "box", "components": [
        { "type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [50, 40],
          "anchoredPosition": [10, 0] } ] } ] }
  ]
})";

TEST(NestedCanvas, KeepsItsLayoutRectangleUnderItsParents) {
    testing::Harness h{[] {
        testing::HarnessOptions o;
        o.width = 800;
        o.height = 600;
        return o;
    }()};
    Canvas* root = MakeCanvas("root", 0);
    auto templ = LayoutLoader::FromText(kWindow, "test/window");
    ASSERT_TRUE(templ);
    GameObject* window = Instantiate(templ.get(), root->transform());
    ASSERT_TRUE(window);
    h.Step(1);
    auto* panel = dynamic_cast<RectTransform*>(window->transform()->Find("panel"));
    ASSERT_TRUE(panel);
    auto* canvas = panel->gameObject()->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->isRootCanvas());
    EXPECT_EQ(panel->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(panel->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(panel->sizeDelta(), Vector2(-100, -60));
    EXPECT_EQ(panel->rect().width, 700);
    EXPECT_EQ(panel->rect().height, 540);
    EXPECT_EQ(panel->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(panel->localPosition(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace engine
