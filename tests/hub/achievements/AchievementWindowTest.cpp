// The achievements window on its packaged layout over test task rows: which step of each kind is listed and
// in what order, the bar and texts of a step, collecting a due reward by a tap (sound, reward, analytics, the
// next step in its place), taps on steps not due, the entry tweens, and closing, which destroys the window
// and drops its listeners. Screenshot with a reward waiting.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/audio/SoundManager.h"
#include "core/economy/MoneyManager.h"
#include "core/events/EventDispatcher.h"
#include "core/tasks/TaskManager.h"
#include "engine/audio/EffectChannels.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Screenshots.h"
#include "hub/achievements/AchievementListItem.h"
#include "hub/achievements/AchievementWindow.h"
#include "tests/hub/HubFixture.h"
#include "ui/lists/ZinListViewPlus.h"
#include "ui/tween/ZinTweenBase.h"

namespace {

// Parent path of the rows; "item0" is the topmost, and Item and TapItem append the number.
constexpr const char* kList = "UIEngine/windows/achievementwindow/bg (1)/listTask/content/";

// Type 1 in three steps; type 2 with two steps of one target (205 comes first in the table); type 3 with
// its first step kept out of the window; type 4 in one step.
constexpr const char* kTasks = R"({"list": [
    {"id": 101, "type": 1, "value": 1, "rewardId": 20001, "rewardCount": 5, "value2": 1},
    {"id": 102, "type": 1, "value": 5, "rewardId": 20001, "rewardCount": 10, "value2": 1},
    {"id": 103, "type": 1, "value": 10, "rewardId": 20002, "rewardCount": 3, "value2": 1},
    {"id": 205, "type": 2, "value": 3, "rewardId": 20001, "rewardCount": 7, "value2": 1},
    {"id": 201, "type": 2, "value": 3, "rewardId": 20001, "rewardCount": 8, "value2": 1},
    {"id": 301, "type": 3, "value": 1, "rewardId": 20001, "rewardCount": 2, "value2": 0},
    {"id": 302, "type": 3, "value": 2, "rewardId": 20001, "rewardCount": 4, "value2": 1},
    {"id": 401, "type": 4, "value": 2, "rewardId": 20002, "rewardCount": 1, "value2": 1}
]})";

// Gives each test the small task table and a started UI, with helpers that either go through the
// window (Open, Item, TapItem) or talk to the managers directly (Report, Collect).
class AchievementWindowTest : public HubFixture {
protected:
    // The table is swapped before StartCatalogue. A test that swaps it later must call
    // TaskManager::ReloadFromTable itself, as the long list test does.
    AchievementWindowTest() {
        StartUi();
        TaskList::inst().list = TaskList::FromText(kTasks).list;
        StartCatalogue();
        Step();
    }
    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& t : AchievementWindow::ListedTasks()) ids.push_back(t->id);
        return ids;
    }
    // Progress belongs to the type, not to one step: 12 for type 1 meets the targets 1, 5 and 10
    // at once.
    static void Report(int type, int value) { TaskManager::inst().NotifyCheckCanComplete(type, value); }
    // Collects without the window, so it works whether or not one is open.
    static void Collect(int id) { TaskManager::inst().GetTaskAward(TaskManager::inst().GetTask(id)); }
    // Steps 0.6 s after showing, by which time entry tweens have already begun; a test about their
    // start has to show the window itself.
    AchievementWindow* Open(std::function<void()> onClose = {}) {
        AchievementWindow* w = AchievementWindow::inst();
        w->ShowByCloseEvent(std::move(onClose));
        harness->StepSeconds(0.6);
        return w;
    }
    // Null when the row does not exist, so assert on it before reading its fields.
    AchievementListItem* Item(int i) {
        engine::GameObject* go = harness->Find(std::string(kList) + "item" + std::to_string(i));
        return go ? go->GetComponent<AchievementListItem>() : nullptr;
    }
    // True says that the tap found its target, not that a reward was collected: tapping a row that
    // is not due also returns true.
    bool TapItem(int i) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(std::string(kList) + "item" + std::to_string(i));
    }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    // Looks through all effect channels, as the clip may be on whichever was free; a silent
    // channel yields null and is passed over.
    static bool Playing(std::string_view clip) {
        for (int c = 0; c < engine::EffectChannels::channelCount(); ++c)
            if (auto playing = engine::EffectChannels::clipOn(c); playing && playing->path() == clip) return true;
        return false;
    }
    // Holds the list in a local so that begin and end belong to the same container.
    static int Count(const std::string& event) {
        const auto sent = Analytics();
        return static_cast<int>(std::count(sent.begin(), sent.end(), event));
    }
};

TEST_F(AchievementWindowTest, EachKindListsItsNextStepDueOnesFirstThenById) {
    // 301 is kept out of the window; 205 wins the tie of type 2 as the first met.
    EXPECT_EQ(Listed(), (std::vector<int>{101, 205, 302, 401}));
    // Type 4 reaches the target 2 of step 401, which jumps ahead of the lower ids that are not
    // due.
    Report(4, 2);
    EXPECT_EQ(Listed(), (std::vector<int>{401, 101, 205, 302}));
    // Now 205 and 401 are both due, and among due steps the lower id leads.
    Report(2, 3);
    EXPECT_EQ(Listed(), (std::vector<int>{205, 401, 101, 302}));
    // A kind whose steps are all collected is gone; a collected step gives way to the next.
    Collect(401);
    // Type 2 moves on to 201. Its target is also 3 and the progress is still 3, so it is due at
    // once and stays in front.
    Collect(205);
    EXPECT_EQ(Listed(), (std::vector<int>{201, 101, 302}));
    // Progress 12 also covers the target 5 of step 102, so after 101 is collected both 102 and 201
    // are due and go by id.
    Report(1, 12);
    Collect(101);
    EXPECT_EQ(Listed(), (std::vector<int>{102, 201, 302}));
}

TEST_F(AchievementWindowTest, AStepShowsItsProgressRewardAndTitle) {
    // Progress beyond the target stops at a full bar, and a target of zero or less counts as full,
    // which also rules out dividing by zero.
    struct Bar {
        int progress, target;
        float fill;
    } bars[] = {{0, 10, 0.0f}, {5, 10, 0.5f}, {10, 10, 1.0f}, {12, 10, 1.0f}, {0, 0, 1.0f}, {3, -2, 1.0f}};
    for (const auto& b : bars)
        EXPECT_FLOAT_EQ(AchievementListItem::BarValue(b.progress, b.target), b.fill) << b.progress << "/" << b.target;

    Report(1, 12);
    Open();
    AchievementListItem* first = Item(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->task->id, 101);
    // The text shows the raw progress even past the target, while the bar stops at 1.
    EXPECT_EQ(first->txtProgress->text(), "12/1");
    EXPECT_FLOAT_EQ(first->slider->value(), 1.0f);
    EXPECT_EQ(first->txtCount->text(), "x5");
    EXPECT_EQ(first->txtTitle->text(), "Win 1 times in Memory Cards");
    for (const auto& go : first->btnGetGoList) EXPECT_TRUE(go->activeSelf());

    // Row 1 is step 205, with no progress reported for its type, so its collect markers stay
    // hidden.
    AchievementListItem* sudoku = Item(1);
    ASSERT_TRUE(sudoku);
    EXPECT_EQ(sudoku->txtProgress->text(), "0/3");
    EXPECT_FLOAT_EQ(sudoku->slider->value(), 0.0f);
    EXPECT_EQ(sudoku->txtTitle->text(), "Win 3 times in Picture Sudoku");
    for (const auto& go : sudoku->btnGetGoList) EXPECT_FALSE(go->activeSelf());
    ASSERT_TRUE(sudoku->icon->sprite());
    EXPECT_EQ(sudoku->icon->sprite()->path(), "Item/20001");
}

TEST_F(AchievementWindowTest, TappingADueStepCollectsItAndTheNextStepTakesItsPlace) {
    Report(1, 12);
    Open();
    ASSERT_EQ(Item(0)->task->id, 101);
    EXPECT_EQ(engine::testing::UiDriver(*harness).Tap(std::string(kList) + "item1"), true);  // not due
    Step();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Count(std::string(AchievementWindow::GetRewardEvent)), 0);

    harness->StepSeconds(0.3);
    ASSERT_TRUE(TapItem(0));
    // Sound, diamonds, event and money text are checked without a further step, so they must be
    // done by the time the tap returns. The row is read again only after a Step.
    EXPECT_TRUE(Playing("se/getDiamond"));
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Count(std::string(AchievementWindow::GetRewardEvent)), 1);
    EXPECT_EQ(AchievementWindow::inst()->txtMoney->text(), "5");
    Step();
    ASSERT_TRUE(Item(0));
    EXPECT_EQ(Item(0)->task->id, 102);  // due as well (12 >= 5), so still first
    EXPECT_EQ(Item(0)->txtProgress->text(), "12/5");
}

TEST_F(AchievementWindowTest, TheFirstItemsSlideInOneTenthOfASecondApart) {
    Report(4, 2);
    AchievementWindow* w = AchievementWindow::inst();
    // Shown without Open, whose 0.6 s would run past the start of the tweens.
    w->ShowByCloseEvent({});
    Step();
    // Four kinds have a step to list, so the delays checked below are 0, 0.1, 0.2 and 0.3 s.
    const int shown = std::min(w->listTask->maxCountPerPage, static_cast<int>(w->listTask->items.size()));
    ASSERT_EQ(shown, 4);
    for (int i = 0; i < shown; ++i) {
        ASSERT_TRUE(Item(i));
        EXPECT_FLOAT_EQ(Item(i)->tween->delay, 0.1f * static_cast<float>(i)) << i;
        EXPECT_TRUE(Item(i)->tween->isPlaying()) << i;
    }
    // The last row starts at 0.3 s, so its slide has to finish within the remaining 0.7 s.
    harness->StepSeconds(1.0);
    for (int i = 0; i < shown; ++i) EXPECT_FALSE(Item(i)->tween->isPlaying()) << i;
    EXPECT_FLOAT_EQ(Item(3)->tween->transform()->localPosition().x, 0.0f);
    engine::testing::UiDriver ui(*harness);
    const auto file = engine::testing::ScreenshotDir() / "hub_achievements.png";
    ASSERT_TRUE(ui.Screenshot(file));
    std::printf("screenshot: %s\n", file.c_str());
}

// More kinds than the window holds: it opens on the first step, at the top, and does not drift.
TEST_F(AchievementWindowTest, AListLongerThanTheWindowOpensOnItsFirstStep) {
    // Twelve kinds with one step each, ids 101 to 1201. The comma goes before each row but the
    // first, which keeps the JSON valid.
    std::string rows = R"({"list": [)";
    for (int type = 1; type <= 12; ++type)
        rows += (type > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(type * 100 + 1) + R"(, "type": )" +
                std::to_string(type) + R"(, "value": 1, "rewardId": 20001, "rewardCount": 1, "value2": 1})";
    TaskList::inst().list = TaskList::FromText(rows + "]}").list;
    // The manager still holds steps from the fixture's table until it is told to reload.
    TaskManager::inst().ReloadFromTable();
    AchievementWindow* w = Open();
    // Extra time after opening, so that a list that slowly scrolls away would be caught.
    harness->StepSeconds(1.0);
    // Guards the premise: if all rows fitted on one page, the checks below would prove nothing.
    ASSERT_GT(w->listTask->count, w->listTask->maxCountPerPage);
    EXPECT_EQ(w->listTask->curItem, 0);
    ASSERT_TRUE(Item(0));
    auto* view = dynamic_cast<engine::RectTransform*>(w->listTask->transform());
    engine::Vector3 list[4], first[4];
    view->GetWorldCorners(list);
    dynamic_cast<engine::RectTransform*>(Item(0)->transform())->GetWorldCorners(first);
    // The row's top edge must lie above the bottom of the view and no more than half a unit over
    // its top.
    EXPECT_GT(first[1].y, list[0].y);
    EXPECT_LE(first[1].y, list[1].y + 0.5f);
    EXPECT_TRUE(TapItem(0));
}

TEST_F(AchievementWindowTest, ClosingRunsTheCloseActionDestroysTheWindowAndDropsItsListeners) {
    // Baselines taken before the first opening, so listeners that belong to other parts do not
    // disturb the counts.
    const auto awardListeners = EventDispatcher::inst().ListenerCount(TaskManager::NotifyTaskGetAward);
    const auto moneyListeners = MoneyManager::inst().OnMoneyChange.count();
    // The second pass opens a window again after the first was destroyed, so it also covers
    // reopening.
    for (bool byBack : {false, true}) {
        int closed = 0;
        AchievementWindow* w = Open([&] { ++closed; });
        // The Ref turns false once the window is destroyed, whereas the raw pointer would dangle
        // and must not be used after the close.
        engine::Ref<AchievementWindow> shown(w);
        EXPECT_EQ(EventDispatcher::inst().ListenerCount(TaskManager::NotifyTaskGetAward), awardListeners + 1);
        engine::testing::UiDriver ui(*harness);
        if (byBack) {
            ui.PressEscape();
        } else {
            ASSERT_TRUE(ui.Tap("UIEngine/windows/achievementwindow/topMenu/top/btns/btnClose"));
        }
        harness->StepSeconds(0.8);
        EXPECT_EQ(closed, 1) << byBack;
        EXPECT_FALSE(shown) << byBack;
        EXPECT_EQ(EventDispatcher::inst().ListenerCount(TaskManager::NotifyTaskGetAward), awardListeners);
        EXPECT_EQ(MoneyManager::inst().OnMoneyChange.count(), moneyListeners);
    }
    // A reward collected elsewhere after the close reaches no dead window.
    Report(4, 2);
    // The reward is still granted by the manager, but the event count stays 0 because nothing is
    // left listening that would send it.
    Collect(401);
    EXPECT_EQ(Count(std::string(AchievementWindow::GetRewardEvent)), 0);
}

}  // namespace
