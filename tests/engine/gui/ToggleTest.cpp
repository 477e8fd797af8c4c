// Toggles and toggle groups: clicks, exclusivity, the group's rules at start, events, and the layout format.

#include <gtest/gtest.h>

#include "engine/gui/Toggle.h"
#include "engine/gui/ToggleGroup.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// Drives a row of toggles in one group through a headless canvas and checks which are on and which
// change events were sent. Each toggle's callback appends its index with + or - to a shared list,
// so a test can compare both the final state and the order of changes as short strings. The
// callbacks hold the row's address, so a row must stay where it was built. A test builds the row,
// changes start settings, steps the harness once so that the group's start rule runs, and only
// then acts.
struct ToggleRow {
    explicit ToggleRow(int count) {
        canvas = MakeCanvas();
        auto* root = canvas->GetComponent<RectTransform>();
        group = root->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < count; ++i) {
            // Boxes are 150 wide and placed 200 apart, so 50 stays free between neighbours and a
            // tap on one can't land on the next.
            auto* box = MakeImage("t" + std::to_string(i), root, {100.0f + 200 * i, 100, 150, 150});
            auto* check = MakeImage("check", box->rectTransform(), {0, 0, 50, 50}, Color(0, 0.6f, 0, 1));
            auto* t = box->gameObject()->AddComponent<Toggle>();
            t->graphic = check;
            t->SetGroup(group);
            t->onValueChanged.Add([this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    // Joins the indices of the toggles that are on, lowest first: "02" means 0 and 2 are on, and
    // an empty result means none is.
    std::string On() const {
        std::string s;
        for (std::size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->isOn()) s += std::to_string(i);
        return s;
    }
    // Reading also empties the list, so each call returns just what happened since the call
    // before.
    std::string Events() {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        events.clear();
        return s;
    }

    Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

TEST(Toggle, ClickFlipsAndTheCheckMarkFades) {
    testing::Harness h;
    testing::UiDriver ui(h);
    ToggleRow row(1);
    Toggle* t = row.toggles[0];
    // Outside the group no exclusivity rule applies, so the second tap below can switch the toggle
    // off again.
    t->SetGroup(nullptr);
    h.Step();
    Graphic* check = t->graphic.Get();
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(check->rendererColor().a, 0);
    ASSERT_TRUE(ui.Tap("canvas/t0"));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(row.Events(), "0+");
    // The fade takes time. The alpha is compared exactly, so the steps must run past its end.
    h.StepSeconds(0.2);
    EXPECT_EQ(check->rendererColor().a, 1);
    ASSERT_TRUE(ui.Tap("canvas/t0"));
    EXPECT_EQ(row.Events(), "0-");
    h.StepSeconds(0.2);
    EXPECT_EQ(check->rendererColor().a, 0);
    // Not interactable: taps do nothing; code still sets it, silently when asked.
    t->SetInteractable(false);
    ui.Tap("canvas/t0");
    EXPECT_FALSE(t->isOn());
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(row.Events(), "");
}

TEST(Toggle, GroupExclusivity) {
    struct Step {
        // The toggle's index is the single digit after the first space.
        const char* action;  // "click N", "set N on|off", "quiet N on"
        const char* on;      // toggles on afterwards
        const char* events;
    };
    struct Case {
        const char* what;
        bool allowSwitchOff;
        std::vector<Step> steps;
    };
    // Steps of a case build on each other: "click 2" expects "1- 2+" because the step before left
    // 1 on. The toggle going off reports before the one going on.
    const Case cases[] = {
        {"one always on",
         false,
         {{"click 1", "1", "0- 1+"},  // the first was switched on at start
          {"click 1", "1", ""},       // the last one on stays on, and nothing is reported
          {"click 2", "2", "1- 2+"},
          {"set 0 on", "0", "2- 0+"},
          {"set 0 off", "0", ""},
          {"quiet 1 on", "1", ""}}},
        {"switch-off allowed",
         true,
         {{"click 1", "1", "1+"}, {"click 1", "", "1-"}, {"click 0", "0", "0+"}, {"set 2 on", "2", "0- 2+"}}},
    };
    for (const auto& c : cases) {
        testing::Harness h;
        testing::UiDriver ui(h);
        ToggleRow row(3);
        // This has to come before the first step, where a group that forbids switching off turns
        // toggle 0 on.
        row.group->SetAllowSwitchOff(c.allowSwitchOff);
        h.Step();
        EXPECT_EQ(row.On(), c.allowSwitchOff ? "" : "0") << c.what << ": at start";
        row.Events();
        // With this entry the first step yields "0+ 0- 1+", which the prefix removal below cuts to
        // "0- 1+". A lone "0+" has no space after it and is kept.
        if (!c.allowSwitchOff) row.events = {"0+"};  // counted with the first step's events
        for (const auto& s : c.steps) {
            std::string action = s.action;
            // For "set 2 on" the space is at 3, so character 4, '2', gives index 2.
            int index = action[action.find(' ') + 1] - '0';
            Toggle* t = row.toggles[index];
            // The set branch tests the ending, so "set 0 off" passes false; what remains is
            // "quiet", which switches on without events, even for the toggle it displaces.
            if (action.starts_with("click"))
                ui.Tap("canvas/t" + std::to_string(index));
            else if (action.starts_with("set"))
                t->SetIsOn(action.ends_with("on"));
            else
                t->SetIsOnWithoutNotify(true);
            std::string events = row.Events();
            if (events.starts_with("0+ ")) events = events.substr(3);
            EXPECT_EQ(row.On(), s.on) << c.what << ": " << s.action;
            EXPECT_EQ(events, s.events) << c.what << ": " << s.action;
        }
    }
}

TEST(Toggle, GroupMembershipFollowsActivity) {
    testing::Harness h;
    ToggleRow row(3);
    // Set before the first step, so the start rule finds a toggle already on and leaves toggle 0
    // off.
    row.toggles[2]->SetIsOnWithoutNotify(true);
    h.Step();
    EXPECT_EQ(row.On(), "2");
    // A hidden toggle leaves the group: switching another on does not touch it, nor does the rule count it.
    row.toggles[2]->gameObject()->SetActive(false);
    EXPECT_EQ(row.group->toggles().size(), 2u);
    row.toggles[0]->SetIsOn(true);
    EXPECT_EQ(row.On(), "02");
    // Shown again while on, it takes over and the other goes off.
    row.Events();
    row.toggles[2]->gameObject()->SetActive(true);
    EXPECT_EQ(row.On(), "2");
    // Toggle 2 was on all the while it was hidden, so its return reports no change of its own.
    EXPECT_EQ(row.Events(), "0-");
    row.group->SetAllTogglesOff();
    EXPECT_EQ(row.On(), "");
    EXPECT_EQ(row.Events(), "2-");
    EXPECT_EQ(row.group->GetFirstActiveToggle(), nullptr);
}

TEST(Toggle, LayoutFormatAndCopies) {
    testing::Harness h;
    auto tpl = LayoutLoader::FromText(R"({"name": "tabs", "components": [{"type": "RectTransform"},
        {"type": "ToggleGroup", "allowSwitchOff": true}],
      "children": [
        {"name": "a", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Toggle", "isOn": true, "group": "", "graphic": "a/mark", "toggleTransition": "None"}],
         "children": [{"name": "mark", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "b", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle", "group": ""}]}]})",
                                      "test/tabs");
    ASSERT_TRUE(tpl);
    GameObject* copy = Instantiate(tpl.get());
    auto* group = copy->GetComponent<ToggleGroup>();
    auto* a = copy->transform()->Find("a")->gameObject()->GetComponent<Toggle>();
    auto* b = copy->transform()->Find("b")->gameObject()->GetComponent<Toggle>();
    EXPECT_TRUE(group->allowSwitchOff());
    // References inside the template must lead to the copy's own components after instantiation,
    // here and for the graphic below.
    EXPECT_EQ(a->group(), group);
    EXPECT_EQ(b->group(), group);
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(a->graphic.Get(), copy->transform()->Find("a/mark")->gameObject()->GetComponent<Graphic>());
    EXPECT_EQ(a->toggleTransition, Toggle::ToggleTransition::None);
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
}

}  // namespace
}  // namespace engine
