// Buttons with their click sound, the click cooldown on the monotonic clock, the press scale, holds across a
// change of the device clock, and the null-safe UI helpers.

#include <gtest/gtest.h>

#include <chrono>

#include "core/audio/SoundManager.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/input/ZinButton.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/window/UIManager.h"
#include "ui/window/Window.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Two ways of driving input are used here: pointer events pushed through the engine's input and
// handled on the next step, and direct calls of OnPointerClick, which need no frame and leave the
// clock where the test put it.
class ClickTest : public UiHarnessFixture {
protected:
    ClickTest() {
        // The windows node that Box looks up by path belongs to the UI set up here, so this has to
        // run before a test builds its first element.
        UIManager::inst().Init();
        SoundManager::inst()->Init(false);
    }
    GameObject* Box(const std::string& name) {
        GameObject* go = MakeUi(name, harness->Find("UIEngine/windows"));
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({300, 200});
        go->AddComponent<engine::Image>();
        return go;
    }
    // Moves the monotonic clock without running a frame, which lets a test choose the exact time
    // between two direct calls.
    void AdvanceClock(double seconds) { harness->engine().virtualClock()->Advance(seconds); }
};

TEST_F(ClickTest, ZinButtonPlaysItsSoundThenReports) {
    auto* btn = Box("btn")->AddComponent<ZinButton>();
    std::vector<GameObject*> clicked;
    btn->OnClick.Add([&](GameObject* go) { clicked.push_back(go); });
    // The layout is given two frames to settle before the tap. The sound count is taken after
    // that, so a rise of one can only come from the tap.
    Step(2);
    const int before = SoundManager::inst()->effectSourceCount();
    engine::testing::UiDriver ui(*harness);
    EXPECT_TRUE(ui.Tap("UIEngine/windows/btn"));
    EXPECT_EQ(clicked, std::vector<GameObject*>{btn->gameObject()});
    EXPECT_EQ(SoundManager::inst()->effectSourceCount(), before + 1);
    // Without the sound the click is still reported, so the sound is an addition and not a
    // condition.
    btn->hasClickSe = false;
    ui.Tap("UIEngine/windows/btn");
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ClickTest, ZinButtonDragEventsAndScrollRelay) {
    // One gesture: press on the button, move 60 px down in steps, lift there (still over the button).
    struct Case {
        // The button sits inside the content of a vertical list, so press and drag concern both of
        // them.
        bool inScroll;
        // Handlers are added to the button's three drag events. Whether there are any decides if a
        // drag on a plain button still ends in a click.
        bool listens;
        int clicks;
        float scrolled;  // how far the list's content follows the finger (from where the drag began)
    };
    // With a list the scroll is 50 and not 60: the finger moves in steps of 10 px, and the content
    // follows only from the point where the drag began, one step in.
    const Case cases[] = {
        {false, false, 1, 0},  // a wandering finger on a plain button is still a tap
        {false, true, 0, 0},   // the drag is the button's: no click
        {true, false, 0, 50},  // the list scrolls under the finger
        {true, true, 0, 50},   // both hear it
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "in scroll " << c.inScroll << ", listens " << c.listens);
        // Each case gets its own name, carried by the list's view or by the button itself, so the
        // path built below finds this case's element.
        const std::string name = "case" + std::to_string(n++);
        GameObject* parent = harness->Find("UIEngine/windows");
        engine::ScrollRect* scroll = nullptr;
        engine::RectTransform* content = nullptr;
        if (c.inScroll) {
            GameObject* view = MakeUi(name, parent);
            static_cast<engine::RectTransform*>(view->transform())->SetSizeDelta({600, 800});
            view->AddComponent<engine::Image>();
            scroll = view->AddComponent<engine::ScrollRect>();
            scroll->horizontal = false;
            // Without limits on the movement the content is not held or pulled back at its edges,
            // so its offset shows the finger's travel alone.
            scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
            GameObject* inner = MakeUi("content", view);
            content = static_cast<engine::RectTransform*>(inner->transform());
            content->SetSizeDelta({600, 2000});
            scroll->content = content;
            // The button becomes a child of the content and moves along with it. After the drag
            // the finger is 60 px lower and the button 50, so the finger is still over it.
            parent = inner;
        }
        GameObject* go = MakeUi("btn", parent);
        if (!c.inScroll) go->SetName(name);
        // The half height of 100 is more than the 60 px of travel, so on a plain button, which
        // does not move, the finger never leaves it.
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({300, 200});
        go->AddComponent<engine::Image>();
        auto* btn = go->AddComponent<ZinButton>();
        btn->hasClickSe = false;
        int clicks = 0;
        btn->OnClick.Add([&](GameObject*) { ++clicks; });
        std::vector<std::pair<std::string, Vector2>> heard;
        if (c.listens) {
            btn->onBeginDrag.Add([&](GameObject* g, Vector2 p) {
                EXPECT_EQ(g, go);
                heard.push_back({"begin", p});
            });
            btn->onDrag.Add([&](GameObject*, Vector2 p) { heard.push_back({"drag", p}); });
            btn->onEndDrag.Add([&](GameObject*, Vector2 p) { heard.push_back({"end", p}); });
        }
        Step(2);
        engine::testing::UiDriver ui(*harness);
        const std::string path = c.inScroll ? "UIEngine/windows/" + name + "/content/btn" : "UIEngine/windows/" + name;
        const auto centre = ui.ScreenCenter(path);
        // Stops the test when the path finds nothing, because the optional is dereferenced from
        // here on.
        ASSERT_TRUE(centre);
        const float startY = content ? content->anchoredPosition().y : 0.0f;
        // The pointer is moved onto the button in a frame of its own before the press, and each
        // later event is also followed by a step, so that no two events share a frame.
        engine::Input::PushMouse(engine::Input::PointerAction::Move, *centre);
        Step();
        engine::Input::PushMouse(engine::Input::PointerAction::Down, *centre);
        Step();
        // Subtracting from y moves the finger down the screen, from 10 px below the centre to 60
        // px in six frames.
        for (int i = 1; i <= 6; ++i) {
            engine::Input::PushMouse(engine::Input::PointerAction::Move, *centre - Vector2{0, 10.0f * i});
            Step();
        }
        // While the list scrolls the button does not look pressed; a drag of its own keeps the press.
        EXPECT_EQ(btn->isPointerDown(), !c.inScroll);
        if (content) {
            // The content moves down with the finger, so its y shrinks and the difference from the
            // start is positive.
            EXPECT_NEAR(startY - content->anchoredPosition().y, c.scrolled, 0.5f);
        }
        const Vector2 lift = *centre - Vector2{0, 60};
        engine::Input::PushMouse(engine::Input::PointerAction::Up, lift);
        Step();
        EXPECT_EQ(clicks, c.clicks);
        if (c.listens) {
            // Three entries are the least for begin, drag and end; the assertion also protects the
            // indexing of heard below.
            ASSERT_GE(heard.size(), 3u);
            EXPECT_EQ(heard.front().first, "begin");
            EXPECT_EQ(heard[1].first, "drag");
            EXPECT_EQ(heard.back(), (std::pair<std::string, Vector2>{"end", lift}));
        }
        if (scroll) {
            // Released while moving, the list glides on; a press on the button stops it.
            EXPECT_NE(scroll->velocity(), Vector2(0, 0));
            // The press lands where the finger was lifted, and that point is still over the button
            // inside the list, so it shows that the child does not keep the press from the list.
            engine::Input::PushMouse(engine::Input::PointerAction::Down, lift);
            Step();
            EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
            engine::Input::PushMouse(engine::Input::PointerAction::Up, lift);
            Step();
        }
        // In a list the view is two levels up, button to content to view, and destroying it
        // removes all three. A plain button is destroyed alone.
        engine::Destroy(c.inScroll ? go->parentObject()->parentObject() : go);
        Step();
    }
}

// The clicks are direct calls, so only AdvanceClock moves time between them and the distances are
// exact.
TEST_F(ClickTest, CooldownOf200MillisecondsOnTheMonotonicClock) {
    auto* click = Box("click")->AddComponent<ZinClickComponentOG>();
    int clicks = 0;
    click->OnClick.Add([&](GameObject*) { ++clicks; });
    engine::PointerEventData e;
    // Exact binary fractions, so the milliseconds are what they say.
    AdvanceClock(1.0);
    click->OnPointerClick(e);  // the first click is taken even right after start
    EXPECT_EQ(clicks, 1);
    // Taken after the accepted click, so the equal count further down shows that the dropped one
    // added no sound.
    const int sounds = SoundManager::inst()->effectSourceCount();
    AdvanceClock(0.19921875);  // 199.2 ms later
    click->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);  // dropped entirely: no sound either
    EXPECT_EQ(SoundManager::inst()->effectSourceCount(), sounds);
    // 0.19921875 + 0.0009765625 = 0.2001953125 s since the accepted click, but less than 1 ms
    // since the dropped one. That this click counts shows that a dropped click does not restart
    // the cooldown.
    AdvanceClock(0.0009765625);  // 200.2 ms after the accepted one
    click->OnPointerClick(e);
    EXPECT_EQ(clicks, 2);
    // The device clock going back an hour changes nothing.
    engine::WallClock::Advance(std::chrono::hours(-1));
    // A quarter of a second on the monotonic clock is past the cooldown, although the device clock
    // now reads an hour earlier.
    AdvanceClock(0.25);
    click->OnPointerClick(e);
    EXPECT_EQ(clicks, 3);
    engine::WallClock::Reset();
    // With a cooldown of 0 two clicks at the same instant both count, which takes the total from 3
    // to 5.
    click->cd = 0;  // off
    click->OnPointerClick(e);
    click->OnPointerClick(e);
    EXPECT_EQ(clicks, 5);
}

TEST_F(ClickTest, PressScaleFollowsHasDownScaleWithUpOnExitAndRelease) {
    // Without the flag the element keeps the scale its screen gave it through press, exit and release.
    struct Case {
        bool hasDownScale;
        bool leaveFirst;  // the finger leaves the element before it lifts
        float start, pressed, released;
        // Leaving the element raises OnUp once and the later release raises it again, so the cases
        // where the finger leaves first expect two.
        int ups;
    };
    const Case cases[] = {
        {true, false, 1.0f, 0.9f, 1.0f, 1},
        {true, true, 1.0f, 0.9f, 1.0f, 2},
        {false, false, 1.25f, 1.25f, 1.25f, 1},
        {false, true, 1.25f, 1.25f, 1.25f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hasDownScale " << c.hasDownScale << ", leaves " << c.leaveFirst);
        const std::string name = "press" + std::to_string(c.hasDownScale) + std::to_string(c.leaveFirst);
        GameObject* go = Box(name);
        // The cases without the flag start at 1.25, so a component that reset the scale to 1 or
        // shrank it to 0.9 would be noticed.
        go->transform()->SetLocalScale(engine::Vector3::one() * c.start);
        auto* click = go->AddComponent<ZinClickComponentOG>();
        click->hasDownScale = c.hasDownScale;
        int downs = 0, ups = 0;
        click->OnDown.Add([&](GameObject*) { ++downs; });
        click->OnUp.Add([&](GameObject*) { ++ups; });
        Step(2);
        engine::testing::UiDriver ui(*harness);
        auto centre = ui.ScreenCenter("UIEngine/windows/" + name);
        ASSERT_TRUE(centre);
        engine::Input::PushMouse(engine::Input::PointerAction::Move, *centre);
        Step();
        engine::Input::PushMouse(engine::Input::PointerAction::Down, *centre);
        Step();
        EXPECT_EQ(downs, 1);
        // Longer than the tween's 0.12 s, so the scale is read at rest and not on its way.
        harness->StepSeconds(0.15);
        EXPECT_NEAR(go->transform()->localScale().x, c.pressed, 1e-4f);
        if (auto* tw = go->GetComponent<ZinTweenScale>()) {
            EXPECT_FLOAT_EQ(tw->duration, 0.12f);
        }
        // The tween component exists only when the flag is set; without it, pressing adds nothing
        // to the object.
        EXPECT_EQ(go->GetComponent<ZinTweenScale>() != nullptr, c.hasDownScale);
        // A point far outside the 300 by 200 box around the centre, so moving there counts as
        // leaving it.
        const Vector2 lift = c.leaveFirst ? Vector2{1000, 1800} : *centre;
        if (c.leaveFirst) {
            engine::Input::PushMouse(engine::Input::PointerAction::Move, lift);
            Step();
            EXPECT_EQ(ups, 1);
        }
        engine::Input::PushMouse(engine::Input::PointerAction::Up, lift);
        Step();
        harness->StepSeconds(0.15);
        EXPECT_EQ(ups, c.ups);
        EXPECT_NEAR(go->transform()->localScale().x, c.released, 1e-4f);
        engine::Destroy(go);
        Step();
    }
}

TEST_F(ClickTest, HoldAcrossADeviceClockJump) {
    GameObject* go = Box("hold");
    auto* hold = go->AddComponent<FingerHoldOnComponent>();
    std::vector<float> held;
    int downs = 0;
    hold->OnDown.Add([&] { ++downs; });
    hold->OnHoldOn.Add([&](float s) { held.push_back(s); });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    auto centre = ui.ScreenCenter("UIEngine/windows/hold");
    engine::Input::PushMouse(engine::Input::PointerAction::Move, *centre);
    Step();
    engine::Input::PushMouse(engine::Input::PointerAction::Down, *centre);
    Step();
    EXPECT_EQ(downs, 1);
    // A hold measured on the device clock would come out at about minus two hours.
    engine::WallClock::Advance(std::chrono::hours(-2));  // the user sets the clock back mid-hold
    // The press frame, these 88 and the frame in which the finger leaves make 90 frames, or 1.5 s.
    // Had the hold run on until the lift it would be one frame longer, outside the tolerance of
    // 0.001.
    Step(88);
    engine::Input::PushMouse(engine::Input::PointerAction::Move, {1000, 1800});  // the finger leaves
    Step();
    engine::Input::PushMouse(engine::Input::PointerAction::Up, {1000, 1800});
    Step();
    // Reset before the assertion, which returns from the test on failure and would otherwise leave
    // the shifted clock to the tests that follow.
    engine::WallClock::Reset();
    // The hold is reported once, when the finger leaves; the later release outside adds no second
    // report.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NEAR(held[0], 1.5f, 0.001f);
}

TEST_F(ClickTest, WindowAndHelperBindings) {
    GameObject* go = Box("bound");
    auto* click = go->AddComponent<ZinClickComponentOG>();
    int actions = 0;
    Window::SetOnClick(
        click, [&] { ++actions; }, 3.0f);
    // One click gives 10 and not 11, so the second call took the place of the first handler.
    Window::SetOnClick(click, [&] { actions += 10; });  // replaces
    engine::PointerEventData e;
    click->OnPointerClick(e);
    EXPECT_EQ(actions, 10);
    // A null target has to be accepted quietly. The cast is needed because a bare nullptr does not
    // say which overload is meant.
    Window::SetOnClick(static_cast<ZinClickComponentOG*>(nullptr), [] {});

    std::vector<std::string> clicks;
    UtilsOrielUI::SetOnClick(go, [&](GameObject*) { clicks.push_back("a"); });
    // The Set call puts its handler in place and the Add call appends, so both run, in the order
    // in which they were bound.
    UtilsOrielUI::AddOnClick(go, [&](GameObject*) { clicks.push_back("b"); });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    // The direct click above was accepted at the present clock time, and a tap within the cooldown
    // would be dropped, so the clock is moved on first.
    AdvanceClock(1.0);
    ui.Tap("UIEngine/windows/bound");
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
    UtilsOrielUI::SetOnClick(static_cast<GameObject*>(nullptr), [](GameObject*) {});

    auto* text = MakeUi("label")->AddComponent<engine::Text>();
    UtilsOrielUI::SetText(text, 42);
    EXPECT_EQ(text->text(), "42");
    // A null string shows as empty text and does not keep the earlier "42".
    UtilsOrielUI::SetText(text, static_cast<const char*>(nullptr));
    EXPECT_EQ(text->text(), "");
    Window::SetText(text, std::string("hi"));
    EXPECT_EQ(text->text(), "hi");
    UtilsOrielUI::SetText(nullptr, "ignored");

    auto* image = go->GetComponent<engine::Image>();
    // Gives the image a sprite first, so the next two calls can show the difference between
    // leaving it and clearing it.
    UtilsOrielUI::SetSprite(image, std::string_view("UI/common/star_full"));
    EXPECT_NE(image->sprite(), nullptr);
    UtilsOrielUI::SetSprite(image, std::shared_ptr<engine::Sprite>());  // none: unchanged
    EXPECT_NE(image->sprite(), nullptr);
    UtilsOrielUI::SetSprite(image, std::string_view("UI/common/no_such_picture"));
    EXPECT_EQ(image->sprite(), nullptr);  // a path that names nothing clears it

    // The switches keep their historical names: Disable switches ON, UnDisable OFF.
    auto* a = MakeUi("t1")->AddComponent<ZinTweenScale>();
    auto* b = MakeUi("t2")->AddComponent<ZinTweenAlpha>();
    // The null entry in the list is skipped, and the tweens beside it are still switched.
    UtilsOrielUI::UnDisableTweens({a, b, nullptr});
    EXPECT_FALSE(a->enabled() || b->enabled());
    UtilsOrielUI::DisableTweens({a, b});
    EXPECT_TRUE(a->enabled() && b->enabled());
    a->to = {2, 2, 2};
    int ends = 0;
    UtilsOrielUI::SetTweenFinishEvent(a, [&](ZinTweenBase*) { ++ends; });
    UtilsOrielUI::AddTweenFinishEvent(a, [&](ZinTweenBase*) { ++ends; });
    // Switched off beforehand, so the check after PlayTween shows that playing also enables the
    // tween.
    a->SetEnabled(false);
    UtilsOrielUI::PlayTween(a);
    EXPECT_TRUE(a->enabled());
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 0.0f);  // back to its start
    harness->StepSeconds(0.3);
    // One run raises both handlers once, so the added one did not replace the one that was set.
    EXPECT_EQ(ends, 2);
    // Clears the added handler as well as the set one: after another full run the count is still
    // 2.
    UtilsOrielUI::SetTweenFinishNull(a);
    UtilsOrielUI::PlayTween(a);
    harness->StepSeconds(0.3);
    EXPECT_EQ(ends, 2);

    // Sizes between UI units and screen pixels on this 1080-wide screen are the same numbers.
    Vector2 s = UtilsOrielUI::UISizeToScreen({100, 50});
    EXPECT_FLOAT_EQ(s.x, 100);
    EXPECT_FLOAT_EQ(UtilsOrielUI::ScreenSizeToUI(s).y, 50);
}

}  // namespace
