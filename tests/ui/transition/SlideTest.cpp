// Window slides under the input blocker, overlapping slides on one window, slides that lose their window,
// and the screen orientation that follows the open windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/gui/Image.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/TestWindows.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/input/UIEventTriggerListener.h"
#include "ui/window/UIManager.h"
#include "ui/transition/WindowDirSetMgr.h"
#include "ui/window/WindowManager.h"
#include "ui/transition/WindowTransformManager.h"
#include "ui/window/ZinPanel.h"

using engine::GameObject;
using TT = WindowTransformManager::TransformType;

namespace {

// Builds a full-screen window root (anchors 0 to 1, zero size delta) with an image in the given
// colour and one 400 by 200 child, "btn", that a test can tap. With panel false the root gets no
// ZinPanel, and SlidesThatLoseTheirWindowStillEnd relies on that to reach the path where there is
// nothing to slide.
nlohmann::json SlideLayout(const std::string& name, const char* color, bool panel) {
    nlohmann::json comps = {
        {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
        {{"type", "Image"}, {"color", color}}};
    if (panel) comps.push_back({{"type", "ZinPanel"}});
    return {{"name", name},
            {"layer", 5},
            {"components", comps},
            {"children",
             {{{"name", "btn"},
               {"layer", 5},
               {"components", {{{"type", "RectTransform"}, {"sizeDelta", {400, 200}}}, {{"type", "Image"}}}}}}}};
}

// Registers the four layouts and initialises the UI manager for each test. The hook log is emptied
// first, because HookLog() hands out one log that tests compare as a whole, so entries left by an
// earlier test would break the comparison.
class SlideTest : public UiHarnessFixture {
protected:
    SlideTest() {
        HookLog().clear();
        ServeLayout("wina", SlideLayout("wina", "#ffd6a5", true));
        ServeLayout("winb", SlideLayout("winb", "#caffbf", true));
        ServeLayout("winc", SlideLayout("winc", "#9bf6ff", true));
        ServeLayout("wind", SlideLayout("wind", "#bdb2ff", false));  // no ZinPanel
        UIManager::inst().Init();
    }
    // The blocker is the object at UIEngine/top, and its own active flag is what counts as up. The
    // lookup result is used unchecked, so the UI must already be initialised, as the constructor
    // does.
    bool BlockerUp() { return harness->Find("UIEngine/top")->activeSelf(); }
    // Local x of the window root: 0 is the resting place and -1080 is one full screen width off to
    // the left.
    static float X(Window* w) { return w->transform()->localPosition().x; }
};

// With no window open beneath it there is nothing to slide over, so the call shows the window and
// runs the end action before returning. No Step is made here on purpose: a slide that needed even
// one frame would leave ends at 0.
TEST_F(SlideTest, FirstWindowShowsWithoutSlide) {
    int ends = 0;
    WinA::inst()->ShowByTransform([&] { ++ends; }, TT::LeftToRight);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(WinA::inst()->isTop());
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(WindowTransformManager::inst().slideCount(), 0);
}

TEST_F(SlideTest, SlideInFromTheLeftOverAnOpenWindow) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    a->Show();
    // Starts as true so that the final check for false can pass only if the end action really ran
    // and saw the blocker down.
    bool blockerAtEnd = true;
    int ends = 0;
    b->ShowByTransform(
        [&] {
            ++ends;
            blockerAtEnd = BlockerUp();
        },
        TT::LeftToRight);
    // Shown with all its hooks, but for one frame under the previous top, behind the blocker.
    EXPECT_TRUE(b->isShowing);
    EXPECT_EQ(WindowManager::inst().topWindow(), a);
    EXPECT_TRUE(BlockerUp());
    // The first frame puts the new window on top and places it at its start. Until then the old
    // top stays on top, so code that reads topWindow() right after the call still gets the
    // previous window.
    Step();
    EXPECT_EQ(WindowManager::inst().topWindow(), b);
    EXPECT_FLOAT_EQ(X(b), -1080.0f);
    // The slide takes about 0.3 seconds: halfway through, the panel has covered half of 1080 and
    // stands near -540. The next wait brings the total to 0.32 seconds, just past the end, where x
    // must be exactly 0.
    harness->StepSeconds(0.15);
    EXPECT_NEAR(X(b), -540.0f, 20.0f);
    EXPECT_EQ(ends, 0);
    harness->StepSeconds(0.17);
    EXPECT_FLOAT_EQ(X(b), 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(blockerAtEnd);  // hidden before the end action
    EXPECT_EQ(b->depth, 121);
}

TEST_F(SlideTest, SlideOutToTheLeftHidesAtTheEnd) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    a->Show();
    b->Show();
    // Both Show calls write hooks too; clearing here leaves just those caused by the hide for the
    // comparison below.
    HookLog().clear();
    bool hiddenAtEnd = false;
    // The action reads isShowing when it runs, so hiddenAtEnd becomes true only if the window was
    // hidden before its end action was called.
    b->HideByTransform([&] { hiddenAtEnd = !b->isShowing; }, TT::RightToLeft);
    EXPECT_TRUE(BlockerUp());
    Step();
    EXPECT_FLOAT_EQ(X(b), 0.0f);
    EXPECT_TRUE(b->isTop());  // stays on top until hidden
    harness->StepSeconds(0.15);
    EXPECT_NEAR(X(b), -540.0f, 20.0f);
    harness->StepSeconds(0.17);
    EXPECT_FLOAT_EQ(X(b), -1080.0f);
    EXPECT_TRUE(hiddenAtEnd);
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(a->isTop());
    // The order matters: the window beneath is told it is on top before the leaving window gets
    // its hide hook.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"WinA.DoTop", "WinB.DoHide"}));
    // A later slide-in starts from its own start; a plain Show leaves the panel where it is.
    b->Show();
    EXPECT_FLOAT_EQ(X(b), -1080.0f);
}

TEST_F(SlideTest, BlockerSwallowsTapsWhileSliding) {
    WinA* a = WinA::inst();
    a->Show();
    int taps = 0;
    // The listener sits on the button of the lower window, which stays still while the other one
    // slides, so the screen point worked out once below holds for all four taps.
    UIEventTriggerListener::Get(harness->Find("UIEngine/windows/wina/btn"))->onClick = [&](GameObject*) { ++taps; };
    Step(2);
    engine::testing::UiDriver ui(*harness);
    auto centre = ui.ScreenCenter("UIEngine/windows/wina/btn");
    ASSERT_TRUE(centre);
    // This first tap proves that the point hits the button. Without it, the unchanged counts later
    // could just mean that the tap missed.
    ui.TapAt(*centre);
    EXPECT_EQ(taps, 1);
    WinB::inst()->ShowByTransform({}, TT::RightToLeft);
    ui.TapAt(*centre);  // during the first frames: on the blocker
    EXPECT_EQ(taps, 1);
    // Half a second is longer than a slide, so the blocker must be gone before the hide starts and
    // raises it again.
    harness->StepSeconds(0.5);
    EXPECT_FALSE(BlockerUp());
    WinB::inst()->HideByTransform({}, TT::LeftToRight);
    ui.TapAt(*centre);
    EXPECT_EQ(taps, 1);
    harness->StepSeconds(0.5);
    // With the second window hidden and the blocker down, the same point reaches the lower button
    // again, taking the count from 1 to 2.
    ui.TapAt(*centre);
    EXPECT_EQ(taps, 2);
}

// Starts a second slide on a window whose first is still running, in all four combinations of in
// and out. The running slide must be completed, its end action included, before the new one takes
// over, and the final state must be that of the second call.
TEST_F(SlideTest, OverlappingSlidesOnOneWindowEachEndOnce) {
    struct Case {
        const char* name;
        bool firstIn, secondIn;
        bool showingAfter;
        float xAfter;
    };
    const Case cases[] = {
        {"in/in", true, true, true, 0.0f},
        {"in/out", true, false, false, -1080.0f},
        {"out/out", false, false, false, -1080.0f},
        {"out/in", false, true, true, 0.0f},
    };
    for (const Case& c : cases) {
        WinA* a = WinA::inst();
        WinB* b = WinB::inst();
        a->Show();
        // A slide out needs an open window to start from, so the two "out" cases show it plainly
        // first.
        if (!c.firstIn) b->Show();
        int first = 0, second = 0;
        if (c.firstIn) {
            b->ShowByTransform([&] { ++first; }, TT::LeftToRight);
        } else {
            b->HideByTransform([&] { ++first; }, TT::RightToLeft);
        }
        // Five frames are about 0.08 of the roughly 0.3 seconds, so the first slide has begun but
        // cannot have ended by itself.
        Step(5);  // under way
        if (c.secondIn) {
            b->ShowByTransform([&] { ++second; }, TT::LeftToRight);
        } else {
            b->HideByTransform([&] { ++second; }, TT::RightToLeft);
        }
        // No frame has passed since the second call, so the first end action must have run inside
        // that call. For "in/out" the counts here are first 1 and second 0; after the wait they
        // are 1 and 1.
        EXPECT_EQ(first, 1) << c.name;  // the running one completed first
        harness->StepSeconds(0.6);
        // Checked again after both slides are over, to catch an end action that is run a second
        // time.
        EXPECT_EQ(first, 1) << c.name;
        EXPECT_EQ(second, 1) << c.name;
        EXPECT_FALSE(BlockerUp()) << c.name;
        EXPECT_EQ(WindowTransformManager::inst().slideCount(), 0) << c.name;
        EXPECT_EQ(b->isShowing, c.showingAfter) << c.name;
        if (c.showingAfter) {
            EXPECT_FLOAT_EQ(X(b), c.xAfter) << c.name;  // never left open off-screen
            EXPECT_TRUE(b->isTop()) << c.name;
        }
        // The window objects are shared through inst(), so both are closed to let the next case
        // start with nothing open.
        b->Hide();
        a->Hide();
    }
}

// Two windows slide at overlapping times, each with its own callback. The recorded order "b", "c"
// shows that starting the second slide neither drops nor replaces the first one's end action.
TEST_F(SlideTest, SlidesOfTwoWindowsKeepTheirOwnEndActions) {
    WinA* a = WinA::inst();
    a->Show();
    std::vector<std::string> ends;
    WinB::inst()->ShowByTransform([&] { ends.push_back("b"); }, TT::LeftToRight);
    Step(3);
    WinC::inst()->ShowByTransform([&] { ends.push_back("c"); }, TT::LeftToRight);
    // Ten frames are about 0.17 seconds, so c is still under way and the shared blocker has to
    // stay up for it.
    Step(10);
    EXPECT_TRUE(BlockerUp());  // c still runs after b ended
    harness->StepSeconds(0.5);
    EXPECT_EQ(ends, (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(WinC::inst()->isTop());
}

// Callers may wait on the end action, so it has to come even when the slide cannot finish
// normally. The counter runs on through the whole test, one more per situation: 1 and 2 without a
// panel, 3 after destruction, 4 after an outside hide, 5 for an unknown kind. Each situation
// leaves the blocker down for the next.
TEST_F(SlideTest, SlidesThatLoseTheirWindowStillEnd) {
    engine::testing::LogCapture log;
    WinA* a = WinA::inst();
    a->Show();
    // Without a ZinPanel: shown, blocker down, end action run, logged.
    int ends = 0;
    WinD::inst()->ShowByTransform([&] { ++ends; }, TT::LeftToRight);
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(WinD::inst()->isTop());
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(log.warnings().empty());
    WinD::inst()->HideByTransform([&] { ++ends; }, TT::LeftToRight);
    Step(2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(WinD::inst()->isShowing);

    // Destroyed mid-slide: the end action still runs and the blocker goes.
    WinB* b = WinB::inst();
    b->ShowByTransform([&] { ++ends; }, TT::RightToLeft);
    Step(5);
    engine::Destroy(b->gameObject());
    // After this b points to a destroyed object, so the checks use the counter and the blocker and
    // leave b alone.
    Step(2);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(BlockerUp());

    // Hidden by someone else mid-slide: the same.
    WinC* c = WinC::inst();
    c->ShowByTransform([&] { ++ends; }, TT::RightToLeft);
    Step(5);
    c->Hide();
    Step(2);
    EXPECT_EQ(ends, 4);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(WindowTransformManager::inst().slideCount(), 0);

    // A kind outside the slides shows and ends at once; no window does nothing at all.
    c->ShowByTransform([&] { ++ends; }, static_cast<TT>(7));
    EXPECT_TRUE(c->isTop());
    EXPECT_EQ(ends, 5);
    WindowTransformManager::inst().PlayTransform(
        nullptr, [&] { ++ends; }, TT::LeftToRight);
    // The count stays at 5: with a null window the end action is dropped, so a caller must not
    // depend on it there.
    EXPECT_EQ(ends, 5);
}

// Orientation: windows by class name, made directly (no layouts needed).
class MainPanel : public Window {
    // The rules below name this class by the string "MainPanel", so renaming it means changing
    // those strings too. The same holds for the other window classes here.
    ENGINE_COMPONENT(MainPanel)
};
class TavoBookWindow : public Window {
    ENGINE_COMPONENT(TavoBookWindow)
};
class PlainWindow : public Window {
    ENGINE_COMPONENT(PlainWindow)
};
class TwiceListed : public Window {
    ENGINE_COMPONENT(TwiceListed)
};

class OrientationTest : public UiHarnessFixture {
protected:
    template <typename T>
    T* Make() {
        return MakeUi(std::string(T::kClassName))->template AddComponent<T>();
    }
    // Sets up the lists the tests share; need is the switch for the whole feature. Init goes first
    // because it brings in the table rows, and the Add calls then append to them.
    void EntryRules(bool need) {
        auto& mgr = WindowDirSetMgr::inst();
        mgr.Init(need, false, WindowDirSetMgr::WindowDir::Landscape);
        mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "MainPanel");
        mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "GamePanel");
        mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "PassWindow");
        mgr.Add(WindowDirSetMgr::WindowDir::Portrait, "TavoBookWindow");
    }
};

TEST_F(OrientationTest, TopMostListedWindowDecides) {
    EntryRules(true);
    using engine::ScreenOrientation;
    MainPanel* main = Make<MainPanel>();
    main->Show();
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Step();  // a turn is carried out on the next frame, as on a phone
    // The orientation value changes at once, but width and height follow a frame later, hence the
    // Step before comparing them.
    EXPECT_GT(engine::Screen::width(), engine::Screen::height());  // the headless screen swapped its sides
    TavoBookWindow* book = Make<TavoBookWindow>();
    book->Show();
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
    PlainWindow* plain = Make<PlainWindow>();
    plain->Show();  // in neither list: the book below still decides
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
    plain->Hide();
    book->Hide();
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    main->Hide();  // nothing listed open: left as it is
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);

    // Listed both ways counts as portrait; Add ignores empties, other directions and repeats.
    auto& mgr = WindowDirSetMgr::inst();
    mgr.Add(WindowDirSetMgr::WindowDir::Landscape, "TwiceListed");
    mgr.Add(WindowDirSetMgr::WindowDir::Portrait, "TwiceListed");
    mgr.Add(WindowDirSetMgr::WindowDir::Portrait, "TwiceListed");
    mgr.Add(WindowDirSetMgr::WindowDir::None, "PlainWindow");
    mgr.Add(WindowDirSetMgr::WindowDir::Portrait, "");
    // After the packaged table's rows: the entry's book, then the name listed here, once.
    const std::vector<std::string>& portrait = mgr.protraitWindows;
    // Guards the end() - 2 below, which would point before the start of a shorter list.
    ASSERT_GE(portrait.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(portrait.end() - 2, portrait.end()),
              (std::vector<std::string>{"TavoBookWindow", "TwiceListed"}));
    EXPECT_EQ(std::count(portrait.begin(), portrait.end(), "TwiceListed"), 1);
    EXPECT_EQ(std::count(portrait.begin(), portrait.end(), ""), 0);
    // The screen is still landscape from the steps above, so portrait here can come only from this
    // window.
    Make<TwiceListed>()->Show();
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(OrientationTest, TurnedRightWhenAsked) {
    // The second argument picks the side of the landscape turn: true gives LandscapeRight, where
    // EntryRules passes false and gets LandscapeLeft.
    WindowDirSetMgr::inst().Init(true, true, WindowDirSetMgr::WindowDir::Landscape);
    WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "MainPanel");
    Make<MainPanel>()->Show();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
}

TEST_F(OrientationTest, OffMeansNeverTouched) {
    // The lists are filled just as in the other tests, so it is the switch, not a lack of rules,
    // that keeps the screen at 1080 by 1920.
    EntryRules(false);
    Make<MainPanel>()->Show();
    Make<TavoBookWindow>()->Show();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
}

TEST_F(OrientationTest, TableRowsComeBeforeTheEntrysRules) {
    // A content folder of its own holding only the table.
    engine::testing::TempDir content;
    std::filesystem::create_directories(content.path() / "table");
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // Init reads the file. In the rows, dir 1 lands in the portrait list, 2 in the landscape list,
    // and 5 in neither.
    std::ofstream(content.path() / "table" / "WindowDirSetting.json")
        << R"({"list": [{"id": 1, "window": "PlainWindow", "dir": 1}, {"id": 2, "window": "MainPanel", "dir": 2},
                       {"id": 3, "window": "OddWindow", "dir": 5}]})";
    const std::filesystem::path saved = engine::Resources::root();
    engine::Resources::SetRoot(content.path());
    EntryRules(true);
    // The root is shared by the whole process, so it is put back before the checks, and the unload
    // keeps resources from the temporary folder out of later tests.
    engine::Resources::SetRoot(saved);
    engine::Resources::UnloadAll();
    auto& mgr = WindowDirSetMgr::inst();
    EXPECT_EQ(mgr.protraitWindows, (std::vector<std::string>{"PlainWindow", "TavoBookWindow"}));
    // Table rows are taken as they are; the entry's Add skips the repeat.
    EXPECT_EQ(mgr.landscapeWindows, (std::vector<std::string>{"MainPanel", "GamePanel", "PassWindow"}));
}

}  // namespace
