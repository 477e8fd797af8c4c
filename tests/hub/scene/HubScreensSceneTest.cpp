// The hub's screens in the running app, headless: the real entry started as main() starts it on a
// 1920 x 1080 screen (its "OtherGameEntry::Init" step included), the hub window opened, a group's games
// unlocked by diamonds and by video, a difficulty bought and played through wins, the result window, the
// quit question, the settings' language and a collected achievement. The games' slots open the test game.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/economy/MoneyManager.h"
#include "core/entry/StartupSteps.h"
#include "core/language/LanguageManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/achievements/AchievementWindow.h"
#include "hub/lists/CommonGameGroupListItem.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/lists/CommonLvlListItem.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/settings/SettingWindow.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"
#include "tests/hub/StartSlots.h"
#include "tests/hub/TestGameWindow.h"
#include "ui/lists/ZinListView.h"
#include "ui/selection/ZinPopList.h"
#include "ui/transition/WindowDirSetMgr.h"
#include "ui/tween/ZinTweenBase.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {

using Type = OtherGameType;
constexpr const char* kHub = "UIEngine/windows/morefunwindow/";
constexpr const char* kGroup = "UIEngine/windows/commongamegroupwindow/";
constexpr const char* kLevels = "UIEngine/windows/commonlvlwindow/";
constexpr const char* kGame = "UIEngine/windows/testgamewindow/content/";
constexpr const char* kYes = "UIEngine/message/messageBox/panel/btn1";

class HubScreensSceneTest : public HubFixture {
protected:
    HubScreensSceneTest() : HubFixture(as_main::Screen()) {
        ServeFixture("testgamewindow", "testgamewindow");
        TestGameWindow::type = Type::Memory;
        TestGameWindow::banner = true;
        // Exactly these three games are listed before the hub starts, whatever the shipped rows list; each
        // game's slot opens the test game.
        for (const auto& row : OtherGameList::inst().list)
            row->available = row->id == 1 || row->id == 11 || row->id == 12 ? 1 : 0;
        auto play = [](int lvl) { TestGameWindow::inst()->driver.DoShow(lvl); };
        HubSlots::KidMemoryGameWindow::SetDataAndShow.Fill(play);
        HubSlots::DragLineWindow::SetDataAndShow.Fill(play);
        HubSlots::LinkNumberWindow::SetDataAndShow.Fill(play);
        Video(true);
        as_main::StartEntry();
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "TestGameWindow");
        Step(2);
    }
    // The video slot's double: with rewarding it plays the video to its reward, as the facade reports it.
    void Video(bool rewarding) {
        HubSlots::AdsWrap::ShowVideoWhenUnFillReload.Fill([this, rewarding](int type, const std::string& entry) {
            videos.push_back(std::to_string(type) + " " + entry);
            if (!rewarding) return;
            for (const auto& listener : start.videoListeners)
                if (listener) listener(type);
        });
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    // Taps a row, then the question's confirm button.
    void TapAndConfirm(const std::string& row) {
        ASSERT_TRUE(Tap(row));
        harness->StepSeconds(0.3);
        ASSERT_TRUE(Tap(kYes));
        harness->StepSeconds(0.4);
    }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }
    static bool Locked(CommonListWindowBase* w, int row) {
        return dynamic_cast<CommonListItemBase*>(w->list->GetItem(row))->lockGo->activeSelf();
    }
    static int PlayingTweens(CommonListWindowBase* w) {
        int n = 0;
        for (const auto& ref : w->list->items)
            if (auto* it = dynamic_cast<CommonListItemBase*>(ref.Get())) n += it->tween->isPlaying() ? 1 : 0;
        return n;
    }
    static std::string Title(CommonListWindowBase* w, int row) {
        return dynamic_cast<CommonListItemBase*>(w->list->GetItem(row))->txt->text();
    }
    std::string Text(const std::string& path) {
        engine::GameObject* go = harness->Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A win after `played` seconds of the open test game, with its result window up past its guard.
    void Win(double played) {
        harness->StepSeconds(played);
        ASSERT_TRUE(Tap(std::string(kGame) + "btnWin"));
        harness->StepSeconds(TestGameWindow::kWinDelay + 2.1);
        ASSERT_TRUE(CommonPassWindow::inst()->isShowing);
    }
    // Picks a language in the settings' drop-down, scrolled to it.
    void PickLanguage(LanguageType language) {
        const std::string window = "UIEngine/windows/settingwindow/";
        ASSERT_TRUE(Tap(window + "tw/lan/pop_LAN"));
        Step();
        engine::Dropdown* drop = SettingWindow::inst()->pop_LAN->dropDown.Get();
        const int option = static_cast<int>(language);
        const std::string list = window + "tw/lan/pop_LAN/Dropdown List";
        engine::GameObject* shown = harness->Find(list);
        ASSERT_TRUE(shown);
        const float last = static_cast<float>(drop->options.size() - 1);
        shown->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1.0f - option / last);
        Step();
        ASSERT_TRUE(Tap(list + "/viewport/content/Item " + std::to_string(option) + ": " +
                        drop->options[static_cast<std::size_t>(option)].text));
        Step();
    }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }

    StartSlots start;
    SlotRecorder slots;
    std::vector<std::string> videos;
};

TEST_F(HubScreensSceneTest, TheHubFromItsWindowToAGameAndBack) {
    const auto& trace = StartupSteps::trace();
    ASSERT_NE(std::find(trace.begin(), trace.end(), "OtherGameEntry::Init"), trace.end());
    ASSERT_GT(engine::Screen::width(), engine::Screen::height());
    MoneyManager::inst().AddMoney(60, MoneyManager::Money1);
    MoreFunWindow::inst()->Show();
    harness->StepSeconds(0.5);
    Shot("scene_hub.png");

    // The casual group: Memory free, Connect the Dots by video, Draw a Line to Match for 30 diamonds.
    ASSERT_TRUE(Tap(std::string(kHub) + "tw/bg/groups/group4"));
    harness->StepSeconds(0.5);
    CommonGameGroupWindow* group = CommonGameGroupWindow::inst();
    ASSERT_TRUE(group->isShowing);
    ASSERT_EQ(group->list->items.size(), 3u);
    Shot("scene_group_window.png");
    EXPECT_EQ(Text(std::string(kGroup) + "money/diamond/txtMoney"), "60");
    EXPECT_TRUE(Locked(group, 1));
    EXPECT_TRUE(Locked(group, 2));

    TapAndConfirm(std::string(kGroup) + "list/content/item2");
    EXPECT_EQ(Text(std::string(kGroup) + "money/diamond/txtMoney"), "30");
    EXPECT_FALSE(Locked(group, 2));
    EXPECT_EQ(PlayingTweens(group), 0);
    EXPECT_EQ(engine::Prefs::GetInt("OG_DragLine", 0), 1);

    // A video that does not reach its reward unlocks nothing; one that does, unlocks.
    Video(false);
    TapAndConfirm(std::string(kGroup) + "list/content/item1");
    EXPECT_EQ(videos, (std::vector<std::string>{"6 ADS_UNLOCK_GAME"}));
    EXPECT_TRUE(Locked(group, 1));
    Video(true);
    TapAndConfirm(std::string(kGroup) + "list/content/item1");
    EXPECT_FALSE(Locked(group, 1));
    EXPECT_EQ(PlayingTweens(group), 0);

    // Memory: its difficulties; the second is bought, then played.
    ASSERT_TRUE(Tap(std::string(kGroup) + "list/content/item0"));
    harness->StepSeconds(0.5);
    CommonLvlWindow* levels = CommonLvlWindow::inst();
    ASSERT_TRUE(levels->isShowing);
    Shot("scene_level_window.png");
    EXPECT_TRUE(Locked(levels, 1));
    TapAndConfirm(std::string(kLevels) + "list/content/item1");
    EXPECT_FALSE(Locked(levels, 1));
    EXPECT_EQ(Diamonds(), 10);
    ASSERT_TRUE(Tap(std::string(kLevels) + "list/content/item1"));
    harness->StepSeconds(0.5);
    EXPECT_FALSE(levels->isShowing);
    TestGameWindow* game = TestGameWindow::inst();
    ASSERT_TRUE(game->isShowing);
    EXPECT_EQ(game->levels, (std::vector<int>{1}));

    // Win, stars, continue, win, quit.
    Win(0.5);
    EXPECT_TRUE(CommonPassWindow::inst()->gameStarShow->stars[0]->IsOpen());
    Shot("scene_result.png");
    ASSERT_TRUE(Tap("UIEngine/windows/commonpasswindow/content/btns/btns/btnResume"));
    EXPECT_EQ(game->levels, (std::vector<int>{1, 1}));
    Win(0.5);
    ASSERT_TRUE(Tap("UIEngine/windows/commonpasswindow/content/btns/btns/btnClose"));
    harness->StepSeconds(0.5);
    EXPECT_FALSE(game->isShowing);
    EXPECT_TRUE(group->isShowing);

    // Reopened from its row; the close button asks, and leaving ends the game.
    ASSERT_TRUE(Tap(std::string(kGroup) + "list/content/item0"));
    harness->StepSeconds(0.4);
    ASSERT_TRUE(Tap(std::string(kLevels) + "list/content/item1"));
    harness->StepSeconds(0.5);
    ASSERT_TRUE(game->isShowing);
    ASSERT_TRUE(Tap(std::string(kGame) + "btnClose"));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnClose"));
    harness->StepSeconds(0.5);
    EXPECT_FALSE(game->isShowing);
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::MemoryGame), 2);

    // Settings: Arabic retitles the hub and its group rows.
    ASSERT_TRUE(Tap(std::string(kGroup) + "btnCloseR"));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Tap(std::string(kHub) + "top/btnSet"));
    harness->StepSeconds(0.4);
    ASSERT_TRUE(SettingWindow::inst()->isShowing);
    PickLanguage(LanguageType::ALB);
    EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::ALB);
    EXPECT_EQ(Text(std::string(kHub) + "tw/bg/groups/group4/title"), "ألعاب مسلية");
    EXPECT_EQ(Text(std::string(kHub) + "tw/bg/title"), "المزيد من الألعاب");
    ASSERT_TRUE(Tap("UIEngine/windows/settingwindow/tw/btnClose"));
    harness->StepSeconds(0.4);
    ASSERT_TRUE(Tap(std::string(kHub) + "tw/bg/groups/group4"));
    harness->StepSeconds(0.5);
    group = CommonGameGroupWindow::inst();
    EXPECT_EQ(Title(group, 0), "لعبة الذاكرة");
    EXPECT_EQ(Title(group, 2), "صِل بخط");
    Shot("scene_group_window_alb.png");
    ASSERT_TRUE(Tap(std::string(kGroup) + "btnCloseR"));
    harness->StepSeconds(0.3);

    // Achievements: two memory wins made the first memory step due; collecting it pays 5 diamonds.
    ASSERT_TRUE(Tap(std::string(kHub) + "tw/bg/btnAchiment"));
    harness->StepSeconds(1.2);
    ASSERT_TRUE(AchievementWindow::inst()->isShowing);
    Shot("scene_achievements.png");
    const std::string first = "UIEngine/windows/achievementwindow/bg (1)/listTask/content/item0";
    ASSERT_TRUE(Tap(first));
    Step(2);
    EXPECT_EQ(Diamonds(), 15);
}

}  // namespace
