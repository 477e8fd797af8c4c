// The game driver with a test game window over the real result window and quit question: level steps, the
// remaining-time ratio, the result window's 2 s guard, the quit question's answers, the task count, and that
// only the driver of the showing window acts.

#include <gtest/gtest.h>

#include <set>

#include "core/data/UtilsTableData.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/tasks/TaskManager.h"
#include "core/utils/UtilsTime.h"
#include "engine/base/Random.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "hub/driver/OtherGameGroupMgr.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/TestGameWindow.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {

using Type = OtherGameType;

class OtherGameDriverTest : public HubFixture {
protected:
    OtherGameDriverTest() {
        StartUi();
        StartCatalogue();
        ServeFixture("testgamewindow", "testgamewindow");
        // These are static and outlive a single test, so both are set again before any window is
        // opened.
        TestGameWindow::type = Type::Memory;
        TestGameWindow::banner = true;
    }
    // One test switches the type to DollCatcher; restoring it here keeps that from reaching other
    // users of the window.
    ~OtherGameDriverTest() override { TestGameWindow::type = Type::Memory; }

    // Goes through the driver rather than showing the window directly, so the level is set and the
    // countdown runs as in play. The wait lets the slide finish, because the tests tap buttons
    // right after.
    TestGameWindow* Open(int level = 0) {
        TestGameWindow* game = TestGameWindow::inst();
        game->driver.DoShow(level);
        harness->StepSeconds(0.4);  // the slide
        return game;
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    static constexpr const char* kResume = "UIEngine/windows/commonpasswindow/content/btns/btns/btnResume";
    static constexpr const char* kPassClose = "UIEngine/windows/commonpasswindow/content/btns/btns/btnClose";

    SlotRecorder slots;
    BusRecorder bus;
};

TEST_F(OtherGameDriverTest, WinsStepTheLevelByTheRule) {
    struct Case {
        int upTimes, maxLvl, fixed;
        std::vector<int> levels;  // DoShow(0), then after wins 1 to 8
    };
    // With 2 wins per step and a top level of 3, wins 2, 4 and 6 raise the level and later wins
    // stay at 3. A fixed level of 1 overrides even the level passed to DoShow. -1 steps on every
    // win, just as 1 does, and 0 never steps.
    const Case cases[] = {
        {2, 3, -1, {0, 0, 1, 1, 2, 2, 3, 3, 3}},     {2, 3, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {-1, 3, -1, {0, 1, 2, 3, 3, 3, 3, 3, 3}},    {0, 3, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 99999, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    TestGameWindow* game = Open();
    for (const Case& c : cases) {
        // The window appends each level it is given: one entry from DoShow and one per win, nine
        // in all. The same driver serves every case, so DoShow has to start the level afresh.
        game->levels.clear();
        game->driver.LvlUpTimes = c.upTimes;
        game->driver.MaxLvl = c.maxLvl;
        game->driver.fixedLvl = c.fixed;
        game->driver.DoShow(0);
        for (int win = 0; win < 8; ++win) game->driver.UpLvl();
        EXPECT_EQ(game->levels, c.levels) << c.upTimes << " " << c.maxLvl << " " << c.fixed;
    }
}

TEST_F(OtherGameDriverTest, TheRatioIsTheShareOfTimeLeft) {
    TestGameWindow* game = Open();
    CutDownBar* bar = game->bar.Get();
    ASSERT_TRUE(bar);
    struct Case {
        float total, left, ratio;
    };
    // A total of 0 must give 0 instead of dividing by it, even with 5 seconds left over.
    for (Case c : {Case{45, 30, 30.0f / 45.0f}, Case{45, 45, 1.0f}, Case{0, 0, 0.0f}, Case{0, 5, 0.0f}}) {
        // The bar's fields are set directly and no time is stepped, so the countdown cannot shift
        // the values before the ratio is read.
        bar->second = c.total;
        bar->curSecond = c.left;
        EXPECT_NEAR(game->driver.RemainingRatio(), c.ratio, 1e-6f) << c.total << " " << c.left;
    }
    // Without a bar there is no time to share out, and the ratio is 0 rather than a failure.
    game->driver.slider = nullptr;
    EXPECT_EQ(game->driver.RemainingRatio(), 0.0f);
}

TEST_F(OtherGameDriverTest, AWinCountsTheTaskAndShowsStarsForTheTimeLeft) {
    TestGameWindow* game = Open();
    // The count is compared with its value before the win, so the test does not depend on what was
    // stored earlier.
    const int before = TaskManager::inst().GetTypeValue(TaskManager::MemoryGame);
    harness->StepSeconds(15.0);  // 30 of 45 s left
    // Drops the calls made while opening, leaving only those the win causes.
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/testgamewindow/content/btnWin"));
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::MemoryGame), before + 1);
    harness->StepSeconds(0.15);
    CommonPassWindow* pass = CommonPassWindow::inst();
    ASSERT_TRUE(pass->isShowing);
    EXPECT_TRUE(game->bar->isCountStopped());
    // 30 of 45 seconds is about 0.667. The tolerance of 0.02 is 0.9 s of play, which covers the
    // 0.4 s that Open already used up.
    EXPECT_NEAR(pass->gameStarShow->value, 30.0f / 45.0f, 0.02f);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowIntersAds", "HideBanner"}));
    // The stars open over time, so they are read after a wait. A share of two thirds opens two of
    // the three.
    harness->StepSeconds(3.0);
    auto& stars = pass->gameStarShow->stars;
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_TRUE(stars[0]->IsOpen());
    EXPECT_TRUE(stars[1]->IsOpen());
    EXPECT_FALSE(stars[2]->IsOpen());
    // The task count is saved with it.
    EXPECT_EQ(UtilsTableData::GetIntIntDatasFromCache(TaskManager::CacheMaxValueName).get(TaskManager::MemoryGame, 0),
              before + 1);
}

TEST_F(OtherGameDriverTest, TheResultWindowAnswersOnlyAfterTwoSeconds) {
    TestGameWindow* game = Open();
    bus.Listen(CommonPassWindow::CONTINUE_EVENT);
    bus.Listen(CommonPassWindow::QUIT_EVENT);
    for (const char* button : {kResume, kPassClose}) {
        game->driver.ShowWinUI();
        CommonPassWindow* pass = CommonPassWindow::inst();
        const std::int64_t now = UtilsTime::GetMonotonicMilSecond();
        // Moving showTime back tests the limit without waiting: 1990 ms is still guarded and 2010
        // ms is not.
        pass->showTime = now - 1990;
        EXPECT_FALSE(pass->canClose());
        pass->showTime = now - 2010;
        EXPECT_TRUE(pass->canClose());
        // Starts the guard again from this moment. The first tap comes after 1.9 s and must do
        // nothing; the next, at 2.1 s, closes the window.
        pass->showTime = now;
        harness->StepSeconds(1.9);
        // The recorder is not emptied between the two buttons, so the early tap is checked against
        // the current size and not against zero.
        const std::size_t raised = bus.events.size();
        Tap(button);
        EXPECT_TRUE(pass->isShowing) << button;
        EXPECT_EQ(bus.events.size(), raised);
        harness->StepSeconds(0.2);
        Tap(button);
        EXPECT_FALSE(pass->isShowing) << button;
        harness->StepSeconds(0.5);
    }
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"PASS_WINDOW_CONTINUE", "PASS_WINDOW_QUIT"}));
    // Continue replayed level 0 (the first of two wins per step); quit slid the game out.
    EXPECT_EQ(game->levels, (std::vector<int>{0, 0}));
    EXPECT_FALSE(game->isShowing);
}

TEST_F(OtherGameDriverTest, TheBackKeyOnTheResultWindowQuitsAfterTheGuard) {
    TestGameWindow* game = Open();
    game->driver.ShowWinUI();
    engine::testing::UiDriver ui(*harness);
    harness->StepSeconds(1.0);
    // The first press comes after 1.0 s, inside the guard, and the second after 2.2 s. The back
    // key takes the quit path, which is why the game window is gone at the end.
    ui.PressEscape();
    EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
    harness->StepSeconds(1.2);
    ui.PressEscape();
    EXPECT_FALSE(CommonPassWindow::inst()->isShowing);
    harness->StepSeconds(0.5);
    EXPECT_FALSE(game->isShowing);
}

TEST_F(OtherGameDriverTest, TheQuitQuestionResumesOnlyWithTheGamesPayload) {
    TestGameWindow* game = Open();
    int continued = 0;
    game->driver.OnContinue = [&] { ++continued; };
    harness->StepSeconds(1.0);
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/testgamewindow/content/btnClose"));
    ExitGameWindow* exit = ExitGameWindow::inst();
    ASSERT_TRUE(exit->isShowing);
    EXPECT_TRUE(game->bar->isCountStopped());
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"HideBanner", "LoadNative"}));
    ASSERT_NE(exit->shownPicture(), -1);
    int shown = 0;
    // Adds up the active flags of all pictures, so the sum is 1 only when a single picture shows.
    for (int i = 0; i < exit->imgs->childCount(); ++i) shown += exit->imgs->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
    const float left = game->bar->curSecond;
    harness->StepSeconds(1.0);
    // Exact equality holds because a stopped count must not touch the value at all.
    EXPECT_EQ(game->bar->curSecond, left);

    // Another caller's payload (the English games pass their own) resumes nothing here.
    for (std::any payload : {std::any{}, std::any{5}, std::any{std::string("3")}}) {
        EventBroader::inst().BroadEvent(ExitGameWindow::ContinueEvent, payload);
        EXPECT_TRUE(game->bar->isCountStopped());
    }
    EXPECT_EQ(continued, 0);
    // The question's own button sends the payload the driver accepts: the countdown runs again,
    // OnContinue fires once and the banner returns.
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnResume"));
    EXPECT_FALSE(exit->isShowing);
    EXPECT_FALSE(game->bar->isCountStopped());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
}

TEST_F(OtherGameDriverTest, LeavingSlidesTheGameOutAndAsksForTheBannerUnlessTheHubSaysNo) {
    struct Case {
        int canShow;  // -1 unset
        bool banner;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}}) {
        TestGameWindow* game = Open();
        // With -1 the hook stays empty, and an empty hook counts as permission to show the banner.
        // The lambda copies c, so it does not refer to the loop variable.
        if (c.canShow >= 0) OtherGameDriver::CanShowBanner = [c] { return c.canShow == 1; };
        game->driver.Close(3);
        // Close has already made its own slot calls for the question; they are dropped so that
        // only those of leaving remain.
        slots.Take();
        engine::testing::UiDriver ui(*harness);
        harness->StepSeconds(0.3);
        ui.PressEscape();  // the back key leaves like the leave button
        EXPECT_FALSE(ExitGameWindow::inst()->isShowing);
        // The ad is asked for whatever the hub answers; only the banner depends on the hook.
        std::vector<std::string> expected = {"ShowIntersAds"};
        if (c.banner) expected.push_back("ShowBanner");
        EXPECT_EQ(slots.Take(), expected) << c.canShow;
        harness->StepSeconds(0.4);
        EXPECT_FALSE(game->isShowing);
        // The hook is static, so it is cleared here before another round or test can see it.
        OtherGameDriver::CanShowBanner = {};
    }
}

TEST_F(OtherGameDriverTest, OnlyTheDriverOfTheShowingWindowActs) {
    TestGameWindow* game = Open();
    // A second driver on the same event bus, whose window is inactive. It hears every event the
    // first one hears and must ignore them all.
    OtherGameDriver hidden;
    auto* other = engine::GameObject::Create("otherWindow")->AddComponent<Window>();
    other->gameObject()->SetActive(false);
    std::vector<int> hiddenLevels;
    hidden.Init(other, nullptr, Type::Cube, true);
    hidden.OnSetLvl = [&](int l) { hiddenLevels.push_back(l); };
    slots.Take();
    // Hides the fixture's recorder of the same name; the events below are raised on the real bus.
    auto& bus = EventBroader::inst();
    bus.BroadEvent(CommonPassWindow::CONTINUE_EVENT);
    bus.BroadEvent(ExitGameWindow::ContinueEvent, 3);
    // Quit comes last because it makes the showing game leave, after which that driver would no
    // longer be the one to act on continue.
    bus.BroadEvent(CommonPassWindow::QUIT_EVENT);
    EXPECT_TRUE(hiddenLevels.empty());
    EXPECT_EQ(game->levels, (std::vector<int>{0, 0}));
    hidden.Close(3);
    harness->StepSeconds(0.4);
    EXPECT_FALSE(ExitGameWindow::inst()->isShowing);

    // Destroyed, a driver no longer listens.
    const auto listeners = bus.ListenerCount(CommonPassWindow::CONTINUE_EVENT);
    hidden.DoDestroy();
    EXPECT_EQ(bus.ListenerCount(CommonPassWindow::CONTINUE_EVENT), listeners - 1);
    EXPECT_EQ(bus.ListenerCount(ExitGameWindow::CloseEvent), 1u);
}

TEST_F(OtherGameDriverTest, EachLevelStartIsReportedAndAGameWithoutARowCountsNoTask) {
    TestGameWindow::type = Type::DollCatcher;  // taskId 0
    TestGameWindow* game = Open(2);
    EXPECT_EQ(game->levels, (std::vector<int>{2}));
    // A win starts a level again, so together with the opening there are two starts and two
    // reports.
    game->driver.UpLvl();
    const auto sent = Analytics();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("OtherGame_DollCatcher")), 2);
    game->driver.gameType = Type::NONE;
    // The saved records are copied before the call; a task counted under a new key would make the
    // later map one larger.
    const auto records = UtilsTableData::GetIntIntDatasFromCache(TaskManager::CacheMaxValueName);
    game->driver.ComplecteTask();
    EXPECT_EQ(UtilsTableData::GetIntIntDatasFromCache(TaskManager::CacheMaxValueName).size(), records.size());
}

}  // namespace

namespace {

class OtherGameGroupMgrTest : public HubFixture {
protected:
    // The packaged picture groups, read as the file says.
    static nlohmann::json Packaged() {
        // Reads the file itself instead of going through the manager, so the expected order does
        // not come from the code under test.
        std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/match/spriteGroup_data.json");
        return nlohmann::json::parse(in);
    }
};

TEST_F(OtherGameGroupMgrTest, TheFirstDealIsInFileOrderAndEachLaterOneShuffled) {
    // A fixed seed makes the random picks and shuffles below the same on every run.
    engine::Random::InitState(7);
    const nlohmann::json packaged = Packaged();
    std::vector<std::string> keys;
    for (const auto& g : packaged["groups"]) keys.push_back(g["key"].get<std::string>());
    ASSERT_GE(keys.size(), 2u);
    auto& groups = OtherGameGroupMgr::inst();
    groups.OnShow();
    EXPECT_EQ(groups.groups, keys);
    // Gathers the picks of 80 draws. Equality with the key set then means that every group came up
    // at least once and nothing else did.
    std::set<std::string> picked;
    for (int i = 0; i < 80; ++i) {
        groups.ResetGroup();
        picked.insert(groups.cur_group);
    }
    EXPECT_EQ(picked, std::set<std::string>(keys.begin(), keys.end()));

    // Set by hand because ResetGroup picks at random. The 80 picks have not used up the deal in
    // file order, which the next call still returns.
    groups.cur_group = keys[0];
    const auto file = packaged["groups"][0]["spNames"].get<std::vector<std::string>>();
    EXPECT_EQ(groups.ResetCopy(), file);
    // The permutation check shows that shuffling neither loses nor repeats a name. A shuffle could
    // by chance land on the file order, so the inequality relies on the seed.
    std::vector<std::string> second = groups.ResetCopy();
    EXPECT_NE(second, file);
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), file.begin(), file.end()));
    // Opening again starts from the file order.
    groups.OnShow();
    EXPECT_EQ(groups.ResetCopy(), file);
}

TEST_F(OtherGameGroupMgrTest, ThePooledManagerIsHeldOnceAndGivenBack) {
    auto& groups = OtherGameGroupMgr::inst();
    auto& pool = ObjectPoolManager::inst();
    groups.OnShow();
    // The second call must keep the manager already held; taking another would raise the used
    // count to 2, and only one would be given back.
    groups.OnShow();
    EXPECT_EQ(pool.usedCount("SpriteGroupMgr"), 1u);
    groups.OnDestroy();
    EXPECT_FALSE(groups.spGroupMgr);
    EXPECT_EQ(pool.usedCount("SpriteGroupMgr"), 0u);
    EXPECT_EQ(pool.idleCount("SpriteGroupMgr"), 1u);
    engine::testing::LogCapture log;
    // With the manager given back there is nothing to deal from, so the result is an empty list
    // and a logged error.
    EXPECT_TRUE(groups.ResetCopy().empty());
    EXPECT_TRUE(log.HasError("ResetCopy before OnShow"));
}

}  // namespace
