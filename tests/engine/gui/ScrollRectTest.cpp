// Scroll views on the virtual clock: flings, springs, clamps, normalised positions, small content and drags
// that start on a child.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/gui/Button.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/ScrollRect.h"
#include "engine/input/Input.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// A 400 x 400 viewport in the middle of the screen over a content 400 wide, its top at the viewport's top.
struct ScrollScene {
    explicit ScrollScene(float contentHeight) {
        canvas = MakeCanvas();
        auto* root = canvas->GetComponent<RectTransform>();
        auto* view = MakeRect("scroll", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        view->gameObject()->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, contentHeight});
        scroll->content = content;
        scroll->horizontal = false;
        button = MakeImage("button", content, {100, -150, 200, 100}, Color(0.2f, 0.5f, 1, 1))
                     ->gameObject()
                     ->AddComponent<Button>();
        // The button sits in the content's top-left corner area.
        auto* brt = button->GetComponent<RectTransform>();
        brt->SetAnchorMin({0, 1});
        brt->SetAnchorMax({0, 1});
        brt->SetPivot({0, 1});
        brt->SetAnchoredPosition({100, -50});
    }
    Vector2 Centre() const { return {540, 960}; }
    float y() const { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
};

TEST(ScrollRect, FlingsOnTheVirtualClock) {
    struct Case {
        const char* what;
        ScrollRect::MovementType movement;
        bool inertia;
        float rate;
    };
    const Case cases[] = {
        {"elastic glide", ScrollRect::MovementType::Elastic, true, 0.135f},
        {"rate 0 stops at release", ScrollRect::MovementType::Elastic, true, 0.0f},
        {"no inertia", ScrollRect::MovementType::Unrestricted, false, 0.5f},
        {"clamped glide", ScrollRect::MovementType::Clamped, true, 0.5f},
    };
    for (const auto& c : cases) {
        testing::Harness h;
        testing::UiDriver ui(h);
        ScrollScene s(1200);
        s.scroll->movementType = c.movement;
        s.scroll->inertia = c.inertia;
        s.scroll->SetDecelerationRate(c.rate);
        h.Step();
        // Drag up 200 pixels in 10 frames: the content follows the finger from where the drag began (the first
        // 20-pixel step, past the drag threshold); the frame of the release may glide already.
        ui.DragBetween(s.Centre(), s.Centre() + Vector2(0, 200), 10);
        const float released = s.y();
        EXPECT_GE(released, 180 - 0.01f) << c.what;
        const float v0 = s.scroll->velocity().y;
        if (!c.inertia || c.rate == 0.0f) {
            EXPECT_FLOAT_EQ(released, 180) << c.what;
            h.Step(60);
            EXPECT_FLOAT_EQ(s.y(), released) << c.what;
            EXPECT_EQ(s.scroll->velocity(), Vector2()) << c.what;
            continue;
        }
        // Still moving up, slowing each frame by rate^dt, until below one unit a second.
        EXPECT_GT(v0, 100) << c.what;
        float expected = released, v = v0, previousSpeed = v0;
        for (int frame = 0; frame < 30; ++frame) {
            h.Step();
            v *= std::pow(c.rate, 1.0f / 60.0f);
            expected += v / 60.0f;
            EXPECT_LE(s.scroll->velocity().y, previousSpeed) << c.what;
            previousSpeed = s.scroll->velocity().y;
        }
        EXPECT_NEAR(s.y(), expected, 0.5f) << c.what << " after half a second";
        EXPECT_GT(s.y(), released + 10) << c.what;
        h.StepSeconds(6);
        EXPECT_EQ(s.scroll->velocity(), Vector2()) << c.what << " comes to rest";
        EXPECT_LE(s.y(), 800.0f + 0.01f) << c.what << " not past the bottom";
    }
}

TEST(ScrollRect, ElasticSnapsBackAndClampedStopsAtTheEdge) {
    for (auto movement : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        testing::Harness h;
        testing::UiDriver ui(h);
        ScrollScene s(1200);
        s.scroll->movementType = movement;
        h.Step();
        // Pulled down 200 past the top while held.
        Input::PushMouse(Input::PointerAction::Move, s.Centre());
        h.Step();
        Input::PushMouse(Input::PointerAction::Down, s.Centre());
        h.Step();
        for (int i = 1; i <= 10; ++i) {
            Input::PushMouse(Input::PointerAction::Move, s.Centre() - Vector2(0, 20.0f * i));
            h.Step();
        }
        if (movement == ScrollRect::MovementType::Clamped) {
            EXPECT_FLOAT_EQ(s.y(), 0) << "clamped does not pass the edge";
        } else {
            // The rubber band: moved, but less than the finger.
            EXPECT_LT(s.y(), -20);
            EXPECT_GT(s.y(), -200);
        }
        Input::PushMouse(Input::PointerAction::Up, s.Centre() - Vector2(0, 200));
        h.Step();
        h.StepSeconds(1);
        EXPECT_NEAR(s.y(), 0, 0.01f);
        EXPECT_EQ(s.scroll->velocity(), Vector2());
        // And it stays: no creeping.
        const float rest = s.y();
        h.Step(30);
        EXPECT_EQ(s.y(), rest);
    }
}

TEST(ScrollRect, NormalizedPositionRoundTripAndValueChanged) {
    testing::Harness h;
    ScrollScene s(1200);
    h.Step();
    std::vector<Vector2> reported;
    s.scroll->onValueChanged.Add([&](Vector2 p) { reported.push_back(p); });
    // 1 is the top of the content at the top of the view, 0 its bottom at the bottom; 800 units are hidden.
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);
    for (float value : {0.25f, 0.0f, 1.0f, 0.6f}) {
        s.scroll->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), value, 1e-4f);
        EXPECT_NEAR(s.y(), (1 - value) * 800, 0.01f);
    }
    h.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported.back().y, 0.6f, 1e-4f);
    h.Step(5);
    EXPECT_EQ(reported.size(), 1u) << "nothing changed, nothing reported";
    // The horizontal axis is not scrollable here: 0, and setting it does nothing.
    s.scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(s.scroll->normalizedPosition().x, 0);
}

TEST(ScrollRect, SmallContentRestsAndBadNumbersAreRefused) {
    testing::Harness h;
    testing::UiDriver ui(h);
    testing::LogCapture log;
    ScrollScene s(200);
    s.scroll->horizontal = true;
    int changes = 0;
    h.Step();
    s.scroll->onValueChanged.Add([&](Vector2) { ++changes; });
    const Vector2 rest = s.content->anchoredPosition();
    h.Step(120);
    EXPECT_EQ(s.content->anchoredPosition(), rest);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(s.scroll->normalizedPosition(), Vector2());
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(s.content->anchoredPosition(), rest);
    // Flung both ways, it comes back to where its pivot puts it and stays there.
    ui.DragBetween(s.Centre(), s.Centre() + Vector2(150, -120), 4);
    h.StepSeconds(2);
    EXPECT_NEAR(s.content->anchoredPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(s.content->anchoredPosition().y, rest.y, 0.01f);
    const Vector2 settled = s.content->anchoredPosition();
    changes = 0;
    h.Step(60);
    EXPECT_EQ(s.content->anchoredPosition(), settled);
    EXPECT_EQ(changes, 0);

    s.scroll->SetVelocity({std::nanf(""), 3});
    EXPECT_EQ(s.scroll->velocity(), Vector2());
    s.scroll->SetVelocity({0, -INFINITY});
    EXPECT_EQ(s.scroll->velocity(), Vector2());
    s.scroll->SetDecelerationRate(-2);
    EXPECT_EQ(s.scroll->decelerationRate(), 0);
    EXPECT_EQ(log.errors().size(), 3u);
    // Negative speeds are ordinary: content moving down.
    s.content->SetSizeDelta({0, 1200});
    s.content->SetAnchoredPosition({0, 400});
    s.scroll->SetDecelerationRate(0.135f);
    h.Step();
    s.scroll->SetVelocity({0, -600});
    h.Step(10);
    EXPECT_LT(s.y(), 400);
    EXPECT_LT(s.scroll->velocity().y, 0);
}

TEST(ScrollRect, DragStartingOnAChildButtonScrollsWithoutAClick) {
    testing::Harness h;
    testing::UiDriver ui(h);
    ScrollScene s(1200);
    int clicks = 0;
    s.button->onClick.Add([&] { ++clicks; });
    h.Step();
    ASSERT_TRUE(ui.Swipe("canvas/scroll/content/button", {0, 150}));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(s.y(), 100);
    // A tap still clicks.
    s.scroll->StopMovement();
    s.content->SetAnchoredPosition({0, 0});
    h.Step();
    EXPECT_TRUE(ui.Tap("canvas/scroll/content/button"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
