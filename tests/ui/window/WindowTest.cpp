// The UI root, the window stack with its depths and hooks, window instances, the back key, the pointer relay
// and the depth follower.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/entry/ProjectEntry.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/EventTrigger.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/TestWindows.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/input/UIEventTriggerListener.h"
#include "ui/input/UtilsOrielUI.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/window/AutoUnLoadOnDestroyWindow.h"
#include "ui/window/UIDepthCtrl.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowManager.h"
#include "ui/window/ZinPanel.h"

using engine::GameObject;

namespace {

// Anchors from 0 to 1 with a zero sizeDelta stretch the window over its whole parent, so its size
// follows the screen instead of being fixed here. The windows differ in name and colour only.
nlohmann::json WindowLayout(const std::string& name, const char* color) {
    return {{"name", name},
            {"layer", 5},
            {"components",
             {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
              {{"type", "Image"}, {"color", color}},
              {{"type", "ZinPanel"}}}}};
}

// Has no entry in ServeAll, so asking for its instance takes the path where no layout can be
// found.
class NoLayoutWindow : public Window {
    ENGINE_COMPONENT(NoLayoutWindow)
};

// Adds nothing to its base, so whatever happens when it is destroyed comes from
// AutoUnLoadOnDestroyWindow.
class ClosingWindow : public AutoUnLoadOnDestroyWindow {
    ENGINE_COMPONENT(ClosingWindow)
};

class WindowTest : public UiHarnessFixture {
protected:
    // The tests compare the hook log as an exact list, so it must start empty here. The layouts
    // are served before a test first asks for an instance, since a window reads its layout when it
    // is built.
    WindowTest() {
        HookLog().clear();
        ServeAll();
        UIManager::inst().Init();
    }

    // Separate from the constructor because a test that restarts the harness has to serve the
    // layouts again. The names are the window class names in lower case, which is how LayoutPathOf
    // turns MainPanel into mainpanel.
    static void ServeAll() {
        ServeLayout("wina", WindowLayout("wina", "#ffd6a5"));
        ServeLayout("winb", WindowLayout("winb", "#caffbf"));
        ServeLayout("winc", WindowLayout("winc", "#9bf6ff"));
        ServeLayout("wind", WindowLayout("wind", "#bdb2ff"));
        ServeLayout("winasub", WindowLayout("winasub", "#ffc6ff"));
    }

    // Reads the depths in the order given, not in stack order, so one comparison states what each
    // named window should have and a failure prints all the values together.
    static std::vector<int> Depths(std::initializer_list<Window*> windows) {
        std::vector<int> out;
        for (Window* w : windows) out.push_back(w->depth);
        return out;
    }
    static std::vector<int> Orders(std::initializer_list<Window*> windows) {
        std::vector<int> out;
        for (Window* w : windows) out.push_back(w->transform()->GetSiblingIndex());
        return out;
    }
};

// The canvas orders leave a wide band for windows. The stack starts at 100 and gives each window
// 20, so the first gets 101 and the 495th gets 9981, still under the load layer at 10000. A larger
// step per window would shrink that room.
TEST_F(WindowTest, UiRootLayersAndMeasures) {
    UIManager& ui = UIManager::inst();
    ASSERT_TRUE(ui.root);
    struct Layer {
        const char* name;
        int order;
    };
    for (Layer l : {Layer{"windows", 100}, Layer{"load", 10000}, Layer{"guide", 11000}, Layer{"message", 12000},
                    Layer{"top", 13000}}) {
        GameObject* go = harness->Find(std::string("UIEngine/") + l.name);
        ASSERT_NE(go, nullptr) << l.name;
        auto* canvas = go->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), l.order);
        EXPECT_NE(go->GetComponent<engine::GraphicRaycaster>(), nullptr);
    }
    EXPECT_FALSE(harness->Find("UIEngine/top")->activeSelf());  // the blocker waits for a slide
    EXPECT_EQ(ui.guideParent.Get(), harness->Find("UIEngine/guide"));
    EXPECT_EQ(WindowManager::inst().parent.Get(), harness->Find("UIEngine/windows"));
    EXPECT_EQ(WindowManager::inst().StartDepth, 100);
    EXPECT_EQ(ui.ScreenWidth, 1080);
    EXPECT_EQ(ui.ScreenHeight, 1920);
    // This is UI units per pixel: 1080 units across a screen 1080 pixels wide gives 1.
    EXPECT_FLOAT_EQ(UIManager::scaleScreenToUI, 1.0f);
    // Built once.
    GameObject* root = ui.root.Get();
    ui.Init();
    EXPECT_EQ(ui.root.Get(), root);
}

// Showing the window writes hooks of its own, so the log is cleared before the focus changes.
// Losing and regaining focus both reach the same hook, hence two equal entries.
TEST_F(WindowTest, RootSurvivesSceneLoadsAndWindowsHearFocus) {
    WinA* a = WinA::inst();
    a->Show();
    HookLog().clear();
    harness->engine().SetFocused(false);
    harness->engine().SetFocused(true);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"WinA.DoApplicationFocus", "WinA.DoApplicationFocus"}));
    // The pointer a is read again after the load and a full frame, so the window object itself has
    // to outlive the scene, not just be rebuilt under the same path.
    harness->scene().LoadFresh();
    Step();
    EXPECT_NE(harness->Find("UIEngine/windows"), nullptr);
    EXPECT_TRUE(a->isShowing);
}

// The UI is 1080 units wide on every screen here and only the height varies, as 1080 * height /
// width. For 1920x1080 that is 607.5: the integer ScreenHeight cuts it to 607, while the float h
// keeps the fraction. The scale is 1080 / 1920 = 0.5625.
TEST_F(WindowTest, ScreenMeasuresOnOtherScreens) {
    struct Case {
        int width, height;
        int uiWidth, uiHeight;
        float toUi;
    };
    for (Case c : {Case{1080, 2340, 1080, 2340, 1.0f}, Case{720, 1280, 1080, 1920, 1.5f},
                   Case{1920, 1080, 1080, 607, 0.5625f}}) {
        engine::testing::HarnessOptions options;
        options.width = c.width;
        options.height = c.height;
        // The restart replaces the run that the fixture's constructor initialised, so Init has to
        // be called again. The manager is fetched through inst() each time rather than held in a
        // reference across restarts.
        Restart(options);
        UIManager::inst().Init();
        EXPECT_EQ(UIManager::inst().ScreenWidth, c.uiWidth) << c.width;
        EXPECT_EQ(UIManager::inst().ScreenHeight, c.uiHeight) << c.width;
        EXPECT_FLOAT_EQ(UIManager::scaleScreenToUI, c.toUi);
        EXPECT_FLOAT_EQ(UIManager::inst().w, 1080.0f);
        EXPECT_FLOAT_EQ(UIManager::inst().h, 1080.0f * c.height / c.width);
    }
}

TEST_F(WindowTest, MeasuresFollowTheScreenWhenItTurns) {
    // Built on a portrait screen, as when the first window to show is a landscape one.
    UIManager& ui = UIManager::inst();
    using engine::ScreenOrientation;
    struct Case {
        std::function<void()> change;
        int pixelsW, pixelsH, uiHeight;
    };
    // The rows run in order on one screen, each starting from the state the last one left. The
    // portrait row in the middle makes LandscapeRight a real turn and not a change between two
    // landscape sides. The last row gives 1080 * 1080 / 2340 = 498.46, cut to 498.
    const Case cases[] = {
        {[] { engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }, 1920, 1080, 607},
        {[] { engine::Screen::SetOrientation(ScreenOrientation::Portrait); }, 1080, 1920, 1920},
        {[] { engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight); }, 1920, 1080, 607},
        {[] { engine::Display::current()->Resize(2340, 1080); }, 2340, 1080, 498},  // a resized window
    };
    for (const Case& c : cases) {
        c.change();
        // One frame is all the measures get to catch up with the new screen; everything below is
        // read right after it.
        Step();
        ASSERT_EQ(engine::Screen::width(), c.pixelsW);
        EXPECT_EQ(ui.ScreenWidth, 1080) << c.pixelsW;
        EXPECT_EQ(ui.ScreenHeight, c.uiHeight) << c.pixelsW;
        EXPECT_FLOAT_EQ(ui.Width(), 1080.0f);
        EXPECT_FLOAT_EQ(ui.Height(), 1080.0f * c.pixelsH / c.pixelsW);
        EXPECT_FLOAT_EQ(UIManager::scaleScreenToUI, 1080.0f / c.pixelsW);
        // A square of UI units is a square of pixels, and back.
        engine::Vector2 px = UtilsOrielUI::UISizeToScreen({100, 100});
        // At 1920 pixels across, 100 units become about 177.8 pixels. The same factor has to apply
        // to y, or a square would come out stretched once the screen has turned.
        EXPECT_NEAR(px.x, 100.0f * c.pixelsW / 1080.0f, 0.01f);
        EXPECT_NEAR(px.y, px.x, 0.5f);
        EXPECT_NEAR(UtilsOrielUI::ScreenSizeToUI(px).y, 100.0f, 0.01f);
        // The root canvas fits the screen in the same frame.
        auto* root = dynamic_cast<engine::RectTransform*>(ui.root->transform());
        ASSERT_NE(root, nullptr);
        EXPECT_NEAR(root->rect().height, ui.Height(), 0.5f);
    }
}

// A depth is 100 + 1 + 20 * position, counted from the bottom of the stack: 101, 121, 141. The
// window's canvas sorts by that same number, and the sibling order has to agree with it.
TEST_F(WindowTest, StackDepthsAndChildOrders) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    WinC* c = WinC::inst();
    a->Show();
    b->Show();
    c->Show();
    EXPECT_EQ(Depths({a, b, c}), (std::vector<int>{101, 121, 141}));
    EXPECT_EQ(Orders({a, b, c}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(a->canvas->sortingOrder(), 101);
    EXPECT_TRUE(a->canvas->overrideSorting());
    EXPECT_NE(a->_graphicRaycaster.Get(), nullptr);

    b->Hide();  // no renumbering on removal
    EXPECT_EQ(a->depth, 101);
    EXPECT_EQ(c->depth, 141);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    WinD* d = WinD::inst();
    // Numbers are given out again when a window is added. With b gone the list is a, c, d, so c
    // drops from 141 to 121 and d takes 141. Until this call the gap left by b stays.
    d->Show();
    EXPECT_EQ(Depths({a, c, d}), (std::vector<int>{101, 121, 141}));
    EXPECT_EQ(WindowManager::inst().WindowCount(), 3);
    EXPECT_EQ(WindowManager::inst().topWindow(), d);
    // Positions count from the bottom, so c sits at 1 between a and d. An index past either end
    // answers null rather than failing.
    EXPECT_EQ(WindowManager::inst().GetWindow(1), c);
    EXPECT_EQ(WindowManager::inst().GetWindow(3), nullptr);
    EXPECT_EQ(WindowManager::inst().GetWindow(-1), nullptr);
    EXPECT_TRUE(d->isTop());
    EXPECT_FALSE(a->isTop());
}

TEST_F(WindowTest, ShowAndHideRunHooksAndEventsInOrder) {
    WindowManager& wm = WindowManager::inst();
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    std::vector<std::string>& log = HookLog();
    // The casts give the list a single element type. Each handler copies n, which dies with the
    // loop pass, but refers to log, which lives as long as the test.
    for (Window* w : {static_cast<Window*>(a), static_cast<Window*>(b)}) {
        std::string n(w->ClassName());
        w->OnTop.Add([&log, n] { log.push_back(n + ".OnTop"); });
        w->OnShow.Add([&log, n] { log.push_back(n + ".OnShow"); });
        w->OnHide.Add([&log, n] { log.push_back(n + ".OnHide"); });
    }
    wm.OnShow.Add([&](Window* w) { log.push_back("wm.OnShow " + std::string(w->ClassName())); });
    wm.OnTop.Add([&](Window* w) { log.push_back("wm.OnTop " + std::string(w->ClassName())); });
    wm.OnHide.Add([&](Window* w) { log.push_back("wm.OnHide " + std::string(w->ClassName())); });
    // Building an instance runs DoInit and nothing else that is logged: no show or top hook fires
    // until Show is called.
    EXPECT_EQ(log, (std::vector<std::string>{"WinA.DoInit", "WinB.DoInit"}));

    a->Show();
    b->Show();
    log.clear();
    a->Show();  // already open: to the top with everything again
    // Being on top is announced first, by the window and then by the manager. The window's own
    // DoShow and OnShow come last, so code in them can rely on the window already being in its
    // place in the stack.
    EXPECT_EQ(log, (std::vector<std::string>{"WinA.DoTop", "WinA.OnTop", "wm.OnShow WinA", "wm.OnTop WinA",
                                             "WinA.DoShow", "WinA.OnShow"}));
    // Showing an open window moves it to the end of the list instead of adding it twice: b falls
    // from 121 to 101 and a rises from 101 to 121.
    EXPECT_EQ(Depths({b, a}), (std::vector<int>{101, 121}));

    log.clear();
    a->Hide();
    // The next window becomes the top before the hidden one runs its own hooks. By the time
    // WinA.DoHide runs, WinB has already heard that it is the top.
    EXPECT_EQ(log, (std::vector<std::string>{"wm.OnHide WinA", "WinB.DoTop", "WinB.OnTop", "wm.OnTop WinB",
                                             "WinA.DoHide", "WinA.OnHide"}));
    log.clear();
    a->Hide();  // not open: the manager still reports it and the top hears again
    EXPECT_EQ(log, (std::vector<std::string>{"wm.OnHide WinA", "WinB.DoTop", "WinB.OnTop", "wm.OnTop WinB",
                                             "WinA.DoHide", "WinA.OnHide"}));
    // Null windows are ignored.
    wm.AddWindow(nullptr);
    wm.RemoveWindow(nullptr);
    wm.SetTopUnExcuteShowTop(nullptr);
    // Only b is left: the second Hide of a removed nothing more, and the null calls neither added
    // nor removed an entry.
    EXPECT_EQ(wm.WindowCount(), 1);
}

// No frame is stepped anywhere in this test, so the hiding and the callback must both happen
// inside the call. The counter also shows that each call ends exactly once.
TEST_F(WindowTest, HideByTransformWithoutSlideHidesAtOnce) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    int ends = 0;
    a->Show();
    a->HideByTransform([&] { ++ends; });  // the only window
    EXPECT_FALSE(a->isShowing);
    EXPECT_EQ(ends, 1);
    a->Show();
    b->Show();
    a->HideByTransform([&] { ++ends; }, WindowTransformManager::TransformType::RightToLeft);  // not the top
    EXPECT_FALSE(a->isShowing);
    EXPECT_EQ(ends, 2);
    // The blocker was never switched on, so input is not held up when no slide takes place.
    EXPECT_FALSE(harness->Find("UIEngine/top")->activeSelf());
}

// The checks compare the exact class, so a showing WinASub does not answer for WinA, neither as
// showing nor as top.
TEST_F(WindowTest, ExactClassChecks) {
    WinASub* sub = WinASub::inst();
    sub->Show();
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<WinA>());
    EXPECT_TRUE(WindowManager::inst().IsWindowShowing<WinASub>());
    EXPECT_TRUE(WindowManager::inst().IsWindowTop<WinASub>());
    EXPECT_FALSE(WindowManager::inst().IsWindowTop<WinA>());
    WinA::inst()->Show();
    EXPECT_TRUE(WindowManager::inst().IsWindowShowing<WinA>());
    // Being in the list is not enough: the window's own flag has to be set as well. Clearing it by
    // hand separates the two conditions without taking the window out of the list.
    WinA::inst()->isShowing = false;  // listed but not showing
    EXPECT_FALSE(WindowManager::inst().IsWindowShowing<WinA>());
}

TEST_F(WindowTest, InstancesAreBuiltOnceAndRebuiltAfterDeath) {
    WinA* a = WinA::inst();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(WinA::inst(), a);
    EXPECT_EQ(a->gameObject()->parentObject(), harness->Find("UIEngine/windows"));
    EXPECT_FALSE(a->gameObject()->activeSelf());  // built closed
    EXPECT_FALSE(a->isShowing);
    EXPECT_NE(a->contentPanel.Get(), nullptr);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "WinA.DoInit"), 1);

    // Destroyed in its own hide hook and reached again in the same frame: a fresh instance.
    a->Show();
    // The window is destroyed from inside its own Hide, so the rest of that call still runs on an
    // object marked for destruction. The next inst() must notice this and build anew instead of
    // handing back the dying pointer.
    a->OnHide.Add([a] { engine::Destroy(a->gameObject()); });
    a->Hide();
    WinA* again = WinA::inst();
    ASSERT_NE(again, nullptr);
    // The old pointer is only compared here, not read through. A second DoInit shows that the new
    // window went through the full build.
    EXPECT_NE(again, a);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "WinA.DoInit"), 2);
    Step();
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "WinA.DoDestroy"), 1);
    again->Show();
    EXPECT_TRUE(again->isTop());

    // A class without a layout gets an empty window (logged) rather than nothing.
    engine::testing::LogCapture log;
    // The error names the layout in lower case, because that is the name that was looked up.
    Window* empty = Window::Inst<NoLayoutWindow>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(log.HasError("nolayoutwindow"));
    // Three kinds of mapping: a class whose layout has a folder in front, a class that borrows the
    // layout of another window, and the plain lower-case name.
    EXPECT_EQ(WindowManager::LayoutPathOf("ParentCenterEnterWindow"), "UI/Window/parentcenterenterwindow");
    EXPECT_EQ(WindowManager::LayoutPathOf("NumberSelectWindow"), "alphabetselectwindow");
    EXPECT_EQ(WindowManager::LayoutPathOf("MainPanel"), "mainpanel");
}

TEST_F(WindowTest, DeadEntriesTakeNoDepth) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    WinC* c = WinC::inst();
    a->Show();
    b->Show();
    engine::Destroy(b->gameObject());  // destroyed while open: stays listed, counts as absent
    c->Show();
    // Three entries but only two live windows: c is in the third slot and still gets the second
    // depth, 121 and not 141. List positions and depths therefore part once an open window has
    // been destroyed, and the dead slot reads as null.
    EXPECT_EQ(WindowManager::inst().WindowCount(), 3);
    EXPECT_EQ(a->depth, 101);
    EXPECT_EQ(c->depth, 121);
    // The engine drops destroyed children from the sibling list at once, so c is simply the last.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), c->transform()->parent()->childCount() - 1);
    EXPECT_EQ(WindowManager::inst().GetWindow(1), nullptr);
}

TEST_F(WindowTest, ChildCanvasesAndDepthFollowers) {
    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    // With this flag set, showing the window also sorts the canvases below it. b is second in the
    // stack at depth 121, so the inner canvas goes to 122, one above the depth.
    b->HasChildCanvas = true;
    GameObject* inner = MakeUi("inner", b->gameObject());
    auto* innerCanvas = inner->AddComponent<engine::Canvas>();
    innerCanvas->SetOverrideSorting(true);

    // A follower whose second unit has neither canvas nor renderer: the third still counts from it.
    GameObject* holder = MakeUi("holder", a->gameObject());
    auto* c1 = MakeUi("c1", holder)->AddComponent<engine::Canvas>();
    c1->SetOverrideSorting(true);
    auto* r3 = engine::GameObject::Create("r3", holder->transform())->AddComponent<engine::SpriteRenderer>();
    // The holder is off while the follower's units are filled in, so the follower cannot start
    // with a list that is still empty.
    holder->SetActive(false);
    auto* ctrl = holder->AddComponent<UIDepthCtrl>();
    ctrl->sortUnits.resize(3);
    ctrl->sortUnits[0].canvas = c1;
    ctrl->sortUnits[2].render = r3;
    holder->SetActive(true);
    EXPECT_EQ(ctrl->win.Get(), nullptr);  // its window is closed, so it is not enabled yet

    a->Show();
    EXPECT_EQ(ctrl->win.Get(), a);
    b->Show();
    EXPECT_EQ(innerCanvas->sortingOrder(), 122);
    EXPECT_EQ(b->canvas->sortingOrder(), 122);  // its own included
    // A unit's order is the window's depth plus its place in the list, counted from one. At depth
    // 101 unit 0 gets 102 and unit 2 gets 104; the empty unit between them uses up 103.
    EXPECT_EQ(c1->sortingOrder(), 102);
    EXPECT_EQ(r3->sortingOrder(), 104);
    // Now a is second with depth 121, which moves the two units to 122 and 124 while their
    // distance stays the same.
    a->Show();  // renumbered: the follower moves with its window
    EXPECT_EQ(c1->sortingOrder(), 122);
    EXPECT_EQ(r3->sortingOrder(), 124);
}

TEST_F(WindowTest, DepthFollowerFindsAWindowAddedAFrameLater) {
    GameObject* loose = MakeUi("loose", harness->Find("UIEngine/windows"));
    auto* c1 = MakeUi("c1", loose)->AddComponent<engine::Canvas>();
    c1->SetOverrideSorting(true);
    // The object is already active, so the follower makes its first search at once and finds no
    // window. It must not give up then, because the window component is added after it.
    auto* ctrl = loose->AddComponent<UIDepthCtrl>();
    ctrl->sortUnits.resize(1);
    ctrl->sortUnits[0].canvas = c1;
    EXPECT_EQ(ctrl->win.Get(), nullptr);
    auto* w = loose->AddComponent<WinD>();  // arrives before the second search
    Step(2);
    EXPECT_EQ(ctrl->win.Get(), w);
    w->Show();
    EXPECT_EQ(c1->sortingOrder(), w->depth + 1);
}

TEST_F(WindowTest, DepthFollowerKeepsParticlesInsideTheirWindowsBand) {
    // A window whose layout follows a particle burst, a sprite and a plain object (a gap, reported) by path.
    nlohmann::json layout = WindowLayout("wina", "#ffd6a5");
    // A null extra leaves the part with its RectTransform alone, which is how the plain object
    // comes to have nothing that can be sorted.
    auto part = [](const char* name, nlohmann::json extra) {
        nlohmann::json components = {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}}};
        if (!extra.is_null()) components.push_back(std::move(extra));
        return nlohmann::json{{"name", name}, {"layer", 5}, {"components", components}};
    };
    // The sparks start with a sortingOrder of 5, which the follower has to overwrite; left at 5
    // they would sort below their own window at 101. The follower names its units by path.
    layout["children"] = {
        part("sparks", {{"type", "ParticleSystem"}, {"rateOverTime", 0}, {"bursts", {{0, 20}}}, {"sortingOrder", 5}}),
        part("glow", {{"type", "SpriteRenderer"}}), part("plain", nullptr),
        part("follower", {{"type", "UIDepthCtrl"},
                          {"sortUnits", {{{"render", "sparks"}}, {{"render", "plain"}}, {{"render", "glow"}}}}})};
    // Replaces the layout served by the fixture. It has to come before the first WinA::inst(), and
    // so does the log capture, because the layout is read and the bad path reported while the
    // window is being built.
    ServeLayout("wina", layout);
    engine::testing::LogCapture log;
    WinA* a = WinA::inst();
    EXPECT_TRUE(log.HasError("no ParticleSystem or SpriteRenderer at"));
    auto* sparks = a->transform()->Find("sparks")->gameObject()->GetComponent<engine::ParticleSystem>();
    auto* glow = a->transform()->Find("glow")->gameObject()->GetComponent<engine::SpriteRenderer>();
    auto* ctrl = a->transform()->Find("follower")->gameObject()->GetComponent<UIDepthCtrl>();
    ASSERT_TRUE(sparks && glow && ctrl);
    // The plain object keeps its slot although nothing was found there, so glow stays the third
    // unit and gets 104, not 103.
    ASSERT_EQ(ctrl->sortUnits.size(), 3u);
    EXPECT_EQ(ctrl->sortUnits[0].render.Get(), sparks);

    // Drawn with the overlays: above its own window, under the window opened over it, and back on top
    // with its window.
    auto drawIndex = [](const engine::Drawable* d) {
        // The place in the sorted draw list: a higher index is drawn later and so appears on top.
        auto order = engine::Drawable::Sorted(nullptr);
        return std::find(order.begin(), order.end(), d) - order.begin();
    };
    struct Showing {
        Window* show;
        int sparksOrder, glowOrder;
        bool overB;
    };
    WinB* b = WinB::inst();
    // In the first two steps a stays at 101, so its units at 102 and 104 lie under b at 121. The
    // third step raises a to 121 and lowers b to 101, which brings the sparks at 122 over b.
    for (const Showing& step : {Showing{a, 102, 104, false}, Showing{b, 102, 104, false}, Showing{a, 122, 124, true}}) {
        SCOPED_TRACE(std::string(step.show->ClassName()) + " shown");
        step.show->Show();
        Step();  // the burst is out
        ASSERT_GT(sparks->particleCount(), 0);
        EXPECT_EQ(sparks->sortingOrder(), step.sparksOrder);
        EXPECT_EQ(glow->sortingOrder(), step.glowOrder);
        EXPECT_GT(drawIndex(sparks), drawIndex(a->canvas.Get()));
        if (b->isShowing) {
            EXPECT_EQ(drawIndex(sparks) > drawIndex(b->canvas.Get()), step.overB);
        }
    }
}

TEST_F(WindowTest, RelayDelegatesWinOverTriggerEntries) {
    engine::testing::LogCapture log;
    EXPECT_EQ(UIEventTriggerListener::Get(nullptr), nullptr);
    EXPECT_TRUE(log.HasError("UIEventTriggerListener"));

    WinA* a = WinA::inst();
    a->Show();
    GameObject* btn = MakeUi("btn", a->gameObject());
    static_cast<engine::RectTransform*>(btn->transform())->SetSizeDelta({300, 200});
    btn->AddComponent<engine::Image>();
    UIEventTriggerListener* relay = UIEventTriggerListener::Get(btn);
    // A second Get finds the relay already on the object. If it added another, handlers would be
    // spread over two relays and one tap could be reported twice.
    EXPECT_EQ(UIEventTriggerListener::Get(btn), relay);
    std::vector<std::string> got;
    relay->AddListener(engine::EventTriggerType::PointerClick,
                       [&](engine::BaseEventData*) { got.push_back("entry click"); });
    relay->AddListener(engine::EventTriggerType::PointerDown,
                       [&](engine::BaseEventData*) { got.push_back("entry down"); });
    relay->AddListener(engine::EventTriggerType::BeginDrag,
                       [&](engine::BaseEventData*) { got.push_back("entry drag"); });
    // This sets the click delegate, which silences the click entry added above. Pointer down has
    // no delegate, so its entry still runs, and the tap gives the down entry followed by onClick.
    Window::SetOnClick(btn, [&](GameObject* go) { got.push_back("onClick " + go->name()); });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    EXPECT_TRUE(ui.Tap("UIEngine/windows/wina/btn"));
    EXPECT_EQ(got, (std::vector<std::string>{"entry down", "onClick btn"}));
    got.clear();
    EXPECT_TRUE(ui.Drag("UIEngine/windows/wina/btn", "UIEngine/windows/wina", 5));
    // No drag delegate is set, yet the drag entry must stay silent too. Other entries, such as the
    // one for pointer down, may turn up during the drag, so only this one is ruled out.
    for (const auto& g : got) EXPECT_NE(g, "entry drag");
}

TEST_F(WindowTest, RelayPassesEventsToTheObjectUnderneath) {
    WinA* a = WinA::inst();
    a->Show();
    GameObject* under = MakeUi("under", a->gameObject());
    static_cast<engine::RectTransform*>(under->transform())->SetSizeDelta({300, 300});
    under->AddComponent<engine::Image>();
    // Added after under and of the same size, so it covers under completely and takes the tap
    // first.
    GameObject* over = MakeUi("over", a->gameObject());
    static_cast<engine::RectTransform*>(over->transform())->SetSizeDelta({300, 300});
    over->AddComponent<engine::Image>();
    int overClicks = 0, underClicks = 0;
    UIEventTriggerListener::Get(over)->onClick = [&](GameObject*) { ++overClicks; };
    UIEventTriggerListener::Get(over)->isPassEvent = true;
    UIEventTriggerListener* below = UIEventTriggerListener::Get(under);
    below->onClick = [&](GameObject*) { ++underClicks; };
    below->isPassEvent = true;  // two passing relays do not bounce the event between them
    Step(2);
    engine::testing::UiDriver ui(*harness);
    ui.Tap("UIEngine/windows/wina/over");
    // Exactly one click each: the event goes down to the lower relay once and is not handed back
    // up, although that relay passes events on as well.
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(WindowTest, BackKeyGoesToTheTopWindowUnlessABoxIsOpen) {
    // The real entry: its start-up fills the back key's view of the UI from the UI library.
    Restart({});
    ServeAll();
    GameObject* entryObject = engine::GameObject::Create("entry");
    // The manager is not initialised by hand after the restart, so the root checked next can only
    // come from the entry's own start-up. The layouts are served first so that they are ready for
    // it.
    entryObject->AddComponent<ProjectEntry>();
    ASSERT_TRUE(UIManager::inst().root);
    engine::testing::UiDriver ui(*harness);
    ui.PressEscape();  // no window: nothing
    Step(2);

    WinA* a = WinA::inst();
    WinB* b = WinB::inst();
    a->Show();
    b->Show();
    ui.PressEscape();
    Step(2);
    EXPECT_FALSE(b->isShowing);  // the base hides the top window
    EXPECT_TRUE(a->isShowing);

    // The box leaves a as the top window, so the only thing that keeps a open through the next key
    // press is the check for an open box.
    MessageBoxManager::inst().ShowMessageBox("?");
    ASSERT_TRUE(MessageBoxManager::inst().isShowingMsgBox());
    ui.PressEscape();
    Step(2);
    EXPECT_TRUE(a->isShowing);  // ignored while a box is open
}

TEST_F(WindowTest, AutoUnloadWindowFreesUnusedAssetsWhenDestroyed) {
    GameObject* go = MakeUi("closing", harness->Find("UIEngine/windows"));
    go->AddComponent<ClosingWindow>();
    engine::Resources::Load<engine::TextAsset>("table/Item");
    // Counted after the first load, whose result is not kept, so no reference here holds the
    // asset. A second load of a cached asset would leave the count unchanged; it rises by one only
    // if destroying the window released it.
    int before = engine::Resources::loadCount();
    engine::Destroy(go);
    Step();
    engine::Resources::Load<engine::TextAsset>("table/Item");
    EXPECT_EQ(engine::Resources::loadCount(), before + 1);  // it was freed, so read again
}

}  // namespace
