// PointBar: max dots from a template, the one at value lit.

#include <gtest/gtest.h>

#include "engine/gui/HorizontalLayoutGroup.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/PointBar.h"

namespace {

class PointBarTest : public WidgetsFixture {};

TEST_F(PointBarTest, OneLitDotAmongMax) {
    auto* bar = Make<PointBar>("points");
    auto* group = Make<engine::HorizontalLayoutGroup>("row", bar->transform());
    auto* dot = Make<engine::RectTransform>("dot", bar->transform());
    Make<engine::RectTransform>("light", dot);
    bar->item = dot->gameObject();
    bar->group = group;

    struct Case {
        int max;
        int value;
        int lit;  // -1: none
    };
    const Case cases[] = {{5, 2, 2}, {5, 5, -1}, {5, 0, 0}, {3, 1, 1}, {5, -1, -1}};
    for (const Case& c : cases) {
        bar->max = c.max;
        bar->SetValue(c.value);
        EXPECT_FALSE(dot->gameObject()->activeSelf());
        ASSERT_EQ(bar->backs.size(), 5u);  // copies are made up to the largest max and kept
        int shown = 0;
        for (std::size_t i = 0; i < bar->backs.size(); ++i) {
            EXPECT_EQ(bar->backs[i]->transform()->parent(), group->transform());
            if (bar->backs[i]->activeSelf()) ++shown;
            EXPECT_EQ(bar->lights[i]->activeSelf(), static_cast<int>(i) == c.lit) << c.max << "/" << c.value;
        }
        EXPECT_EQ(shown, c.max);
    }
}

TEST_F(PointBarTest, WithoutAGroupDotsGoBesideTheTemplate) {
    auto* bar = Make<PointBar>("points");
    auto* dot = Make<engine::RectTransform>("dot", bar->transform());
    bar->item = dot->gameObject();
    bar->max = 4;
    bar->SetValue(1);
    ASSERT_EQ(bar->backs.size(), 4u);
    EXPECT_EQ(bar->backs[0]->transform()->parent(), bar->transform());
    EXPECT_EQ(bar->lights[0].Get(), nullptr);  // a dot without a lit part is shown as it is
}

}  // namespace
