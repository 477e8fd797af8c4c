// Selection widgets: tab bars, the drop-down filler, the joystick and the snapping pager.

#include <gtest/gtest.h>

#include "core/pools/GameObjectPoolManager.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/HorizontalLayoutGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/gui/ToggleGroup.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/LogCapture.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/selection/ZinGridCenterOnChildOG.h"
#include "ui/selection/ZinJoy.h"
#include "ui/selection/ZinPopList.h"
#include "ui/selection/ZinTab.h"
#include "ui/tween/ZinTweenPos.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Drives the selection widgets through their public calls and hand-made pointer events, and checks
// the reported indices, layouts and positions. Tab bars clone a template tab through the object
// pool, so the tests follow which clones are reused as well as which index is reported. The
// joystick and pager tests feed begin, drag and end events in that order and read where the
// content ends up. The pager chooses its page when the drag ends and slides there over later
// frames, so the choice can be checked at once, but the arrival only after time has been stepped.
class TabTest : public ListsFixture {
protected:
    // A bar with a template tab: background, foreground, two texts, a toggle and an offset child.
    ZinTab* MakeBar(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        go->AddComponent<engine::RectTransform>();
        auto* bar = go->AddComponent<ZinTab>();
        // This tab is only the template: its fields are filled in before the first build, because
        // the bar's tabs are made from it. Building switches the template itself off.
        auto* element = Make<ZinTabElement>("tab", bar->transform());
        element->bg = element->gameObject()->AddComponent<engine::Image>();
        element->forward = Make<engine::Image>("forward", element->transform());
        element->txt = Make<engine::Text>("txt", element->transform());
        element->txt2 = Make<engine::Text>("txt2", element->transform());
        element->toggle = element->gameObject()->AddComponent<engine::Toggle>();
        element->offsetObject = Make<engine::RectTransform>("content", element->transform());
        // The resting place is deliberately not zero, so a test can tell an offset added to it, 5
        // + 20 = 25, from one that replaces it.
        element->offsetObject->SetLocalPosition({0, 5, 0});
        element->selectedPosOffset = {0, 20, 0};
        bar->elementSrc = element->gameObject();
        // The bar's name goes before the index, so "t1" means that bar t reported tab 1, and
        // reports from several bars can share one list.
        bar->OnTabChange = [this, name](int i) { changes.push_back(name + std::to_string(i)); };
        return bar;
    }
    // The index is not checked, so it must be below the number of tabs built last.
    static engine::Text* Title(ZinTab* bar, int i) { return bar->tgs[static_cast<std::size_t>(i)]->txt.Get(); }

    std::vector<std::string> changes;
};

TEST_F(TabTest, BarsTakeTheirOwnPoolKeysInBuildOrder) {
    ZinTab* a = MakeBar("a");
    ZinTab* b = MakeBar("b");
    // The later bar is built first on purpose: b gets Tab0 and a gets Tab1, which shows that a key
    // is taken at the first build and not when the bar is created. The names rely on the key count
    // starting at 0 for the test.
    b->SetDataAndFresh({"x", "y"});
    a->SetDataAndFresh({"1", "2", "3"});
    EXPECT_EQ(b->poolKey(), "Tab0");
    EXPECT_EQ(a->poolKey(), "Tab1");
    // Separate keys keep the pools apart, so each one counts just its own bar's tabs in use, 2 and
    // 3.
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount("Tab0"), 2u);
    EXPECT_EQ(GameObjectPoolManager::inst()->usedCount("Tab1"), 3u);
    for (auto& t : a->tgs) EXPECT_EQ(t->transform()->parent(), a->transform());
    for (auto& t : b->tgs) EXPECT_EQ(t->transform()->parent(), b->transform());
    EXPECT_FALSE(a->elementSrc->activeSelf());
}

TEST_F(TabTest, RebuildWithFewerTitlesReusesTabs) {
    ZinTab* bar = MakeBar("bar");
    bar->SetDataAndFresh({"one", "two", "three", "four"});
    ASSERT_EQ(bar->tgs.size(), 4u);
    // The pointers are kept before the rebuild, because tgs shrinks to two entries and the dropped
    // tabs could not be reached through it afterwards.
    std::vector<ZinTabElement*> built;
    for (auto& t : bar->tgs) built.push_back(t.Get());
    bar->SetDataAndFresh({"five", "six"});
    ASSERT_EQ(bar->tgs.size(), 2u);
    // The tabs come back in their old order, so tab 0 is the same object as before. The two left
    // over are inactive and idle in the pool, not destroyed: four built, two in use, two idle.
    EXPECT_EQ(bar->tgs[0].Get(), built[0]);
    EXPECT_EQ(bar->tgs[1].Get(), built[1]);
    EXPECT_FALSE(built[2]->gameObject()->activeSelf());
    EXPECT_FALSE(built[3]->gameObject()->activeSelf());
    EXPECT_EQ(Title(bar, 1)->text(), "six");
    EXPECT_EQ(bar->tgs[1]->txt2->text(), "six");
    EXPECT_EQ(bar->tgs[1]->index, 1);
    EXPECT_EQ(GameObjectPoolManager::inst()->idleCount(bar->poolKey()), 2u);
}

TEST_F(TabTest, SelectionReportsTwiceByProgramAndOnceByTap) {
    ZinTab* bar = MakeBar("t");
    bar->defaultIndex = 1;
    bar->SetDataAndFresh({"a", "b", "c"});
    // Building selects defaultIndex as a selection by program, which gives two reports of the same
    // index. A listener must therefore tolerate repeats.
    EXPECT_EQ(changes, (std::vector<std::string>{"t1", "t1"}));
    EXPECT_EQ(bar->CurSelected, 1);
    EXPECT_TRUE(bar->tgs[1]->toggle->isOn());

    changes.clear();
    bar->SetIndexSelected(2);
    EXPECT_EQ(changes, (std::vector<std::string>{"t2", "t2"}));
    EXPECT_FALSE(bar->tgs[1]->toggle->isOn());
    bar->SetIndexSelected(2);  // already on: once
    // The list was not cleared, so the third entry is the only new one. With the toggle already on
    // nothing switches, and just one report comes instead of two.
    EXPECT_EQ(changes, (std::vector<std::string>{"t2", "t2", "t2"}));

    changes.clear();
    engine::PointerEventData tap;
    // A tap goes straight to the toggle and not through SetIndexSelected, so it gives a single
    // report; CurSelected still follows, and the tab that was on goes off.
    bar->tgs[0]->toggle->OnPointerClick(tap);
    EXPECT_EQ(changes, std::vector<std::string>{"t0"});
    EXPECT_EQ(bar->CurSelected, 0);
    EXPECT_FALSE(bar->tgs[2]->toggle->isOn());

    // The selected tab's offset object is raised; the others rest.
    EXPECT_EQ(bar->tgs[0]->offsetObject->localPosition(), (Vector3{0, 25, 0}));
    EXPECT_EQ(bar->tgs[2]->offsetObject->localPosition(), (Vector3{0, 5, 0}));

    changes.clear();
    // The bar has tabs 0 to 2. An index beyond them is ignored without a report.
    bar->SetIndexSelected(7);  // outside the bar
    EXPECT_TRUE(changes.empty());
}

TEST_F(TabTest, LookAndLayoutOfTheBar) {
    ZinTab* bar = MakeBar("bar");
    // The bar starts with another layout group, so that the build has to replace it with its grid.
    bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* element = bar->elementSrc->GetComponent<ZinTabElement>();
    element->useColor = true;
    element->color = engine::Color(1, 0, 0, 1);
    element->colorForward = engine::Color(0, 0, 1, 1);
    std::vector<int> icons;
    // The index must be set on the tab before this callback runs, since listeners use it to decide
    // what to fill in.
    bar->OnSetElement = [&](int i, ZinTabElement* e) { EXPECT_EQ(e->index, i); };
    bar->dir = ZinTab::DirType::Vertical;
    bar->elementWidth = 200;
    bar->elementHeight = 80;
    bar->space = 6;
    // The title hook is static and so shared by all bars. It is put back to null right after the
    // build, or titles in later tests would get the brackets too.
    ZinTab::GetTitleTxt = [](const std::string& t) { return "<" + t + ">"; };
    bar->SetDataAndFresh({"a", "b"});
    ZinTab::GetTitleTxt = nullptr;
    EXPECT_EQ(Title(bar, 0)->text(), "<a>");
    EXPECT_EQ(bar->tgs[1]->bg->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->tgs[1]->forward->color(), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(bar->tgs[0]->toggle->group(), bar->group.Get());
    auto* grid = bar->glg.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cellSize(), (Vector2{200, 80}));
    EXPECT_EQ(grid->spacing(), (Vector2{6, 6}));
    // A vertical bar is a grid fixed at one column, and the single space value of 6 serves as the
    // gap on both axes.
    EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_EQ(grid->startAxis(), engine::GridLayoutGroup::Axis::Vertical);
    // Either answer is accepted, since a destroyed component may still be found on its object
    // until the destruction is carried out.
    EXPECT_TRUE(bar->GetComponent<engine::HorizontalLayoutGroup>() == nullptr ||
                bar->GetComponent<engine::HorizontalLayoutGroup>()->destroyed());

    engine::testing::LogCapture log;
    Destroy(element->toggle.Get());
    element->toggle = nullptr;
    ZinTab* plain = MakeBar("plain");
    // Only the template's reference is cleared. The build logs the missing toggle but still makes
    // the tab, so a faulty layout shows its titles.
    plain->elementSrc->GetComponent<ZinTabElement>()->toggle = nullptr;
    plain->SetDataAndFresh({"only"});
    EXPECT_TRUE(log.HasError("toggle == null"));
    EXPECT_EQ(plain->tgs.size(), 1u);
}

class PopListTest : public ListsFixture {};

TEST_F(PopListTest, FillsTheDropDown) {
    auto* dd = Make<engine::Dropdown>("dropdown");
    dd->itemText = Make<engine::Text>("itemText", dd->transform());
    dd->captionText = Make<engine::Text>("caption", dd->transform());
    auto* pop = dd->gameObject()->AddComponent<ZinPopList>();
    pop->SetDatas({"red", "green", "blue"}, 2);
    ASSERT_EQ(dd->options.size(), 3u);
    EXPECT_EQ(dd->value(), 2);
    // The item text takes the first entry, "red", although entry 2 is the selected one.
    EXPECT_EQ(dd->itemText->text(), "red");
    // A null list counts as an empty one: the old options are removed rather than kept.
    pop->SetDatas(nullptr, 0);
    EXPECT_TRUE(dd->options.empty());
    auto* lone = Make<ZinPopList>("lone");
    lone->SetDatas({"a"}, 0);  // no drop-down: nothing
    EXPECT_EQ(lone->dropDown.Get(), nullptr);
}

class JoyTest : public ListsFixture {};

TEST_F(JoyTest, KnobStaysOnTheCircleAndReportsItsDirection) {
    engine::GameObject* go = engine::GameObject::Create("joy", canvas->transform());
    // The object stays inactive while it is put together, so the joystick first wakes when its
    // size, knob and content are all in place.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({400, 400});
    auto* joy = go->AddComponent<ZinJoy>();
    // With no movement limits and no inertia from the scroll base, the knob's place follows from
    // the drag and the joystick's own circle alone.
    joy->movementType = engine::ScrollRect::MovementType::Unrestricted;
    joy->inertia = false;
    auto* knob = Make<engine::RectTransform>("knob", rt);
    knob->SetSizeDelta({200, 200});
    joy->content = knob;
    std::vector<Vector2> reported;
    joy->onDrag = [&](Vector2 v) { reported.push_back(v); };
    go->SetActive(true);
    harness->Step(1);
    EXPECT_FLOAT_EQ(joy->_mRadius, 120.0f);

    const Vector2 centre{540, 960};  // the screen's centre, where the joystick sits
    engine::PointerEventData drag;
    drag.position = drag.pressPosition = centre;
    joy->OnInitializePotentialDrag(drag);
    joy->OnBeginDrag(drag);
    // 200 to the right is beyond the radius of 120, so the knob stops at (120, 0). The report is
    // the direction with length 1, not the distance dragged.
    drag.position = centre + Vector2{200, 0};
    joy->OnDrag(drag);
    EXPECT_NEAR(knob->anchoredPosition().x, 120.0f, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition().y, 0.0f, 1e-3f);
    // A single report after the first drag shows that the two begin calls report nothing.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(reported[0].y, 0.0f, 1e-5f);

    drag.position = centre + Vector2{30, -40};  // inside the circle: as dragged
    joy->OnDrag(drag);
    // The offset is measured from the press point, not from the last knob position. (30, -40) has
    // length 50, which is below 120, so it is kept, and dividing by 50 gives (0.6, -0.8).
    EXPECT_EQ(knob->anchoredPosition(), (Vector2{30, -40}));
    EXPECT_NEAR(reported[1].x, 0.6f, 1e-5f);
    EXPECT_NEAR(reported[1].y, -0.8f, 1e-5f);
    drag.position = centre;
    joy->OnDrag(drag);
    // At the centre the length is 0, so there is no direction to compute; the report has to be
    // exactly zero and not the result of a division by zero.
    EXPECT_EQ(reported[2], (Vector2{0, 0}));
}

class PagerTest : public ListsFixture {
protected:
    // A pager over pages of cell x 400 with spacing; the view is width wide, its pivot at its top-left.
    ZinGridCenterOnChildOG* MakePager(float width, float cell, float spacing, int pages,
                                      ZinGridCenterOnChildOG::DirType dir = ZinGridCenterOnChildOG::DirType::Horizontal) {
        Scroll s = MakeScroll("pager", {width, 500}, dir == ZinGridCenterOnChildOG::DirType::Vertical);
        grid = s.content->gameObject()->AddComponent<engine::GridLayoutGroup>();
        // Cells and gaps are the same on both axes, so one cell and one spacing value give the
        // page step, cell + spacing, for either direction.
        grid->SetCellSize({cell, cell});
        grid->SetSpacing({spacing, spacing});
        for (int i = 0; i < pages; ++i) Make<engine::RectTransform>("page" + std::to_string(i), s.content);
        s.root->SetActive(true);
        auto* pager = s.root->AddComponent<ZinGridCenterOnChildOG>();
        pager->dir = dir;
        pager->Awake();  // again with the direction set (a layout sets it before it wakes)
        harness->StepSeconds(0.25);  // the first frame slides to page 0
        // The callbacks are attached after the first slide has finished, so the arrival at page 0
        // does not appear in the lists.
        pager->OnDragEndEvent = [this](int i) { ends.push_back(i); };
        pager->OnGridCeneterEvent = [this](int i) { arrived.push_back(i); };
        content = s.content;
        return pager;
    }
    // A swipe from x (or y) 500 by delta.
    static void Swipe(ZinGridCenterOnChildOG* pager, Vector2 delta) {
        // The whole swipe happens within one frame. A zero delta is useful too: it makes the pager
        // choose its page again from where the content stands.
        engine::PointerEventData e;
        e.position = {500, 500};
        pager->OnBeginDrag(e);
        e.position += delta;
        pager->OnDrag(e);
        pager->OnEndDrag(e);
    }

    // These two belong to the pager made last; each call of MakePager replaces them.
    engine::GridLayoutGroup* grid = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<int> ends;
    std::vector<int> arrived;
};

TEST_F(PagerTest, OnePagePerSwipe) {
    struct Case {
        int from;
        float dx;
        int to;
    };
    // A swipe to the left goes forward. 50 is not enough to turn the page and 60 is; the first and
    // last page hold, and even 400, more than a whole page, moves by one.
    const Case cases[] = {{2, -60, 3}, {2, -50, 2}, {2, 60, 1}, {0, 80, 0}, {4, -80, 4}, {2, -400, 3}};
    ZinGridCenterOnChildOG* pager = MakePager(500, 300, 0, 5);
    EXPECT_EQ(pager->scroll->movementType, engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_FLOAT_EQ(pager->scroll->decelerationRate(), 0.0f);
    EXPECT_EQ(content->pivot(), (Vector2{0, 1}));
    for (const Case& c : cases) {
        pager->CurIndex = c.from;
        ends.clear();
        Swipe(pager, {c.dx, 0});
        EXPECT_EQ(pager->CurIndex, c.to) << c.from << " " << c.dx;
        // The end of a drag is reported each time, even when the page has not changed.
        EXPECT_EQ(ends, std::vector<int>{c.to});
        EXPECT_EQ(pager->childCount, 5);
    }
    // The grid slides in moveTime to centre the page, then reports it.
    arrived.clear();
    pager->CurIndex = 1;
    Swipe(pager, {-70, 0});
    harness->StepSeconds(0.25);
    EXPECT_EQ(arrived, std::vector<int>{2});
    EXPECT_NEAR(content->localPosition().x, 100.0f - 600.0f, 1e-3f);  // centre (500 - 300) / 2 - 300 x 2
}

TEST_F(PagerTest, NearestPageByPosition) {
    using Pos = ZinGridCenterOnChildOG::PosType;
    using Dir = ZinGridCenterOnChildOG::DirType;
    struct Case {
        Dir dir;
        Pos pos;
        float at;
        int index;
    };
    // Horizontal: size 300 and centre 390 (a view 1060 wide, cells 280 with 20 between).
    const Case cases[] = {
        {Dir::Horizontal, Pos::Middle, -500, 3},  // (390 + 500) / 300 + 0.5 = 3.47
        {Dir::Horizontal, Pos::Middle, 390, 0},
        {Dir::Horizontal, Pos::Middle, 900, 0},   // clamped below
        {Dir::Horizontal, Pos::Middle, -5000, 4},  // clamped above
        {Dir::Horizontal, Pos::Forward, -760, 3},  // 0.5 + 2.53
        {Dir::Vertical, Pos::Forward, 620, 2},
        {Dir::Vertical, Pos::Middle, 300, 1},     // (300 + 110) / 300 + 0.5
    };
    for (const Case& c : cases) {
        ZinGridCenterOnChildOG* pager = MakePager(1060, 280, 20, 5, c.dir);
        // This mode chooses by the content's position: (centre - x) / size + 0.5, cut to a whole
        // number and limited to 0 to 4. At x = 900 that is -1.2, giving page 0; at -5000 it is
        // about 18.5, giving page 4.
        pager->checkIndexType = ZinGridCenterOnChildOG::CheckIndexType::Default;
        pager->posType = c.pos;
        ASSERT_FLOAT_EQ(pager->size, 300.0f);
        // Only the horizontal centre is checked, (1060 - 280) / 2 = 390. The vertical one follows
        // from the view's height of 500: (500 - 280) / 2 = 110.
        if (c.dir == Dir::Horizontal) {
            ASSERT_FLOAT_EQ(pager->centerV2.x, 390.0f);
        }
        // Any slide must be stopped before the content is placed by hand, or it could move the
        // content away from the position under test.
        pager->StopMove();
        // The vertical axis has the opposite sign, since the content moves up to show later pages:
        // 620 / 300 + 0.5 = 2.57 gives page 2.
        content->SetLocalPosition(c.dir == Dir::Horizontal ? Vector3{c.at, 0, 0} : Vector3{0, c.at, 0});
        Swipe(pager, {0, 0});
        EXPECT_EQ(pager->CurIndex, c.index) << c.at;
        engine::Destroy(pager->gameObject());
    }
}

TEST_F(PagerTest, MissingPartsAndZeroStep) {
    engine::testing::LogCapture log;
    auto* lone = Make<ZinGridCenterOnChildOG>("lone");
    EXPECT_TRUE(log.HasError("ZinGridCenterOnClick需要和ScrollRect同一个对象"));
    Scroll s = MakeScroll("gridless", {300, 300});
    s.root->SetActive(true);
    s.root->AddComponent<ZinGridCenterOnChildOG>();
    EXPECT_TRUE(log.HasError("ZinGridCenterOnClick需要使用GridLayoutGroup组件"));
    harness->Step(2);  // inert, no crash
    (void)lone;

    // Cell and spacing are both 0, so the page step is 0 and choosing by position would have to
    // divide by it.
    ZinGridCenterOnChildOG* pager = MakePager(500, 0, 0, 3);
    pager->checkIndexType = ZinGridCenterOnChildOG::CheckIndexType::Default;
    pager->CurIndex = 2;
    Swipe(pager, {-100, 0});
    EXPECT_EQ(pager->CurIndex, 2);  // no step to divide by: the index stays
}

}  // namespace
