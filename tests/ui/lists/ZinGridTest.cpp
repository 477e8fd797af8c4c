// ZinGrid sizes a list's content from its layout group and the item count.

#include <gtest/gtest.h>

#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/HorizontalLayoutGroup.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutRebuilder.h"
#include "engine/gui/VerticalLayoutGroup.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/lists/ZinGrid.h"

namespace {

class ZinGridTest : public WidgetsFixture {
protected:
    engine::Vector2 SizeOf(engine::LayoutGroup* group) const {
        return static_cast<engine::RectTransform*>(group->transform())->rect().size();
    }
};

TEST_F(ZinGridTest, GridSizes) {
    struct Case {
        engine::GridLayoutGroup::Axis axis;
        int columnLimit;
        int count;
        engine::Vector2 size;
    };
    using Axis = engine::GridLayoutGroup::Axis;
    const Case cases[] = {
        {Axis::Horizontal, 3, 7, {330, 330}},  // 3 rows of 3 cells of 110
        {Axis::Horizontal, 3, 0, {330, 110}},  // no item still takes one row
        {Axis::Horizontal, 4, 8, {440, 220}},
        {Axis::Horizontal, 0, 7, {0, 110}},    // no column limit: one row, no width
        {Axis::Vertical, 3, 7, {330, 330}},    // filled by columns: 3 columns of 3
        {Axis::Vertical, 2, 7, {440, 220}},    // 4 columns of 2 cells
    };
    for (const Case& c : cases) {
        auto* grid = Make<ZinGrid>("list");
        auto* group = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
        group->SetCellSize({100, 100});
        group->SetSpacing({10, 10});
        group->SetStartAxis(c.axis);
        grid->columnLimit = c.columnLimit;
        grid->Refresh(group, c.count);
        EXPECT_EQ(SizeOf(group), c.size) << "limit " << c.columnLimit << " count " << c.count;
        EXPECT_FLOAT_EQ(grid->cellWidth, 110);
        EXPECT_FLOAT_EQ(grid->cellHeight, 110);
        engine::Destroy(grid->gameObject());
    }
}

TEST_F(ZinGridTest, RowAndColumnGrowByTheMinimumCell) {
    // A row group around one cell of min width 100 (its minimum), spacing 10: each item takes 110.
    auto* row = Make<ZinGrid>("row");
    auto* h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    h->SetSpacing(10);
    auto* cell = Make<engine::LayoutElement>("cell", row->transform());
    cell->SetMinWidth(100);
    cell->SetMinHeight(60);
    static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({300, 80});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<engine::RectTransform*>(row->transform()));
    row->Refresh(h, 5);
    EXPECT_EQ(SizeOf(h), (engine::Vector2{540, 80}));

    auto* column = Make<ZinGrid>("column");
    auto* v = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    v->SetSpacing(4);
    auto* cell2 = Make<engine::LayoutElement>("cell", column->transform());
    cell2->SetMinHeight(50);
    static_cast<engine::RectTransform*>(column->transform())->SetSizeDelta({200, 100});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<engine::RectTransform*>(column->transform()));
    column->Refresh(v, 3);
    EXPECT_EQ(SizeOf(v), (engine::Vector2{200, 158}));

    column->Refresh(nullptr, 3);  // nothing for no group
    EXPECT_EQ(SizeOf(v), (engine::Vector2{200, 158}));
}

}  // namespace
