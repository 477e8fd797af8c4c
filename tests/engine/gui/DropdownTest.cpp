// Drop-downs: options from strings, the caption, opening, choosing, closing by a tap outside, drawing above
// other UI, and opening upwards near the bottom of the screen.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

constexpr const char* kList = "canvas/dropdown/Dropdown List";

struct DropdownScene {
    explicit DropdownScene(Vector2 position = {540, 1400}) {
        canvas = MakeCanvas();
        auto* root = canvas->GetComponent<RectTransform>();
        // Something to tap outside the list, and a canvas sorted above the dropdown's own.
        other = MakeImage("other", root, {40, 100, 200, 100})->gameObject()->AddComponent<Button>();
        other->onClick.Add([this] { ++otherClicks; });
        GameObject* layout = Resources::LoadLayout("ui/dropdown");
        EXPECT_TRUE(layout);
        GameObject* go = Instantiate(layout, root);
        dropdown = go->GetComponent<Dropdown>();
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition(position);
        dropdown->onValueChanged.Add([this](int v) { values.push_back(v); });
        cover = MakeCanvas("cover", 100);
        MakeImage("sheet", cover->GetComponent<RectTransform>(), {300, 900, 480, 440}, Color(1, 0.8f, 0.8f, 1));
    }
    std::string caption() const { return dropdown->captionText->text(); }

    FixtureRoot fixtures;
    Canvas* canvas = nullptr;
    Canvas* cover = nullptr;
    Dropdown* dropdown = nullptr;
    Button* other = nullptr;
    int otherClicks = 0;
    std::vector<int> values;
};

TEST(Dropdown, OpenChooseAndCloseOutside) {
    testing::Harness h;
    testing::UiDriver ui(h);
    DropdownScene s;
    h.Step();
    EXPECT_EQ(s.caption(), "Red");
    ASSERT_TRUE(ui.Tap("canvas/dropdown"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    // One item per option, the current one on, the template's item hidden.
    for (int i = 0; i < 3; ++i) {
        const std::string name =
            std::string(kList) + "/viewport/content/Item " + std::to_string(i) + ": " + s.dropdown->options[i].text;
        GameObject* item = h.Find(name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->GetComponent<Toggle>()->isOn(), i == 0);
        EXPECT_EQ(item->transform()->Find("itemLabel")->gameObject()->GetComponent<Text>()->text(),
                  s.dropdown->options[i].text);
    }
    EXPECT_FALSE(h.Find(std::string(kList) + "/viewport/content/item")->activeSelf());
    // The list is drawn and hit above the covering canvas of order 100.
    const std::string blue = std::string(kList) + "/viewport/content/Item 2: Blue";
    auto centre = ui.ScreenCenter(blue);
    ASSERT_TRUE(centre);
    GameObject* hit = ui.TopHitAt(*centre);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->transform()->IsChildOf(h.Find(blue)->transform()));
    ASSERT_TRUE(ui.Tap(blue));
    EXPECT_FALSE(s.dropdown->IsExpanded());
    EXPECT_EQ(s.dropdown->value(), 2);
    EXPECT_EQ(s.values, std::vector<int>{2});
    EXPECT_EQ(s.caption(), "Blue");
    h.Step();
    EXPECT_FALSE(h.Find(kList));
    EXPECT_FALSE(h.Find("canvas/Blocker"));

    // Open again and tap elsewhere: it closes, the tap does not reach what is under it, nothing changes.
    ASSERT_TRUE(ui.Tap("canvas/dropdown"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    EXPECT_TRUE(h.Find("canvas/Blocker"));
    ui.Tap("canvas/other");
    EXPECT_FALSE(s.dropdown->IsExpanded());
    EXPECT_EQ(s.otherClicks, 0);
    EXPECT_EQ(s.dropdown->value(), 2);
    EXPECT_EQ(s.values.size(), 1u);
    ASSERT_TRUE(ui.Tap("canvas/other"));
    EXPECT_EQ(s.otherClicks, 1);
}

TEST(Dropdown, OpensUpwardsNearTheBottom) {
    testing::Harness h;
    testing::UiDriver ui(h);
    DropdownScene s({540, 200});
    h.Step();
    ASSERT_TRUE(ui.Tap("canvas/dropdown"));
    ASSERT_TRUE(s.dropdown->IsExpanded());
    Vector3 list[4], box[4];
    s.dropdown->list()->GetComponent<RectTransform>()->GetWorldCorners(list);
    s.dropdown->GetComponent<RectTransform>()->GetWorldCorners(box);
    EXPECT_GE(list[0].y, box[1].y - 0.5f) << "the list starts above the box";
    EXPECT_GE(list[0].y, 0);
    // Three items of 90 and the margins: the 400-high template shrank to its content.
    EXPECT_NEAR(list[1].y - list[0].y, 270, 0.5f);
}

TEST(Dropdown, OptionsValueAndCaption) {
    testing::Harness h;
    testing::LogCapture log;
    DropdownScene s;
    h.Step();
    Dropdown& d = *s.dropdown;
    d.ClearOptions();
    EXPECT_EQ(s.caption(), "");
    EXPECT_EQ(d.value(), 0);
    d.AddOptions(std::vector<std::string>{"30 s", "60 s", "90 s", "120 s"});
    EXPECT_EQ(s.caption(), "30 s");
    d.SetValue(9);
    EXPECT_EQ(d.value(), 3);
    EXPECT_EQ(s.caption(), "120 s");
    d.SetValue(3);
    d.SetValueWithoutNotify(1);
    EXPECT_EQ(s.caption(), "60 s");
    EXPECT_EQ(s.values, std::vector<int>{3});
    d.SetValue(-4);
    EXPECT_EQ(d.value(), 0);
    // Without a template nothing opens and the fault is logged.
    d.templateRect = nullptr;
    d.Show();
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_TRUE(log.HasError("no template"));
}

}  // namespace
}  // namespace engine
