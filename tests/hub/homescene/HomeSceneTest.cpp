// The home screen in the running app, headless, from process start: the real entry as main() starts it on
// 1920 x 1080, the orientation checked at every step. A picture solved by taps, its stars, flight and page;
// the next picture; home; the picture book (portrait) with its owned and locked pages and the viewer; back to
// landscape; the quit question declined; the hub: a game bought with diamonds, one unlocked by a video and
// played to its result, then home by back keys; then yes on the quit question, and a restart on
// the same data folder finds a diamond added unsaved just before. Screenshots of each (open them and look).

#include <gtest/gtest.h>

#include <algorithm>

#include "app/BramblyEntry.h"
#include "core/economy/MoneyManager.h"
#include "engine/gui/Text.h"
#include "engine/testing/TempDir.h"
#include "engine/platform/AdsSdk.h"
#include "games/puzzle/schulte/SchultCubeWindow.h"
#include "games/puzzle/sudoku/SudokuWindow.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookPicListItem.h"
#include "hub/book/TavoBookShowWindow.h"
#include "hub/home/MainPanel.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/widgets/GameStarsShowOG.h"
#include "hub/win/PassWindow.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HomeFixture.h"
#include "ui/lists/ListView.h"
#include "ui/window/WindowManager.h"

namespace {

constexpr const char* kHome = "UIEngine/windows/mainpanel/";
constexpr const char* kPass = "UIEngine/windows/passwindow/";
constexpr const char* kGroupRows = "UIEngine/windows/commongamegroupwindow/list/content/item";
constexpr const char* kLevels = "UIEngine/windows/commonlvlwindow/list/content/item";

// The data folder outlives the harnesses of one test, so the app can start again on it.
struct KeptData {
    engine::testing::TempDir data;
};

class HomeSceneTest : private KeptData, public HomeFixture {
protected:
    HomeSceneTest() : HomeFixture(AsMain(data.path())) {
        as_main::FillSlots();
        as_main::StartEntry();
    }
    static engine::testing::HarnessOptions AsMain(const std::filesystem::path& dir) {
        engine::testing::HarnessOptions options = as_main::Screen();
        options.dataDir = dir;
        return options;
    }
    // A new process on the same folder.
    void Restart() {
        harness.reset();
        ResetStatics();
        as_main::FillSlots();
        harness = std::make_unique<engine::testing::Harness>(AsMain(data.path()));
        as_main::StartEntry();
        Step();
    }
    static Window* Top() { return WindowManager::inst().topWindow(); }
    static std::string TopName() { return Top() ? std::string(Top()->ClassName()) : std::string("none"); }
    // Taps a game's row in the open group window, dragging the list up a row at a time until it shows.
    bool TapGameRow(OtherGameType type) {
        const auto& games = OtherGameMgr::inst().groupsGames[OtherGameGroupType::CasualGameGroup];
        const auto it = std::find_if(games.begin(), games.end(),
                                     [type](const auto& g) { return g && g->id == static_cast<int>(type); });
        if (it == games.end()) return false;
        const std::string row = kGroupRows + std::to_string(it - games.begin());
        engine::testing::UiDriver ui(*harness);
        for (int tries = 0; tries < 8; ++tries) {
            const auto centre = ui.ScreenCenter(row);
            engine::GameObject* target = harness->Find(row);
            for (engine::GameObject* hit = centre ? ui.TopHitAt(*centre) : nullptr; hit && target;
                 hit = hit->parentObject())
                if (hit == target) return ui.Tap(row);
            ui.Swipe("UIEngine/windows/commongamegroupwindow/list", {0, 160});
            harness->StepSeconds(0.6);
        }
        return false;
    }
    // The back key in a hub game, then leave on its quit question.
    void LeaveGame() {
        Back();
        harness->StepSeconds(0.4);
        ASSERT_EQ(TopName(), "ExitGameWindow");
        ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnClose"));
        StepLandscape(0.6);
    }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    // Steps and checks that the screen keeps its shape.
    void StepLandscape(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            ASSERT_TRUE(Landscaped()) << "frame " << i;
        }
    }
};

TEST_F(HomeSceneTest, APictureTheBookTheHubAndAQuitFromProcessStart) {
    // Landscape from the first frame, the home screen on top.
    ASSERT_TRUE(Landscaped());
    Step();
    ASSERT_TRUE(Landscaped());
    ASSERT_EQ(Top(), MainPanel::inst());
    StepLandscape(0.5);
    Shot("home_screen.png");

    // Each difficulty with its idle hint finger.
    for (const char* button : {"btnHard", "btnNormal", "btnEasy"}) {
        ASSERT_TRUE(Tap(std::string(kHome) + "games/" + button + "/" + button)) << button;
        StepLandscape(6.2);
        ASSERT_EQ(Top(), GamePanel::inst());
        EXPECT_TRUE(Puzzle()->clickFinger->activeSelf());
        Shot(std::string("home_puzzle_") + button + ".png");
        if (std::string(button) != "btnEasy") {
            Back();
            StepLandscape(0.6);
            ASSERT_EQ(Top(), MainPanel::inst());
        }
    }

    // Solved by taps read from the tiles: stars, then the page is owned and the picture flies.
    const int first = Puzzle()->currentPicture();
    Solve();
    PassWindow* pass = PassWindow::inst();
    ASSERT_EQ(Top(), pass);
    ASSERT_TRUE(Landscaped());
    StepLandscape(2.0);
    Shot("home_win_window.png");
    ASSERT_TRUE(harness->StepUntil([&] { return !pass->isPlaying; }, 300));
    ASSERT_TRUE(Landscaped());
    const auto page = TavoBookMgr::inst().GetTavoBook(0, first);
    ASSERT_TRUE(page);
    EXPECT_TRUE(TavoBookMgr::inst().Owned(page));

    // Next lays out the next picture; its win goes home over both windows.
    ASSERT_TRUE(Tap(std::string(kPass) + "btns/btnNext"));
    StepLandscape(0.6);
    ASSERT_EQ(Top(), GamePanel::inst());
    EXPECT_EQ(Puzzle()->turn, 2);
    const int second = Puzzle()->currentPicture();
    EXPECT_NE(second, first);
    Solve();
    ASSERT_TRUE(harness->StepUntil([&] { return !pass->isPlaying; }, 300));
    ASSERT_TRUE(Tap(std::string(kPass) + "btns/btnHome"));
    StepLandscape(0.6);
    ASSERT_EQ(Top(), MainPanel::inst());

    // The book turns the screen: the two owned pages titled, the others locked.
    ASSERT_TRUE(Tap(std::string(kHome) + "top/topLeftP/left/btnTuJian"));
    Step(2);
    ASSERT_EQ(Top(), TavoBookWindow::inst());
    EXPECT_FALSE(Landscaped());
    ListView* list = TavoBookWindow::inst()->listView.Get();
    ASSERT_EQ(list->items.size(), 30u);
    int titled = 0;
    for (int i = 0; i < 30; ++i) {
        auto* item = list->GetItem<TavoBookPicListItem>(i);
        const bool owned = i == first - 1 || i == second - 1;
        EXPECT_EQ(item->txt->text() != "???", owned) << i;
        titled += owned ? 1 : 0;
    }
    EXPECT_EQ(titled, 2);
    Shot("home_book.png");
    ASSERT_TRUE(Tap("UIEngine/windows/tavobookwindow/listView/Viewport/Content/page" + std::to_string(first - 1)));
    harness->StepSeconds(0.5);
    ASSERT_EQ(Top(), TavoBookShowWindow::inst());
    EXPECT_FALSE(Landscaped());
    Shot("home_book_viewer.png");
    ASSERT_TRUE(Tap("UIEngine/windows/tavobookshowwindow/btnClose"));
    harness->StepSeconds(0.5);
    ASSERT_EQ(Top(), TavoBookWindow::inst());
    Back();
    Step(2);
    ASSERT_EQ(Top(), MainPanel::inst());
    EXPECT_TRUE(Landscaped());

    // Back asks; no stays.
    Back();
    harness->StepSeconds(0.3);
    EXPECT_EQ(TopBoxText(), "Do you want to exit the application?");
    AnswerBox(false);
    EXPECT_EQ(Top(), MainPanel::inst());
    EXPECT_FALSE(harness->engine().quitRequested());

    // More games opens the hub, which closes back onto the home screen.
    ASSERT_TRUE(Tap(std::string(kHome) + "top/topLeftP/left/btnMoreGame"));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "MoreFunWindow");
    Back();
    StepLandscape(0.8);
    ASSERT_EQ(Top(), MainPanel::inst());

    // Yes quits: a diamond added unsaved just before is kept, and so is the book.
    const int diamonds = Diamonds() + 1;
    MoneyManager::inst().AddMoney(1, MoneyManager::Money1);
    Back();
    AnswerBox(true);
    ASSERT_TRUE(harness->engine().quitRequested());
    Restart();
    EXPECT_TRUE(Landscaped());
    EXPECT_EQ(Top(), MainPanel::inst());
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_TRUE(TavoBookMgr::inst().Owned(TavoBookMgr::inst().GetTavoBook(0, first)));
    EXPECT_TRUE(TavoBookMgr::inst().Owned(TavoBookMgr::inst().GetTavoBook(0, second)));
}

TEST_F(HomeSceneTest, MoreGamesThroughTheHubToAGameAndItsResultAndBackHome) {
    // More games opens the hub: the puzzle group, a game bought with diamonds, one unlocked by a video.
    ASSERT_TRUE(Landscaped());
    Step();
    ASSERT_EQ(TopName(), "MainPanel");
    ASSERT_TRUE(Tap(std::string(kHome) + "top/topLeftP/left/btnMoreGame"));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "MoreFunWindow");
    Shot("home_more_games.png");
    ASSERT_TRUE(Tap("UIEngine/windows/morefunwindow/tw/bg/groups/group4"));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "CommonGameGroupWindow");

    MoneyManager::inst().AddMoney(20, MoneyManager::Money1);
    const int held = Diamonds();
    ASSERT_TRUE(TapGameRow(OtherGameType::Sudoku));
    harness->StepSeconds(0.3);
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x20 to unlock this game?");
    AnswerBox(true);
    EXPECT_EQ(Diamonds(), held - 20);
    ASSERT_TRUE(TapGameRow(OtherGameType::Sudoku));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "CommonLvlWindow");
    ASSERT_TRUE(Tap(std::string(kLevels) + "0"));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "SudokuWindow");
    // Left, the game goes back to its group (the level list closed when the game opened).
    LeaveGame();
    ASSERT_EQ(TopName(), "CommonGameGroupWindow");

    // The video plays its countdown out; closed, the game is unlocked and its first level plays.
    ASSERT_TRUE(TapGameRow(OtherGameType::SchultCube));
    harness->StepSeconds(0.3);
    AnswerBox(true);
    ASSERT_TRUE(harness->StepUntil([] { return engine::AdsSdk::showing() != nullptr; }, 600));
    harness->StepSeconds(engine::AdsSdk::kRewardedSeconds + 0.2);
    ASSERT_TRUE(engine::AdsSdk::PressClose());
    harness->StepSeconds(0.3);
    ASSERT_TRUE(OtherGameMgr::inst().IsUnlock(OtherGameType::SchultCube, -1, 1));
    ASSERT_TRUE(TapGameRow(OtherGameType::SchultCube));
    StepLandscape(0.6);
    ASSERT_EQ(TopName(), "CommonLvlWindow");
    ASSERT_TRUE(Tap(std::string(kLevels) + "0"));
    StepLandscape(0.6);
    SchultCubeWindow* schulte = SchultCubeWindow::inst();
    ASSERT_EQ(TopName(), "SchultCubeWindow");
    for (int n = 1; n <= static_cast<int>(schulte->numbers.size()); ++n) {
        const auto at = std::find(schulte->numbers.begin(), schulte->numbers.end(), n) - schulte->numbers.begin();
        ASSERT_TRUE(Tap("UIEngine/windows/schultcubewindow/game/nums/grid/num" + std::to_string(at))) << n;
    }
    // The result's stars, then continue: a new grid.
    StepLandscape(3.0);
    CommonPassWindow* result = CommonPassWindow::inst();
    ASSERT_EQ(TopName(), "CommonPassWindow");
    const auto& stars = result->gameStarShow->stars;
    EXPECT_TRUE(std::any_of(stars.begin(), stars.end(), [](const auto& s) { return s->IsOpen(); }));
    Shot("home_hub_game_result.png");
    ASSERT_TRUE(Tap("UIEngine/windows/commonpasswindow/content/btns/btns/btnResume"));
    StepLandscape(0.4);
    ASSERT_EQ(TopName(), "SchultCubeWindow");
    EXPECT_EQ(schulte->curNum, 1);
    // Quit by the back key and leave; back keys close the group and the hub.
    LeaveGame();
    for (const char* expected : {"CommonGameGroupWindow", "MoreFunWindow"}) {
        ASSERT_EQ(TopName(), expected);
        Back();
        StepLandscape(0.8);
    }
    ASSERT_EQ(TopName(), "MainPanel");

}

}  // namespace
