// The UI driver's gestures on a small screen built in code, by path: holds of an exact number of frames,
// traces through points, and a second finger while the first holds, with multi-touch on and off.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/EventRecorder.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// Counts the frames the primary button reads as held, as a game polling Input would.
class HeldFrames : public Component {
    ENGINE_COMPONENT(HeldFrames)

public:
    int frames = 0;
    void Update() override { frames += Input::GetMouseButton(0) ? 1 : 0; }
};

using Names = std::vector<std::string>;

class UiDriverTest : public ::testing::Test {
protected:
    UiDriverTest() : ui(h) {
        Canvas* canvas = MakeCanvas();
        Record(MakeImage("lever", canvas->transform(), {100, 100, 200, 200}));
        Record(MakeImage("button", canvas->transform(), {600, 100, 200, 200}));
        Record(MakeImage("pad", canvas->transform(), {100, 800, 800, 800}));
        held = GameObject::Create("watch")->AddComponent<HeldFrames>();
        h.Step();
    }
    ~UiDriverTest() override { Input::SetMultiTouchEnabled(true); }

    void Record(Image* image) { image->gameObject()->AddComponent<EventRecorder>()->records = &log; }
    // The presses and drags of one object, in order (hover is not what these tests look at).
    Names Of(const std::string& object) const {
        Names out;
        for (const auto& e : log) {
            if (!e.event.starts_with(object + ":")) continue;
            std::string event = e.event.substr(object.size() + 1);
            if (event != "enter" && event != "exit") out.push_back(event);
        }
        return out;
    }
    const PointerRecord* First(const std::string& what) const {
        auto it = std::find_if(log.begin(), log.end(), [&](const PointerRecord& e) { return e.event == what; });
        return it == log.end() ? nullptr : &*it;
    }

    std::vector<PointerRecord> log;  // outlives the scene whose recorders write into it
    testing::Harness h;
    testing::UiDriver ui;
    HeldFrames* held = nullptr;
};

TEST_F(UiDriverTest, HoldsLastExactlyTheFramesAsked) {
    struct Case {
        bool touch;
        int frames;
    };
    for (const Case c : {Case{false, 1}, Case{false, 2}, Case{false, 45}, Case{true, 1}, Case{true, 45}}) {
        SCOPED_TRACE(::testing::Message() << (c.touch ? "finger" : "mouse") << ", " << c.frames << " frames");
        ui.SetForcedTouch(c.touch);
        log.clear();
        held->frames = 0;
        EXPECT_TRUE(ui.PressHoldFrames("canvas/lever", c.frames));
        EXPECT_EQ(Of("lever"), (Names{"down", "up", "click"}));
        ASSERT_TRUE(First("lever:down") && First("lever:up"));
        EXPECT_EQ(First("lever:up")->frame - First("lever:down")->frame, c.frames);
        EXPECT_EQ(First("lever:down")->pointerId, c.touch ? 0 : -1);
        EXPECT_EQ(held->frames, c.frames);
        EXPECT_FALSE(ui.isDown());
    }
    // A hold given in seconds takes whole frames; one of no frames is a logged tap.
    log.clear();
    EXPECT_TRUE(ui.PressHold("canvas/lever", 1.5));
    EXPECT_EQ(First("lever:up")->frame - First("lever:down")->frame, 90);
    testing::LogCapture errors;
    log.clear();
    EXPECT_TRUE(ui.PressHoldFrames("canvas/lever", 0));
    EXPECT_TRUE(errors.HasError("acts as 1"));
    EXPECT_EQ(First("lever:up")->frame - First("lever:down")->frame, 1);
}

TEST_F(UiDriverTest, ATracePassesEveryPointOneMoveAFrame) {
    // An "L" on the pad, in its local space (its pivot is its bottom-left corner at screen (100, 800)).
    const std::vector<Vector2> stroke{{100, 700}, {100, 100}, {100, 100}, {700, 100}};
    const std::vector<Vector2> onScreen{{200, 1500}, {200, 900}, {800, 900}};
    EXPECT_EQ(ui.ScreenPoint("canvas/pad", stroke[3]), onScreen[2]);
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "finger" : "mouse");
        ui.SetForcedTouch(touch);
        log.clear();
        ASSERT_TRUE(ui.DragThrough("canvas/pad", stroke, 5));
        // Two segments of five moves each (the repeated corner adds none): the threshold is passed on the
        // first move, so every move is a drag, each in its own frame.
        Names expected{"down", "beginDrag"};
        expected.insert(expected.end(), 10, "drag");
        expected.insert(expected.end(), {"up", "drop", "endDrag"});
        EXPECT_EQ(Of("pad"), expected);
        std::vector<Vector2> path;
        int lastFrame = -1;
        for (const auto& e : log) {
            if (e.event != "pad:drag") continue;
            if (lastFrame >= 0) {
                EXPECT_EQ(e.frame, lastFrame + 1);
            }
            lastFrame = e.frame;
            path.push_back(e.position);
        }
        ASSERT_EQ(path.size(), 10u);
        EXPECT_EQ(First("pad:down")->position, onScreen[0]);
        EXPECT_EQ(path[1], Vector2(200, 1260));  // two fifths down the stem
        EXPECT_EQ(path[4], onScreen[1]);         // the corner
        EXPECT_EQ(path[9], onScreen[2]);
        EXPECT_EQ(First("pad:drop")->position, onScreen[2]);
    }
    // One point is a tap; none is a logged mistake that does nothing.
    log.clear();
    EXPECT_TRUE(ui.DragThrough("canvas/pad", {{400, 400}}));
    EXPECT_EQ(Of("pad"), (Names{"down", "up", "click"}));
    testing::LogCapture errors;
    log.clear();
    EXPECT_FALSE(ui.DragThrough("canvas/pad", {}));
    EXPECT_FALSE(ui.DragThrough("canvas/nothing", stroke));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors.HasError("no points"));
    EXPECT_TRUE(errors.HasError("no object"));
}

TEST_F(UiDriverTest, ASecondFingerWhileTheFirstHolds) {
    struct Case {
        bool multiTouch;
        Names button;  // what the second finger's target hears
        int touches;   // fingers Input reports while both are down
    };
    const Case cases[] = {
        {true, {"down", "up", "click"}, 2},
        {false, {}, 1},
    };
    ui.SetForcedTouch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        Input::SetMultiTouchEnabled(c.multiTouch);
        log.clear();
        EXPECT_TRUE(ui.Press("canvas/lever"));
        EXPECT_TRUE(ui.Press("canvas/button", 1));
        EXPECT_EQ(Input::touchCount(), c.touches);
        ui.Release(1);
        EXPECT_EQ(Of("button"), c.button);
        if (const PointerRecord* down = First("button:down")) {
            EXPECT_EQ(down->pointerId, 1);
        }
        // The first finger's press is untouched by the second: it still clicks at its release.
        EXPECT_EQ(Of("lever"), (Names{"down"}));
        ui.Release();
        EXPECT_EQ(Of("lever"), (Names{"down", "up", "click"}));
        EXPECT_EQ(First("lever:down")->pointerId, 0);

        // A second finger that goes down while the first holds stays ignored after the first lifts.
        log.clear();
        ui.Press("canvas/lever");
        ui.Press("canvas/button", 1);
        ui.Release();
        h.Step();
        ui.Release(1);
        EXPECT_EQ(Of("button"), c.button);

        // The second finger traces while the first holds.
        log.clear();
        ui.Press("canvas/lever");
        ui.DragThrough("canvas/pad", {{100, 100}, {700, 700}}, 3, 1);
        ui.Release();
        EXPECT_EQ(Of("pad").size(), c.multiTouch ? 8u : 0u);  // down, begin, 3 drags, up, drop, end
        EXPECT_EQ(Of("lever"), (Names{"down", "up", "click"}));
    }
}

TEST_F(UiDriverTest, FingersThatCannotBeUsedAreReported) {
    testing::LogCapture errors;
    // A second finger needs fingers for the first one too.
    EXPECT_FALSE(ui.Tap("canvas/button", 1));
    EXPECT_TRUE(errors.HasError("forced-touch"));
    ui.SetForcedTouch(true);
    EXPECT_FALSE(ui.Tap("canvas/button", -1));
    EXPECT_TRUE(ui.Press("canvas/lever"));
    EXPECT_FALSE(ui.Tap("canvas/button"));
    EXPECT_TRUE(errors.HasError("already down"));
    EXPECT_EQ(Of("lever"), (Names{"down"}));
    EXPECT_TRUE(Of("button").empty());
    // Switching modes lifts what is held.
    ui.SetForcedTouch(false);
    EXPECT_FALSE(ui.isDown());
    EXPECT_EQ(Of("lever"), (Names{"down", "up", "click"}));
    ui.Release();
    EXPECT_TRUE(errors.HasError("not down"));
}

}  // namespace
}  // namespace engine
