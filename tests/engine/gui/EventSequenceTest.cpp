// The pointer event system through the real input path: SDL events queued by the UI driver, read by Input,
// hit-tested over canvases, delivered to handlers. Sequences are compared whole.

#include <gtest/gtest.h>

#include "engine/gui/EventTrigger.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/Time.h"
#include "tests/engine/gui/EventRecorder.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

class Clicks : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    ENGINE_COMPONENT(Clicks)
public:
    std::shared_ptr<EventLog> log;
    void OnPointerDown(PointerEventData&) override { log->push_back("item:down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("item:up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("item:click"); }
};

class SelfDestroying : public UIBehaviour, public IPointerClickHandler {
    ENGINE_COMPONENT(SelfDestroying)
public:
    void OnPointerClick(PointerEventData&) override { Destroy(gameObject()); }
};

class KeyWatch : public Component {
    ENGINE_COMPONENT(KeyWatch)
public:
    bool* seen = nullptr;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) *seen = true;
    }
};

class MouseWatch : public Component {
    ENGINE_COMPONENT(MouseWatch)
public:
    bool down = false, up = false;
    Vector3 at;
    void Update() override {
        down = down || Input::GetMouseButtonDown(0);
        up = up || Input::GetMouseButtonUp(0);
        if (Input::GetMouseButton(0)) at = Input::mousePosition();
    }
};
class EventSequence : public ::testing::Test {
protected:
    EventSequence() : ui(h) {
        log = std::make_shared<EventLog>();
        canvas = MakeCanvas();
        // panel holds button and target; "floor" is a plain image behind them all.
        floor = Record(MakeImage("floor", canvas->transform(), {0, 0, 1080, 1920}, Color::gray()));
        panel = Record(MakeImage("panel", canvas->transform(), {100, 100, 800, 800}));
        button = Record(MakeImage("button", panel->transform(), {100, 100, 200, 100}));
        target = Record(MakeImage("target", panel->transform(), {500, 500, 200, 200}));
        h.Step();
        log->clear();
    }
    EventRecorder* Record(Image* image) {
        auto* r = image->gameObject()->AddComponent<EventRecorder>();
        r->log = log;
        return r;
    }
    std::vector<std::string> Take() {
        auto out = *log;
        log->clear();
        return out;
    }
    // Without the hover events.
    std::vector<std::string> TakePresses() {
        auto out = Take();
        std::erase_if(out, [](const std::string& e) { return e.ends_with(":enter") || e.ends_with(":exit"); });
        return out;
    }

    testing::Harness h;
    testing::UiDriver ui;
    std::shared_ptr<EventLog> log;
    Canvas* canvas = nullptr;
    EventRecorder *floor = nullptr, *panel = nullptr, *button = nullptr, *target = nullptr;
};

using Seq = std::vector<std::string>;

TEST_F(EventSequence, TapEntersPressesReleasesAndClicks) {
    // The mouse hovers first (it starts over the floor): the floor is left, then the hit and each parent it
    // newly reaches is entered, innermost first.
    ui.TapAt({250, 250});
    EXPECT_EQ(Take(), (Seq{"floor:exit", "button:enter", "panel:enter", "button:down", "button:up", "button:click"}));
    // Moving off to the target: exits up to the common parent, enters the target.
    Input::PushMouse(Input::PointerAction::Move, {600, 600});
    h.Step();
    EXPECT_EQ(Take(), (Seq{"button:exit", "target:enter"}));
}

// A mouse left still over a scene that changes under it leaves what moved away, and hears nothing while all
// stays still.
TEST_F(EventSequence, AStillMouseFollowsWhatMovesUnderIt) {
    Input::PushMouse(Input::PointerAction::Move, {250, 250});
    h.Step();
    EXPECT_EQ(Take(), (Seq{"floor:exit", "button:enter", "panel:enter"}));
    h.Step(3);
    EXPECT_EQ(Take(), Seq{});
    Transform* moved = button->transform();
    moved->SetLocalPosition(moved->localPosition() + Vector3{400, 0, 0});
    h.Step();
    EXPECT_EQ(Take(), (Seq{"button:exit"}));
    panel->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    h.Step();
    EXPECT_EQ(Take(), (Seq{"panel:exit", "floor:enter"}));
}

TEST_F(EventSequence, ReleaseOutsideSendsUpWithoutClick) {
    // An item that takes presses and clicks, not drags; nothing above it drags either.
    MakeImage("item", canvas->transform(), {100, 1200, 200, 200})->gameObject()->AddComponent<Clicks>()->log = log;
    h.Step();
    ui.DragBetween({200, 1300}, {950, 1700}, 3);
    EXPECT_EQ(TakePresses(), (Seq{"item:down", "item:up"}));
    // Out and back before the release: still a click, as nothing took the press over.
    Input::PushMouse(Input::PointerAction::Down, {200, 1300});
    h.Step();
    Input::PushMouse(Input::PointerAction::Move, {950, 1700});
    h.Step();
    Input::PushMouse(Input::PointerAction::Move, {210, 1310});
    h.Step();
    Input::PushMouse(Input::PointerAction::Up, {210, 1310});
    h.Step();
    EXPECT_EQ(TakePresses(), (Seq{"item:down", "item:up", "item:click"}));
}

TEST_F(EventSequence, DragOntoATargetAndOntoNothing) {
    // The button drags (it has a drag handler): begin after the threshold, drags, drop on the target, end.
    ui.DragBetween({250, 250}, {600, 600}, 4);
    auto seq = Take();
    Seq expectedTail{"target:drop", "button:endDrag"};
    ASSERT_GE(seq.size(), 6u);
    EXPECT_EQ(Seq(seq.end() - 2, seq.end()), expectedTail);
    EXPECT_NE(std::find(seq.begin(), seq.end(), "button:beginDrag"), seq.end());
    // The pressed object is the dragged one: its up comes at the release, and a drag never clicks.
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "button:click"), 0);
    EXPECT_EQ(std::count(seq.begin(), seq.end(), "button:up"), 1);
    EXPECT_EQ(button->dragDeltas.size(), 4u);

    // Released over nothing that takes pointers: end-drag to the dragged object, drop to nobody.
    canvas->gameObject()->transform()->Find("floor")->gameObject()->SetActive(false);
    h.Step();
    Take();
    ui.DragBetween({250, 250}, {1000, 1800}, 3);
    seq = Take();
    EXPECT_EQ(seq.back(), "button:endDrag");
    for (const auto& e : seq) EXPECT_EQ(e.find(":drop"), std::string::npos) << e;
}

TEST_F(EventSequence, ADragOfAScrollingParentTakesThePressAway) {
    // A button with no drag handler of its own inside a scroll-like parent.
    Destroy(button);
    auto* scroll = MakeRect("scroll", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {400, 400}, {1000, 1000});
    scroll->gameObject()->AddComponent<Image>();
    scroll->gameObject()->AddComponent<DragOnly>()->log = log;
    // The item takes presses and clicks, not drags.
    Image* inner = MakeImage("inner", scroll, {100, 100, 200, 200});
    inner->gameObject()->AddComponent<Clicks>()->log = log;
    h.Step();
    Take();
    ui.DragBetween({1200, 1200}, {1200, 1300}, 5);
    EXPECT_EQ(TakePresses(), (Seq{"item:down", "scroll:beginDrag", "item:up", "scroll:endDrag"}));
    // A small move (under the threshold) is still a tap.
    ui.DragBetween({1200, 1200}, {1204, 1203}, 2);
    EXPECT_EQ(TakePresses(), (Seq{"item:down", "item:up", "item:click"}));
}

TEST_F(EventSequence, FingersHaveNoHoverAndMultiTouchOffKeepsTheFirst) {
    ui.SetForcedTouch(true);
    ui.TapAt({250, 250});
    EXPECT_EQ(Take(), (Seq{"button:enter", "panel:enter", "button:down", "button:up", "button:click",
                           "button:exit", "panel:exit"}));
    EXPECT_EQ(button->lastPressCamera, nullptr);  // an overlay canvas has no camera

    // Two fingers: with multi-touch off the second is ignored until the first lifts.
    Input::SetMultiTouchEnabled(false);
    Input::PushFinger(Input::PointerAction::Down, 7, {250, 250});
    Input::PushFinger(Input::PointerAction::Down, 8, {600, 600});
    h.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::PushFinger(Input::PointerAction::Up, 7, {250, 250});
    Input::PushFinger(Input::PointerAction::Up, 8, {600, 600});
    h.Step();
    h.Step();
    auto seq = Take();
    for (const auto& e : seq) EXPECT_EQ(e.rfind("target", 0), std::string::npos) << e;
    Input::SetMultiTouchEnabled(true);
    Input::PushFinger(Input::PointerAction::Down, 7, {250, 250});
    Input::PushFinger(Input::PointerAction::Down, 8, {600, 600});
    h.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::PushFinger(Input::PointerAction::Up, 7, {250, 250});
    Input::PushFinger(Input::PointerAction::Up, 8, {600, 600});
    h.Step();
    seq = Take();
    EXPECT_NE(std::find(seq.begin(), seq.end(), "target:click"), seq.end());
    EXPECT_NE(std::find(seq.begin(), seq.end(), "button:click"), seq.end());
}

TEST_F(EventSequence, TheFirstFingerAlsoMovesTheMouseWithoutHovering) {
    auto* watch = GameObject::Create("watch")->AddComponent<MouseWatch>();
    h.Step();
    Input::PushFinger(Input::PointerAction::Down, 3, {250, 250});
    h.Step();
    EXPECT_TRUE(watch->down);
    EXPECT_NEAR(watch->at.x, 250, 1e-3f);
    EXPECT_NEAR(watch->at.y, 250, 1e-3f);
    Input::PushFinger(Input::PointerAction::Up, 3, {250, 250});
    h.Step(3);
    EXPECT_TRUE(watch->up);
    // The tap came once, from the finger, and the mouse left behind does not hover.
    EXPECT_EQ(Take(), (Seq{"button:enter", "panel:enter", "button:down", "button:up", "button:click",
                           "button:exit", "panel:exit"}));
}

TEST_F(EventSequence, HandlersMayDestroyWhatTheyHandle) {
    target->gameObject()->AddComponent<SelfDestroying>();
    ui.TapAt({600, 600});
    h.Step();
    EXPECT_FALSE(h.Find("canvas/panel/target"));
    ui.TapAt({600, 600});  // now the panel is hit
    auto seq = Take();
    EXPECT_NE(std::find(seq.begin(), seq.end(), "panel:click"), seq.end());
}

TEST_F(EventSequence, PressHoldAndSwipeByPath) {
    // Held for 1.5 s of game time between the down and the up.
    float downAt = -1, upAt = -1;
    target->gameObject()->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerDown,
                                                                    [&](BaseEventData*) { downAt = Time::time(); });
    target->gameObject()->GetComponent<EventTrigger>()->AddListener(EventTriggerType::PointerUp,
                                                                    [&](BaseEventData*) { upAt = Time::time(); });
    EXPECT_TRUE(ui.PressHold("canvas/panel/target", 1.5));
    EXPECT_NEAR(upAt - downAt, 1.5f, 1.0f / 60 + 1e-4f);
    // A swipe is a short drag of the object itself.
    Take();
    EXPECT_TRUE(ui.Swipe("canvas/panel/button", {300, 0}));
    auto seq = TakePresses();
    EXPECT_NE(std::find(seq.begin(), seq.end(), "button:beginDrag"), seq.end());
    EXPECT_EQ(seq.back(), "button:endDrag");
    // A path that names nothing, or something covered, is reported.
    testing::LogCapture log;
    EXPECT_FALSE(ui.Tap("canvas/nothing"));
    MakeImage("cover", canvas->transform(), {0, 0, 1080, 1920});
    h.Step();
    EXPECT_FALSE(ui.Tap("canvas/panel/target"));
    EXPECT_TRUE(log.HasError("covered"));
}

TEST_F(EventSequence, BackKeyAndKeysAreFrameStates) {
    bool seenDown = false;
    GameObject::Create("watch")->AddComponent<KeyWatch>()->seen = &seenDown;
    h.Step();
    ui.PressEscape();
    EXPECT_TRUE(seenDown);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
