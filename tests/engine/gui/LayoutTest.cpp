// Layout groups, layout elements and content size fitters: where children land, the sizes groups report, and
// when the pass lays out again.

#include <gtest/gtest.h>

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/HorizontalLayoutGroup.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/Text.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "engine/scene/Scene.h"
#include "engine/testing/LogCapture.h"
#include "tests/engine/gui/GuiTestSupport.h"

namespace engine {
namespace {

// A child's rectangle as a layout sees it: inset from the parent's left and top edges, and its size.
Rect Cell(const RectTransform& child) {
    // The child must sit under a RectTransform, since the result of the cast is used directly. A
    // child with no parent cannot be measured here.
    const auto* parent = dynamic_cast<const RectTransform*>(child.parent());
    const Rect p = parent->rect();
    const Vector3 local = child.localPosition();
    const Rect r = child.rect();
    // Both rects are relative to their own pivots with y pointing up, so the child's pivot
    // position is added and y is flipped to count down from the parent's top. In a 400 x 300 panel
    // with its pivot at the top left, y runs from -300 to 0. A 100 x 100 child centred on (160,
    // -50) therefore gives x = 160 - 50 - 0 = 110 and y = 0 - (-50 + 50) = 0.
    return {local.x + r.xMin() - p.xMin(), p.yMax() - (local.y + r.yMax()), r.width, r.height};
}

// The tolerance leaves room for float rounding and for expected values written to three decimals,
// such as 113.333. The checks don't stop at the first mismatch, so one failure shows how the whole
// rectangle is off.
void ExpectCell(const RectTransform& child, Rect expected, const std::string& what) {
    Rect got = Cell(child);
    EXPECT_NEAR(got.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(got.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(got.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(got.height, expected.height, 0.01f) << what;
}

// A top-left anchored panel of a size, at the top of the scene.
RectTransform* MakePanel(Vector2 size) {
    // There is no parent, so Cell can measure a panel's children but not the panel itself. With
    // anchors and pivot at the top left, a later resize moves the right and bottom edges and
    // leaves the corner that Cell measures from in place.
    return MakeRect("panel", nullptr, {0, 1}, {0, 1}, {0, 1}, size);
}

// The default 30 x 30 size matters: it is the size expected where a horizontal group does not
// control its children. Children take their place in a group in the order they are added.
RectTransform* AddChild(RectTransform* parent, const std::string& name, Vector2 size = {30, 30}) {
    // Children start off in odd places, anchored to the middle: the group rewrites that.
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {7, 9});
}

// The tests pass -1 for a value the element should leave unset, which differs from 0, a real size.
// Each call adds a new LayoutElement, so call it once per object.
LayoutElement* Sizes(RectTransform* rt, float minW, float prefW, float flexW, float minH, float prefH, float flexH) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetMinWidth(minW);
    e->SetPreferredWidth(prefW);
    e->SetFlexibleWidth(flexW);
    e->SetMinHeight(minH);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleHeight(flexH);
    return e;
}

// Five cells of 100 with 10 between them go into a 400 x 300 panel. Without padding or a
// constraint, three columns fit (3 * 110 - 10 = 320, a fourth would need 430) and two rows fit
// (210, a third would need 320).
TEST(LayoutGroups, GridCellsByCornerAxisConstraintAndAlignment) {
    testing::Harness h;
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        // Used by the fixed constraints. The Flexible cases pass 2 and still expect three cells to
        // a row.
        int count;
        TextAnchor alignment;
        RectOffset padding;
        Vector2 cells[5];  // top-left insets of the five 100 x 100 children
    };
    using G = GridLayoutGroup;
    // The start corner mirrors the order inside the block of cells, while the alignment places the
    // block. From the upper right, the first cell is at 220 in a block 320 wide, not at the
    // panel's edge. Padding is left, right, top, bottom: for two centred columns x = 10 + (400 -
    // 30 - 210) / 2 = 90, and for three rows y = 30 + (300 - 70 - 320) / 2 = -15. A block too tall
    // for its panel thus sticks out above the top instead of being clamped.
    const Case cases[] = {
        {"flexible, upper left, rows",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {},
         {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
        {"upper right",
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {},
         {{220, 0}, {110, 0}, {0, 0}, {220, 110}, {110, 110}}},
        {"lower left",
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {},
         {{0, 110}, {110, 110}, {220, 110}, {0, 0}, {110, 0}}},
        {"lower right",
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {},
         {{220, 110}, {110, 110}, {0, 110}, {220, 0}, {110, 0}}},
        {"columns first",
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {},
         {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}},
        {"two columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {},
         {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
        {"one row",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedRowCount,
         1,
         TextAnchor::UpperLeft,
         {},
         {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
        {"two columns centred with padding",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         TextAnchor::MiddleCenter,
         {10, 20, 30, 40},
         {{90, -15}, {200, -15}, {90, 95}, {200, 95}, {90, 205}}},
        {"padding, lower right alignment",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         TextAnchor::LowerRight,
         {10, 20, 30, 40},
         {{170, -60}, {280, -60}, {170, 50}, {280, 50}, {170, 160}}},
    };
    for (const auto& c : cases) {
        // A new panel for each case keeps the settings and child positions of one case out of the
        // next.
        auto* panel = MakePanel({400, 300});
        auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.alignment);
        grid->SetPadding(c.padding);
        RectTransform* children[5];
        for (int i = 0; i < 5; ++i) children[i] = AddChild(panel, "c" + std::to_string(i));
        // The setters and AddChild only prepare the scene; the cells are read after a frame has
        // run the layout pass.
        h.Step();
        for (int i = 0; i < 5; ++i)
            ExpectCell(*children[i], {c.cells[i].x, c.cells[i].y, 100, 100},
                       std::string(c.what) + " #" + std::to_string(i));
        Destroy(panel->gameObject());
        h.Step();
    }
}

TEST(LayoutGroups, GridReportsSizesAndRefusesZeroCellsOnce) {
    testing::Harness h;
    auto* panel = MakePanel({400, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // Seven children in three columns need three rows, the last holding a single cell. Each
    // direction is then 3 * 100 + 2 * 10 = 320. The width follows from the fixed column count, so
    // minimum and preferred agree.
    for (int i = 0; i < 7; ++i) AddChild(panel, "c" + std::to_string(i));
    h.Step();
    // Three columns, three rows.
    EXPECT_FLOAT_EQ(grid->minWidth(), 320);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 320);
    EXPECT_FLOAT_EQ(grid->minHeight(), 320);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 320);

    // An empty grid lays out nothing and says nothing.
    testing::LogCapture log;
    auto* empty = MakePanel({400, 300});
    auto* emptyGrid = empty->gameObject()->AddComponent<GridLayoutGroup>();
    h.Step();
    EXPECT_TRUE(log.errors().empty());
    // With no children there are no rows, and the spacing taken off for the last row still counts:
    // 0 * (cell + spacing) - spacing. The size is compared with the group's own spacing, so the
    // check does not depend on the default value.
    EXPECT_FLOAT_EQ(emptyGrid->minHeight(), -emptyGrid->spacing().y);

    // Zero cells or no columns: children stay where they are, one error per group however often it lays out.
    struct Bad {
        const char* what;
        Vector2 cell;
        int count;
    };
    for (const Bad& bad : {Bad{"zero cell", {0, 100}, 2}, Bad{"no columns", {100, 100}, 0}}) {
        auto* p = MakePanel({400, 300});
        auto* g = p->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize(bad.cell);
        g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        g->SetConstraintCount(bad.count);
        auto* child = AddChild(p, "c");
        // Taken before any frame has run, so it holds the place AddChild gave the child. The log
        // is shared by both bad grids, which is why errors are counted from a baseline.
        const Rect before = Cell(*child);
        const std::size_t errorsBefore = log.errors().size();
        for (int i = 0; i < 3; ++i) {
            // A changed spacing gives the group a reason to lay out again in later rounds. Without
            // it, a single error could just mean a single layout.
            g->SetSpacing({float(i), 0});
            h.Step();
        }
        EXPECT_EQ(Cell(*child), before) << bad.what;
        EXPECT_EQ(log.errors().size(), errorsBefore + 1) << bad.what;
        // Sharing one child among 0 columns is a division by zero, which would show here as an
        // infinite or NaN size.
        EXPECT_TRUE(std::isfinite(g->minWidth()) && std::isfinite(g->minHeight())) << bad.what;
    }
}

TEST(LayoutGroups, HorizontalChildRectsBySizesSpacingPaddingAndAlignment) {
    testing::Harness h;
    struct Child {
        float minW, prefW, flexW;
    };
    struct Case {
        const char* what;
        float width;
        TextAnchor alignment;
        // Each flag is applied to both axes. Expansion therefore also stretches the heights from
        // 40 to 100 - 5 - 5 = 90, and without control the children keep their own 30 x 30.
        bool forceExpand, control;
        Child children[3];
        Rect expected[3];  // left and top insets, size
    };
    // Preferred widths 50 + 60 + 70, two gaps of 10 and padding of 10 take 210 of the 400, leaving
    // 190. Packed right, the first child starts at 5 + 190 = 195; forced expansion adds 190 / 3 =
    // 63.333 to each; a lone flexible child grows to 60 + 190 = 250. Uncontrolled children count
    // as 30 wide, so 280 is left and the starts are 30 + 93.333 + 10 = 133.333 apart. In the
    // squeezed case 70 is left for three children, 23.333 each, between their minimum 20 and
    // preferred 50.
    const Case cases[] = {
        {"preferred, packed left",
         400,
         TextAnchor::UpperLeft,
         false,
         true,
         {{-1, 50, -1}, {-1, 60, -1}, {-1, 70, -1}},
         {{5, 5, 50, 40}, {65, 5, 60, 40}, {135, 5, 70, 40}}},
        {"packed right, centred vertically",
         400,
         TextAnchor::MiddleRight,
         false,
         true,
         {{-1, 50, -1}, {-1, 60, -1}, {-1, 70, -1}},
         {{195, 30, 50, 40}, {255, 30, 60, 40}, {325, 30, 70, 40}}},
        {"forced expansion shares the room",
         400,
         TextAnchor::UpperLeft,
         true,
         true,
         {{-1, 50, -1}, {-1, 60, -1}, {-1, 70, -1}},
         {{5, 5, 113.333f, 90}, {128.333f, 5, 123.333f, 90}, {261.667f, 5, 133.333f, 90}}},
        {"one flexible child takes the room",
         400,
         TextAnchor::UpperLeft,
         false,
         true,
         {{-1, 50, -1}, {-1, 60, 1}, {-1, 70, -1}},
         {{5, 5, 50, 40}, {65, 5, 250, 40}, {325, 5, 70, 40}}},
        {"own sizes in expanded cells",
         400,
         TextAnchor::UpperLeft,
         true,
         false,
         {{-1, 50, -1}, {-1, 60, -1}, {-1, 70, -1}},
         {{5, 5, 30, 30}, {138.333f, 5, 30, 30}, {271.667f, 5, 30, 30}}},
        {"squeezed between min and preferred",
         100,
         TextAnchor::UpperLeft,
         false,
         true,
         {{20, 50, -1}, {20, 50, -1}, {20, 50, -1}},
         {{5, 5, 23.333f, 40}, {38.333f, 5, 23.333f, 40}, {71.667f, 5, 23.333f, 40}}},
    };
    for (const auto& c : cases) {
        auto* panel = MakePanel({c.width, 100});
        auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(10);
        group->SetPadding({5, 5, 5, 5});
        group->SetChildAlignment(c.alignment);
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildForceExpandHeight(c.forceExpand);
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        RectTransform* children[3];
        for (int i = 0; i < 3; ++i) {
            children[i] = AddChild(panel, "c" + std::to_string(i));
            // The height is the same in every case: 40 preferred, with minimum and flexible left
            // unset.
            Sizes(children[i], c.children[i].minW, c.children[i].prefW, c.children[i].flexW, -1, 40, -1);
        }
        h.Step();
        for (int i = 0; i < 3; ++i)
            ExpectCell(*children[i], c.expected[i], std::string(c.what) + " #" + std::to_string(i));
        Destroy(panel->gameObject());
        h.Step();
    }
}

TEST(LayoutGroups, VerticalColumnsNestedGroupsAndIgnoredChildren) {
    testing::Harness h;
    auto* panel = MakePanel({300, 500});
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(20);
    column->SetPadding({10, 10, 15, 0});
    // The rows need 195 of the panel's 500. With expansion on, the spare 305 would be shared among
    // them and the expected heights of 60 and 100 would not hold.
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(true);
    // Row 0 is itself a horizontal group of two 80-wide items: its height is its items' height.
    auto* row = AddChild(panel, "row");
    auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowGroup->SetChildForceExpandWidth(false);
    rowGroup->SetChildForceExpandHeight(false);
    rowGroup->SetSpacing(4);
    for (int i = 0; i < 2; ++i) Sizes(AddChild(row, "item" + std::to_string(i)), -1, 80, -1, -1, 60, -1);
    // Added between the two laid-out rows on purpose: if the column counted it, its height and
    // another gap would push the plain row below 95.
    auto* ignored = AddChild(panel, "floating", {33, 33});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto* plain = AddChild(panel, "plain");
    Sizes(plain, -1, -1, -1, -1, 100, -1);
    h.Step();
    ExpectCell(*row, {10, 15, 280, 60}, "nested row");
    ExpectCell(*row->GetChild(1)->gameObject()->GetComponent<RectTransform>(), {84, 0, 80, 60}, "nested item");
    // 15 of top padding + 60 of nested row + 20 of spacing = 95. The width is 300 - 10 - 10 = 280,
    // though this child's element gives no width, because the column expands its children
    // sideways.
    ExpectCell(*plain, {10, 95, 280, 100}, "after the row, skipping the ignored child");
    EXPECT_EQ(Cell(*ignored).size(), Vector2(33, 33));
    EXPECT_FLOAT_EQ(column->preferredHeight(), 15 + 60 + 20 + 100);
    // The nested group reports 80 + 4 + 80 = 164 upwards, and the column adds its side padding of
    // 20.
    EXPECT_FLOAT_EQ(column->preferredWidth(), 20 + 164);

    // Reversed, the last child comes first from the top.
    column->SetReverseArrangement(true);
    h.Step();
    ExpectCell(*plain, {10, 15, 280, 100}, "reversed");
    // The plain row is now on top, so this one starts at 15 + 100 + 20 = 135. The padding stays at
    // the top and is not swapped with the order.
    ExpectCell(*row, {10, 135, 280, 60}, "reversed row");
}

TEST(LayoutGroups, ContentSizeFitterResults) {
    testing::Harness h;
    // A list content: top-anchored, pivot at its top, a column with a fitter growing it downwards.
    auto* viewport = MakePanel({300, 400});
    // The anchors span the viewport's width, so the width is 300 with no horizontal fit. The
    // starting height of 50 is there to be replaced by the fitter, and the pivot at the top makes
    // growth go downwards.
    auto* content = MakeRect("content", viewport, {0, 1}, {1, 1}, {0, 1}, {0, 50});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding({0, 0, 20, 20});
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(AddChild(content, "row" + std::to_string(i)));
        Sizes(rows.back(), -1, -1, -1, 40, 100, -1);
    }
    h.Step();
    EXPECT_FLOAT_EQ(content->rect().height, 20 + 100 * 3 + 20 + 20);
    EXPECT_FLOAT_EQ(content->rect().width, 300);  // unconstrained: the anchors' width
    ExpectCell(*content, {0, 0, 300, 360}, "content keeps its top");
    ExpectCell(*rows[2], {0, 240, 300, 100}, "last row");

    // A row shown or hidden is noticed without a call.
    rows[1]->gameObject()->SetActive(false);
    h.Step();
    // A hidden row gives up its spacing as well as its height: 360 - 100 - 10 = 250.
    EXPECT_FLOAT_EQ(content->rect().height, 20 + 100 * 2 + 10 + 20);
    rows[1]->gameObject()->SetActive(true);
    // Min size of the column.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    // One step covers both the row coming back and the new fit mode. Three rows are counted again,
    // now at their minimum of 40: 180 in total.
    h.Step();
    EXPECT_FLOAT_EQ(content->rect().height, 20 + 40 * 3 + 20 + 20);

    // A fitter on a label follows its text.
    auto* label = MakeRect("label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Hi");
    auto* labelFitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    h.Step();
    const float shortWidth = label->rect().width;
    // Compared with the text's own preferred width rather than a number, so the check does not
    // depend on the font's metrics.
    EXPECT_NEAR(shortWidth, text->preferredWidth(), 0.01f);
    EXPECT_GT(label->rect().height, 30);
    text->SetText("Hello there, a longer label");
    h.Step();
    EXPECT_GT(label->rect().width, shortWidth * 3);
    EXPECT_NEAR(label->rect().width, text->preferredWidth(), 0.01f);

    // A layout element's min size, over the text's.
    Sizes(label, 77, -1, -1, 12, -1, -1);
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    labelFitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    h.Step();
    // The element's minimums replace the fitted text size on both axes, even though 77 is narrower
    // than the long label.
    EXPECT_EQ(label->rect().size(), Vector2(77, 12));
}

TEST(LayoutGroups, DisabledGroupLeavesChildrenAndRebuildNowPlacesAtOnce) {
    testing::Harness h;
    auto* panel = MakePanel({400, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 4; ++i) tiles.push_back(AddChild(panel, "t" + std::to_string(i)));
    // Read in the same frame: laid out now, not at the end of the frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // No step has run yet, so this placement comes from the rebuild call alone. Four columns of
    // 100 fill the 400 exactly, putting the fourth tile at 300.
    ExpectCell(*tiles[3], {300, 0, 100, 100}, "laid out at once");

    // Switched off, the tiles stay put and can be moved freely, even when the panel resizes.
    grid->SetEnabled(false);
    // Anchored y points up, so this moves the tile 5 right and 5 down, off the grid. A layout pass
    // that still ran would put it back and be noticed.
    tiles[0]->SetAnchoredPosition(tiles[0]->anchoredPosition() + Vector2(5, -5));
    const Rect moved = Cell(*tiles[0]);
    panel->SetSizeDelta({200, 300});
    // A new child is one more change that would make an active group lay out again. It is the
    // fifth tile, after tiles[3], so it does not shift the cells checked below.
    AddChild(panel, "late");
    h.Step(2);
    EXPECT_EQ(Cell(*tiles[0]), moved);
    ExpectCell(*tiles[3], {300, 0, 100, 100}, "stays past the narrower panel");

    // On again, it takes them back; the narrower panel holds two columns.
    grid->SetEnabled(true);
    // The panel is 200 wide now, so two columns fit and the tile at index 3 goes to the second
    // column of the second row, (100, 100). The 5-unit move of the first tile is undone.
    h.Step();
    ExpectCell(*tiles[0], {0, 0, 100, 100}, "back in the grid");
    ExpectCell(*tiles[3], {100, 100, 100, 100}, "second row");
    // A resize alone is noticed too.
    panel->SetSizeDelta({400, 300});
    // Neither the group's settings nor its children change here, so the new panel width is the
    // sole cause of going back to four columns.
    h.Step();
    ExpectCell(*tiles[3], {300, 0, 100, 100}, "wide again");
}

}  // namespace
}  // namespace engine
