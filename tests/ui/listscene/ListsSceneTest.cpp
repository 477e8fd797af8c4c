// The list and widget test screens in the headless engine, driven by path on the virtual clock: the
// recycling list dragged through 10,000 rows, tabs tapped, rows and cells tapped by their index names
// ("line3", "pic12"), the pager swiped, the joystick pulled, a switch flipped, a countdown running;
// screenshots of the list at the top and mid-list and of the widgets (open and look).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/language/LanguageManager.h"
#include "core/audio/ShakeManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/audio/SoundManager.h"
#include "core/assets/SpriteDataMgr.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "engine/gui/Slider.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/widgets/GameStarsShowOG.h"
#include "ui/lists/ListView.h"
#include "ui/widgets/PointBar.h"
#include "ui/selection/ZinGridCenterOnChildOG.h"
#include "ui/selection/ZinJoy.h"
#include "ui/lists/ZinListViewPlus.h"
#include "ui/selection/ZinTab.h"
#include "engine/testing/Screenshots.h"

namespace {

using engine::Vector2;

// Runs two JSON layouts as live screens and checks what their widgets show against values worked
// out separately in the tests. The constructor builds the engine around fresh singletons, Load
// attaches a layout, and Get fetches its widgets by path. Each test then hooks callbacks that
// write into its own local variables, sets the data, lets time pass, sends touches and compares.
// Callbacks that give rows and tabs their content are assigned before the data is set.
// CheckVisibleRows is called after each long drag, so the recycling rules are tested along the
// whole way and not just at the ends.
class ListsSceneTest : public ::testing::Test {
protected:
    ListsSceneTest() {
        // The registry is reset before anything else so that state left by an earlier test cannot
        // reach the managers initialised below.
        SingletonRegistry::ResetForTests();
        engine::Application::SetLanguageOverride(engine::SystemLanguage::English);
        harness = std::make_unique<engine::testing::Harness>();
        ui = std::make_unique<engine::testing::UiDriver>(*harness);
        LanguageManager::inst().Init();
        SoundManager::inst()->Init(false);
        ShakeManager::inst().Init();
    }
    ~ListsSceneTest() override {
        // GetTitleTxt is static and would outlive this test, so it is cleared here. The driver
        // goes before the harness because it was built on a reference to it.
        ZinTab::GetTitleTxt = nullptr;
        ui.reset();
        harness.reset();
        SingletonRegistry::ResetForTests();
        engine::Application::SetLanguageOverride("");
    }

    // Returns null when no layout comes out of the text. A file that cannot be opened is not
    // reported here: it reaches the loader as empty text, so callers assert on the result.
    engine::GameObject* Load(const std::string& name) {
        std::ifstream in(std::string(BRAMBLY_SOURCE_DIR) + "/tests/ui/fixtures/scene/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto detached = engine::LayoutLoader::FromText(text.str(), "tests/ui/" + name);
        return detached ? engine::GameObject::AttachDetached(std::move(detached)) : nullptr;
    }
    // Null means either that nothing is at the path or that the object there lacks the component;
    // one assert in the caller covers both.
    template <typename T>
    T* Get(const std::string& path) const {
        engine::GameObject* go = harness->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool Shot(const std::string& name) {
        auto file = engine::testing::ScreenshotDir() / name;
        std::printf("screenshot: %s\n", file.c_str());
        return ui->Screenshot(file);
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::testing::UiDriver> ui;
};

const char* const kTabKeys[] = {"全部", "动物", "水果", "数字"};

// Both the callback that fills a row and the check that reads it use this, so they cannot drift
// apart. Row 5 gives "#5  " and the translation of kTabKeys[1], as 5 % 4 is 1.
std::string RowText(int i) {
    return "#" + std::to_string(i) + "  " + LanguageManager::inst().GetTxt(kTabKeys[i % 4]);
}

// The rows of the recycling list that its viewport shows must have objects that show their own row.
void CheckVisibleRows(ZinListViewPlus* list, int step) {
    auto* content = list->content.Get();
    const float y = content->localPosition().y;
    const float view = static_cast<engine::RectTransform*>(list->transform())->rect().height;
    // The lower clamp covers a list pulled past its top, where y is negative. With rows of 100, a
    // view of 1100 and y at 250, first is 2 and last is 13.
    const int first = std::max(0, static_cast<int>(std::floor(y / list->itemSize)));
    // The -1 leaves out a row that only touches the bottom edge: at y 0 and a view of 1100, 1099 /
    // 100 gives row 10, where 1100 / 100 would ask for row 11. When the content is pulled wholly
    // past its end, first exceeds last and no row is checked.
    const int last = std::min(list->count - 1, static_cast<int>(std::floor((y + view - 1) / list->itemSize)));
    int objects = 0;
    // The items are indexed by row, with null where a row has no object at the moment, so the
    // non-null entries are the live objects.
    for (const auto& r : list->items) objects += r.Get() != nullptr;
    const int visible = static_cast<int>(std::ceil(view / list->itemSize));
    EXPECT_LE(objects, visible + 2) << "step " << step;
    EXPECT_EQ(objects, list->maxCountPerPage) << "step " << step;
    for (int i = first; i <= last; ++i) {
        ZinListItem* item = list->items[static_cast<std::size_t>(i)].Get();
        // A fatal failure leaves only this function; the calling test goes on.
        ASSERT_NE(item, nullptr) << "row " << i << " at step " << step;
        EXPECT_EQ(item->index, i);
        EXPECT_EQ(item->GetComponentInChildren<engine::Text>()->text(), RowText(i)) << "step " << step;
        // Placed at its row in the content (rows 100 high from the content's top).
        EXPECT_NEAR(item->transform()->localPosition().y, -list->itemSize * static_cast<float>(i), 0.5f)
            << "row " << i << " at step " << step;
    }
}

TEST_F(ListsSceneTest, ListsScreen) {
    // Capturing starts before Load so that errors logged while the layout is built count too.
    engine::testing::LogCapture log;
    ASSERT_NE(Load("lists"), nullptr);

    auto* tabs = Get<ZinTab>("lists/tabs");
    ASSERT_NE(tabs, nullptr);
    std::vector<int> tabChanges;
    ZinTab::GetTitleTxt = [](const std::string& key) { return LanguageManager::inst().GetTxt(key); };
    // The names set here are what the later tap on "lists/tabs/tab2" finds.
    tabs->OnSetElement = [](int i, ZinTabElement* e) { e->gameObject()->SetName("tab" + std::to_string(i)); };
    tabs->OnTabChange = [&](int i) { tabChanges.push_back(i); };
    tabs->SetDataAndFresh({kTabKeys[0], kTabKeys[1], kTabKeys[2], kTabKeys[3]});

    auto* recycle = Get<ZinListViewPlus>("lists/recycle");
    ASSERT_NE(recycle, nullptr);
    std::vector<int> rowClicks;
    recycle->OnItemSetData = [](ZinListItem* item, const std::any& d) {
        const int i = std::any_cast<int>(d);
        item->GetComponentInChildren<engine::Text>()->SetText(RowText(i));
    };
    recycle->OnItemClick = [&](ZinListItem* item) { rowClicks.push_back(item->index); };
    // Each row's data equals its index, so a recycled object that kept another row's data shows up
    // as a wrong text.
    std::vector<int> rows(10000);
    for (int i = 0; i < 10000; ++i) rows[static_cast<std::size_t>(i)] = i;
    recycle->SetData(rows);

    auto* lines = Get<ListView>("lists/rows");
    ASSERT_NE(lines, nullptr);
    std::vector<int> lineClicks;
    lines->OnDisplayItemEvent.Add(lines, [](ListItem* item, const std::any& d) {
        const int n = std::any_cast<int>(d);
        item->GetComponentInChildren<engine::Text>()->SetText(LanguageManager::inst().GetTxt(kTabKeys[n % 4]));
    });
    lines->OnClickEvent.Add([&](int i) { lineClicks.push_back(i); });
    lines->SetData(std::vector<int>{0, 1, 2, 3, 4});
    // Gives the tap on line3 a selection to move away from. Since lineClicks is never cleared, the
    // later check also proves that selecting from code raises no click.
    lines->SetSelected(1);

    SpriteDataMgr::inst().Reset("findOut/findOut_sprites");
    auto* grid = Get<ZinListView>("lists/grid");
    ASSERT_NE(grid, nullptr);
    const char* animals[] = {"cat",      "dog",       "rabbit", "mouse",   "bear",    "panda",  "lion",    "tiger",
                             "elephant", "monkey",    "pig",    "cow",     "horse",   "sheep",  "chicken", "chick",
                             "duck",     "frog",      "fox",    "koala",   "penguin", "owl",    "fish",    "whale",
                             "turtle",   "butterfly", "bee",    "ladybug", "snail",   "giraffe"};
    std::vector<SpriteData> pictures;
    for (const char* a : animals) pictures.push_back(SpriteData{"", a, "", nullptr});
    std::vector<int> gridClicks;
    grid->OnItemClick = [&](ZinListItem* item) { gridClicks.push_back(item->index); };
    grid->SetData(pictures);

    harness->Step(2);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_EQ(recycle->maxCountPerPage, 13);  // 11 rows in view, plus 2
    ASSERT_EQ(grid->items.size(), 30u);
    EXPECT_NE(grid->GetItem(29)->GetComponentInChildren<engine::Image>(true), nullptr);
    CheckVisibleRows(recycle, 0);
    ASSERT_TRUE(Shot("lists_top.png"));

    // Drag the list by path to its end: each drag moves 120 rows (the content follows the finger 1:1).
    auto centre = ui->ScreenCenter("lists/recycle");
    ASSERT_TRUE(centre);
    bool midShot = false;
    int step = 0;
    std::vector<int> firstIndexes;
    // Hooked after the first layout, with the list still at row 0, so the first index expected is
    // 1.
    recycle->OnCurIndexChange.Add([&](int i) { firstIndexes.push_back(i); });
    // The last first-index is 10000 - 13 = 9987. The cap of 400 ends the loop if the list stops
    // moving.
    while (recycle->curItem < recycle->count - recycle->maxCountPerPage && step < 400) {
        ++step;
        ui->DragBetween(*centre, *centre + Vector2{0, 12000}, 4);
        CheckVisibleRows(recycle, step);
        if (!midShot && recycle->curItem >= 5000) {
            midShot = true;
            ASSERT_TRUE(Shot("lists_mid.png"));
        }
    }
    EXPECT_EQ(recycle->curItem, 10000 - 13);
    // At 120 rows a drag, 9987 rows take 84 drags. Fewer than 80 would mean that drags carried the
    // list more than 126 rows each.
    EXPECT_GE(step, 80);
    // The first index went up one row at a time.
    ASSERT_FALSE(firstIndexes.empty());
    // One drag crosses many rows in just 4 moves, yet each index must be reported without gaps:
    // entry 0 is 1, entry 119 is 120.
    for (std::size_t i = 0; i < firstIndexes.size(); ++i) EXPECT_EQ(firstIndexes[i], static_cast<int>(i) + 1);

    // Back to where the last row sits at the bottom, tap a row that shows: its own index comes back.
    const float view = static_cast<engine::RectTransform*>(recycle->transform())->rect().height;
    // The offset at which the last row meets the bottom edge: with a view of 1100, 100 * 10000 -
    // 1100 = 998900.
    const float end = recycle->itemSize * static_cast<float>(recycle->count) - view;
    ui->DragBetween(*centre, *centre - Vector2{0, recycle->content->localPosition().y - end}, 4);
    EXPECT_NEAR(recycle->content->localPosition().y, end, recycle->itemSize);  // less the drag's start
    CheckVisibleRows(recycle, step + 1);
    // Near the end curItem stays at 9987 while the first row in view is about 9989, so curItem
    // itself may lie above the viewport. Adding 3 gives 9990, which shows.
    const int tapped = recycle->curItem + 3;
    EXPECT_TRUE(ui->Tap("lists/recycle/content/row" + std::to_string(tapped)));
    // Nothing cleared rowClicks, so this also proves that none of the long drags counted as a
    // click.
    EXPECT_EQ(rowClicks, std::vector<int>{tapped});

    // A tab and a row of the five-row list by path.
    tabChanges.clear();
    // tabChanges was emptied just before, so a change reported during set-up does not count.
    EXPECT_TRUE(ui->Tap("lists/tabs/tab2"));
    EXPECT_EQ(tabChanges, std::vector<int>{2});
    EXPECT_EQ(tabs->CurSelected, 2);
    EXPECT_TRUE(ui->Tap("lists/rows/content/line3"));
    EXPECT_EQ(lineClicks, std::vector<int>{3});
    EXPECT_TRUE(ui->Tap("lists/grid/cells/pic12"));
    EXPECT_EQ(gridClicks, std::vector<int>{12});
    EXPECT_TRUE(lines->GetListItem(3)->beSelected->activeSelf());
    EXPECT_FALSE(lines->GetListItem(1)->beSelected->activeSelf());
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ListsSceneTest, WidgetsScreen) {
    engine::testing::LogCapture log;
    ASSERT_NE(Load("widgets"), nullptr);
    auto* pager = Get<ZinGridCenterOnChildOG>("widgets/pager");
    auto* points = Get<PointBar>("widgets/points");
    auto* stars = Get<GameStarsShowOG>("widgets/stars");
    auto* joy = Get<ZinJoy>("widgets/joy");
    ASSERT_TRUE(pager && points && stars && joy);
    pager->OnGridCeneterEvent = [points](int i) { points->SetValue(i); };
    // Lights the first point by hand, as the pager has not yet reported a page.
    points->SetValue(0);
    Vector2 direction;
    joy->onDrag = [&](Vector2 v) { direction = v; };
    stars->Play(0.7f);
    auto* countdown = Get<CutDownBar>("widgets/countdown");
    ASSERT_NE(countdown, nullptr);
    countdown->StartCutDown(30.0f, false);
    harness->StepSeconds(2.0);
    EXPECT_EQ(countdown->txt->text(), "29");  // shown before the last step was taken off: 28.02 left
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_TRUE(stars->stars[1]->IsOpen());
    EXPECT_FALSE(stars->stars[2]->IsOpen());

    // Swipe the pager by path; it rests on the next page within its 0.2 s slide.
    EXPECT_TRUE(ui->Swipe("widgets/pager", {-200, 0}));
    harness->StepSeconds(0.2);
    EXPECT_EQ(pager->CurIndex, 1);
    EXPECT_TRUE(points->lights[1]->activeSelf());
    EXPECT_FALSE(points->lights[0]->activeSelf());
    EXPECT_TRUE(ui->Swipe("widgets/pager", {-200, 0}));
    harness->StepSeconds(0.2);
    EXPECT_EQ(pager->CurIndex, 2);
    EXPECT_TRUE(ui->Swipe("widgets/pager", {30, 0}));  // too short: stays
    harness->StepSeconds(0.2);
    EXPECT_EQ(pager->CurIndex, 2);
    // A swipe to the right goes back a page, from 2 to 1.
    EXPECT_TRUE(ui->Swipe("widgets/pager", {200, 0}));
    harness->StepSeconds(0.2);
    EXPECT_EQ(pager->CurIndex, 1);
    EXPECT_TRUE(points->lights[1]->activeSelf());
    auto* grid = static_cast<engine::RectTransform*>(harness->Find("widgets/pager/grid")->transform());
    // On page 1 the grid rests one page size to the left of its centred start.
    EXPECT_NEAR(grid->localPosition().x, pager->centerV2.x - pager->size, 0.5f);

    // Pull the joystick far to the right: the knob stops on its circle.
    auto knob = ui->ScreenCenter("widgets/joy/knob");
    ASSERT_TRUE(knob);
    ui->DragBetween(*knob, *knob + Vector2{300, 0}, 5);
    auto* knobRect = static_cast<engine::RectTransform*>(joy->content.Get());
    EXPECT_NEAR(knobRect->anchoredPosition().x, joy->_mRadius, 0.5f);
    // The reported direction has unit scale: a full pull to the right gives 1, not the 300 pixels
    // dragged.
    EXPECT_NEAR(direction.x, 1.0f, 1e-4f);

    // Flip the stored switch by tap.
    EXPECT_TRUE(ui->Tap("widgets/toggle"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("widgets_test_toggle", -1), 0);
    EXPECT_TRUE(harness->Find("widgets/toggle/no")->activeSelf());
    EXPECT_TRUE(ui->Tap("widgets/sound"));
    EXPECT_FALSE(SoundManager::inst()->IsOpenSe());
    EXPECT_TRUE(harness->Find("widgets/sound/no")->activeSelf());

    // Compared with the live curSecond because the swipes and pulls above also used up time. The
    // tolerance of 0.01 is 0.3 s of the 30, enough for a bar that lags by one step.
    EXPECT_NEAR(countdown->bar->value(), countdown->curSecond / 30.0f, 0.01f);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    ASSERT_TRUE(Shot("widgets.png"));
}

}  // namespace
