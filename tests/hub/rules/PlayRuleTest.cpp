// The rules pager on its packaged layout: only the asked pages, in layout order, one dot each; it pops in,
// and pops out before it hides on close and on the back key.

#include <gtest/gtest.h>

#include "engine/gui/GridLayoutGroup.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "tests/hub/HubFixture.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/widgets/PointBar.h"

namespace {

// Checks the pager by calling SetDataAndShow with page numbers, stepping the harness through the
// pop tween and reading back what is active under the content transform and in the dot bar. The
// constructor starts the UI, so each test can fetch the shared window through inst() and reopen it
// with new data.
class PlayRuleTest : public HubFixture {
protected:
    PlayRuleTest() { StartUi(); }

    static std::vector<std::string> ShownPages(PlayRuleOgOgWindow* pager) {
        std::vector<std::string> names;
        engine::Transform* content = pager->tfContent.Get();
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->activeSelf()) names.push_back(content->GetChild(i)->name());
        return names;
    }
    static int LitDots(PointBar* dots) {
        int lit = 0;
        // An empty light reference counts as unlit instead of being dereferenced.
        for (const auto& light : dots->lights) lit += light && light->activeSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(PlayRuleTest, PagesShowInLayoutOrderWhileOnShowGetsThemAsAsked) {
    PlayRuleOgOgWindow* pager = PlayRuleOgOgWindow::inst();
    ASSERT_EQ(pager->cc, 10);
    std::vector<std::string> handed;
    pager->SetDataAndShow({4, 2}, [&](const std::vector<engine::Transform*>& pages) {
        for (auto* p : pages) handed.push_back(p->name());
    });
    // No frame has been stepped yet, so the callback must run inside SetDataAndShow. It gets the
    // pages in request order, while the screen keeps the layout's order.
    EXPECT_EQ(handed, (std::vector<std::string>{"page4", "page2"}));
    EXPECT_EQ(ShownPages(pager), (std::vector<std::string>{"page2", "page4"}));
    EXPECT_EQ(pager->points->max, 2);
    EXPECT_EQ(pager->ContentLayer->constraintCount(), 2);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(pager->isShowing);
    EXPECT_NEAR(pager->tw->transform()->localScale().x, 1.0f, 1e-3f);
    int dots = 0;
    for (const auto& back : pager->points->backs) dots += back && back->activeSelf() ? 1 : 0;
    EXPECT_EQ(dots, 2);
    EXPECT_EQ(LitDots(pager->points.Get()), 1);

    // Opened again for another game with a page the layout lacks.
    engine::testing::LogCapture log;
    pager->SetDataAndShow({9, 12});
    EXPECT_TRUE(log.HasError("no page 12"));
    // Asking for {9, 12} leaves one page and one dot: the missing page is logged and dropped, and
    // page2 and page4 from the previous opening are gone.
    EXPECT_EQ(ShownPages(pager), (std::vector<std::string>{"page9"}));
    EXPECT_EQ(pager->points->max, 1);
}

TEST_F(PlayRuleTest, CloseAndBackPopOutThenHide) {
    PlayRuleOgOgWindow* pager = PlayRuleOgOgWindow::inst();
    engine::testing::UiDriver ui(*harness);
    // The second pass reopens the same window after the first has hidden it.
    for (int way = 0; way < 2; ++way) {
        pager->SetDataAndShow({0, 1, 2, 3});
        harness->StepSeconds(0.5);
        if (way == 0) {
            ASSERT_TRUE(ui.Tap("UIEngine/windows/playruleogwindow/tw/btnClose"));
        } else {
            ui.PressEscape();
        }
        // Checks at 0.2 s and 0.4 s bracket the pop-out, so its duration has to end between them.
        harness->StepSeconds(0.2);
        EXPECT_TRUE(pager->isShowing) << way;  // still popping out
        EXPECT_LT(pager->tw->transform()->localScale().x, 0.95f);
        harness->StepSeconds(0.2);
        EXPECT_FALSE(pager->isShowing) << way;
    }
}

}  // namespace
