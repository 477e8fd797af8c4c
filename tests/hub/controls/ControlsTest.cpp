// The joystick lever, the swipe detector and the display button, fed pointer events as the event system
// hands them over (screen pixels, y up).

#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "hub/controls/DragCheckerOG.h"
#include "hub/controls/GameConsoleJoy.h"
#include "hub/controls/ZinButtonDisplayOG.h"
#include "tests/hub/HubFixture.h"

namespace {

using engine::Vector2;

// Only the position is filled in; every other field keeps its default, so the controls under test
// must work from position alone.
engine::PointerEventData At(Vector2 p) {
    engine::PointerEventData e;
    e.position = p;
    return e;
}

class ControlsTest : public HubFixture {
protected:
    // The callbacks append to calls in the order they fire, so a test can compare a whole gesture
    // as one list. Move deltas are cut to whole pixels.
    GameConsoleJoy* MakeJoy() {
        auto* joy = Make<GameConsoleJoy>("joy");
        joy->joyObj = Ui("lever", joy->gameObject())->transform();
        joy->sensitivity = 10;
        joy->OnDown = [this] { calls.push_back("down"); };
        joy->OnUp = [this] { calls.push_back("up"); };
        joy->OnStop = [this] { calls.push_back("stop"); };
        joy->OnMove = [this](Vector2 d) {
            calls.push_back("move " + std::to_string(static_cast<int>(d.x)) + "," +
                            std::to_string(static_cast<int>(d.y)));
        };
        return joy;
    }
    // Euler angles read back in 0 to 360, so a lean of -15 comes back as 345 and is mapped to 345
    // - 360 = -15.
    static float Tilt(GameConsoleJoy* joy) {
        float z = joy->joyObj->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    std::vector<std::string> calls;
};

TEST_F(ControlsTest, TheLeverTiltsOnceADragIsLongEnough) {
    struct Case {
        bool onlyHorizontal;
        Vector2 to;
        float tilt;
        const char* call;
    };
    // Each drag starts at (500, 500) with sensitivity 10. A 3 pixel drag only stops, while exactly
    // 10 already tilts. In horizontal mode x alone decides: (500, 540) is 40 pixels long but has
    // no x part, so it stops, yet (490, 520) still reports both axes as -10,20.
    const Case cases[] = {{true, {503, 500}, 0, "stop"},         {true, {510, 500}, -15, "move 10,0"},
                          {true, {490, 520}, 15, "move -10,20"}, {true, {500, 540}, 0, "stop"},
                          {false, {500, 520}, 15, "move 0,20"},  {false, {500, 505}, 0, "stop"}};
    GameConsoleJoy* joy = MakeJoy();
    for (const Case& c : cases) {
        joy->OnlyHorizion = c.onlyHorizontal;
        calls.clear();
        auto down = At({500, 500});
        joy->OnBeginDrag(down);
        auto move = At(c.to);
        joy->OnDrag(move);
        EXPECT_NEAR(Tilt(joy), c.tilt, 1e-3f) << c.to.x << "," << c.to.y;
        joy->OnEndDrag(move);
        EXPECT_NEAR(Tilt(joy), 0, 1e-3f);
        EXPECT_EQ(calls, (std::vector<std::string>{"down", c.call, "up"}));
    }
}

TEST_F(ControlsTest, SwitchingTheLeverOffDropsTheDragUnderWay) {
    GameConsoleJoy* joy = MakeJoy();
    auto down = At({500, 500});
    auto far = At({600, 500});
    joy->OnBeginDrag(down);
    joy->OnDrag(far);
    EXPECT_NEAR(Tilt(joy), -15, 1e-3f);
    // Switching off levels the lever at once but does not end the press, so IsDown stays true and
    // no up is raised.
    joy->SetCanDrag(false);
    EXPECT_NEAR(Tilt(joy), 0, 1e-3f);
    joy->OnDrag(far);
    joy->OnEndDrag(far);
    EXPECT_TRUE(joy->IsDown());
    joy->OnBeginDrag(down);  // off: ignored
    joy->SetCanDrag(true);
    // The delta is again 100,0, measured from the first press, since the begin made while the
    // lever was off changed nothing.
    joy->OnDrag(far);  // the old press is still down
    joy->OnBeginDrag(down);
    joy->OnEndDrag(far);
    EXPECT_FALSE(joy->IsDown());
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "move 100,0", "move 100,0", "down", "up"}));
}

TEST_F(ControlsTest, ASwipeReportsEachAxisItMovedOn) {
    auto* checker = Make<DragCheckerOG>("swipe");
    std::vector<std::string> seen;
    checker->DragToLeft = [&] { seen.push_back("left"); };
    checker->DragToRight = [&] { seen.push_back("right"); };
    checker->DragToTop = [&] { seen.push_back("top"); };
    checker->DragToBottom = [&] { seen.push_back("bottom"); };
    struct Case {
        Vector2 from, to;
        std::vector<std::string> seen;
    };
    // With y pointing up, going from (100, 100) to (140, 60) is +40 in x and -40 in y: right, then
    // bottom, the horizontal report first. One pixel is enough for a report, and an axis without
    // movement gives none.
    const Case cases[] = {{{100, 100}, {140, 60}, {"right", "bottom"}},
                          {{100, 100}, {100, 100}, {}},
                          {{100, 100}, {99, 100}, {"left"}},
                          {{100, 100}, {100, 101}, {"top"}}};
    for (const Case& c : cases) {
        seen.clear();
        auto from = At(c.from);
        auto to = At(c.to);
        checker->OnBeginDrag(from);
        checker->OnDrag(to);
        checker->OnEndDrag(to);
        EXPECT_EQ(seen, c.seen) << c.to.x << "," << c.to.y;
    }
}

TEST_F(ControlsTest, TheDisplayButtonSwapsItsLooksAndDropsClicksInsideItsCooldown) {
    auto* button = Make<ZinButtonDisplayOG>("drop");
    button->hasClickSe = false;
    button->normalObj = Ui("normal", button->gameObject());
    button->downObj = Ui("down", button->gameObject());
    int clicks = 0;
    std::vector<std::string> seen;
    button->OnClick.Add([&](engine::GameObject*) { ++clicks; });
    button->OnDown.Add([&](engine::GameObject*) { seen.push_back("down"); });
    button->OnUp.Add([&](engine::GameObject*) { seen.push_back("up"); });
    auto e = At({0, 0});

    button->OnPointerDown(e);
    EXPECT_FALSE(button->normalObj->activeSelf());
    EXPECT_TRUE(button->downObj->activeSelf());
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-6f);  // no press scale
    // Leaving the button counts as a release, and the pointer up that follows raises OnUp again,
    // hence two ups for one down.
    button->OnPointerExit(e);
    EXPECT_TRUE(button->normalObj->activeSelf());
    EXPECT_FALSE(button->downObj->activeSelf());
    button->OnPointerUp(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "up"}));

    button->OnPointerClick(e);
    harness->StepSeconds(0.15);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    // This click comes 0.25 s after the accepted one but only 0.1 s after the dropped one. It
    // counts, so a dropped click does not start the cooldown again.
    harness->StepSeconds(0.1);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
