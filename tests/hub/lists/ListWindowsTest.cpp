// The group and level list windows on their packaged layouts: rows per kind (free, priced, video, plain
// text), the entry tweens, refreshes after unlocks and language changes, the group window's anchoring, and
// the level lists of every game type with their row targets.

#include <gtest/gtest.h>

#include <cmath>

#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/table/OtherGame.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/levels/CommonLvlLists.h"
#include "hub/lists/CommonGameGroupListItem.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/lists/CommonLvlListItem.h"
#include "hub/lists/CommonLvlWindow.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"
#include "ui/lists/ZinListView.h"
#include "ui/tween/ZinTweenBase.h"

namespace {

using Type = OtherGameType;

// The game-window slots of the level rows, noted as "Slot args".
class GameSlots {
public:
    // One entry per opened game window, in order; tests clear it or compare it whole.
    std::vector<std::string> calls;
    // The handlers capture this recorder and are put into slots that outlive it, which is why the
    // destructor has to take them out again.
    GameSlots() {
        // Builds a handler for the windows that take a single row index. The name is copied into
        // the handler, since the argument is gone by the time a window opens.
        auto note = [this](std::string name) {
            return [this, name](int index) { calls.push_back(name + " " + std::to_string(index)); };
        };
        HubSlots::KidMemoryGameWindow::SetDataAndShow.Fill(note("KidMemoryGameWindow"));
        HubSlots::KidFindGameEasyWindow::SetDataAndShow.Fill(note("KidFindGameEasyWindow"));
        HubSlots::KidMatchWindow::SetDataAndShow.Fill(note("KidMatchWindow"));
        HubSlots::SchultCubeWindow::SetDataAndShow.Fill(note("SchultCubeWindow"));
        HubSlots::SudokuWindow::SetDataAndShow.Fill([this](int lvl, int hard) {
            calls.push_back("SudokuWindow " + std::to_string(lvl) + " " + std::to_string(hard));
        });
        HubSlots::OtherGamePanel::SetDataAndShow.Fill([this](int game, int mode, int hard, bool banner) {
            calls.push_back("OtherGamePanel " + std::to_string(game) + " " + std::to_string(mode) + " " +
                            std::to_string(hard) + (banner ? " banner" : ""));
        });
    }
    // Filling with an empty handler leaves no slot pointing at a recorder that no longer exists.
    ~GameSlots() {
        HubSlots::KidMemoryGameWindow::SetDataAndShow.Fill({});
        HubSlots::KidFindGameEasyWindow::SetDataAndShow.Fill({});
        HubSlots::KidMatchWindow::SetDataAndShow.Fill({});
        HubSlots::SchultCubeWindow::SetDataAndShow.Fill({});
        HubSlots::SudokuWindow::SetDataAndShow.Fill({});
        HubSlots::OtherGamePanel::SetDataAndShow.Fill({});
    }
};

class ListWindowsTest : public HubFixture {
protected:
    ListWindowsTest() {
        StartUi();
        // Makes every casual game available so that a test can list any of them. The table is
        // changed before the catalogue starts.
        for (const auto& row : OtherGameList::inst().list)
            if (row->group == static_cast<int>(OtherGameGroupType::CasualGameGroup)) row->available = 1;
        StartCatalogue();
    }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    // The casual games: Memory, FindSame and LinkLine among them free, priced and by video.
    static OtherGameMgr::GameList Games(std::initializer_list<Type> types) {
        // Keeps the order of the given types, so the position in a test's list is also the row
        // number in its tap path.
        OtherGameMgr::GameList out;
        for (Type t : types) out.push_back(OtherGameMgr::inst().GetGame(t));
        return out;
    }
    // Each row as "title[:lock][:video|:xN][:new]".
    template <typename Item>
    static std::vector<std::string> Rows(CommonListWindowBase* w) {
        // Turns the visible state of each row into text. Price and video marks are read only under
        // an active lock, so leftovers on an open row do not count. A row of another class is
        // skipped, which shows up as a missing entry.
        std::vector<std::string> out;
        for (const auto& ref : w->list->items) {
            auto* it = dynamic_cast<Item*>(ref.Get());
            if (!it) continue;
            std::string row = it->txt->text();
            if (it->lockGo->activeSelf()) {
                row += ":lock";
                if (it->videoGo->activeSelf()) row += ":video";
                if (it->itemGo->activeSelf()) row += ":" + it->txtCount->text();
            }
            // Decided at compile time, because the new mark is read for the group rows alone and
            // this template also serves the level rows.
            if constexpr (std::is_same_v<Item, CommonGameGroupListItem>)
                if (it->newGo->activeSelf()) row += ":new";
            out.push_back(row);
        }
        return out;
    }
    // The rows' entry tween seconds, in milliseconds.
    static std::vector<int> TweenMs(CommonListWindowBase* w) {
        // Rounds to whole milliseconds so that durations held as floats can be compared exactly:
        // 0.075 seconds becomes 75.
        std::vector<int> out;
        for (const auto& ref : w->list->items)
            if (auto* it = dynamic_cast<CommonListItemBase*>(ref.Get()))
                out.push_back(static_cast<int>(std::lround(it->tween->duration * 1000)));
        return out;
    }
    // Tells a first showing from a refresh: rows that enter are counted, rows that were only
    // filled again are not.
    static int PlayingTweens(CommonListWindowBase* w) {
        int n = 0;
        for (const auto& ref : w->list->items)
            if (auto* it = dynamic_cast<CommonListItemBase*>(ref.Get())) n += it->tween->isPlaying() ? 1 : 0;
        return n;
    }
    static float ContentPivotY(CommonListWindowBase* w) { return w->list->content->pivot().y; }

    SlotRecorder slots;
    GameSlots games;
    BusRecorder bus;
};

TEST_F(ListWindowsTest, GroupRowsShowTheirLocksPricesAndNewMarksAndArriveInTurn) {
    RedPointManager::inst().SetRedPoint(OtherGameMgr::inst().GetGame(Type::Memory)->redPoint, true);
    MoneyManager::inst().AddMoney(45, MoneyManager::Money1);
    auto* w = CommonGameGroupWindow::inst();
    std::vector<std::string> clicked;
    w->SetDataAndShow(Games({Type::Memory, Type::Match, Type::LinkLine, Type::DragLine}),
                      [&](const std::shared_ptr<OtherGame>& row) { clicked.push_back(row ? row->define : "null"); });
    // The durations share 300 ms evenly by position: with four rows the steps are 75 ms, with
    // three 100 and with two 150. The last row always arrives after 300 ms.
    EXPECT_EQ(TweenMs(w), (std::vector<int>{75, 150, 225, 300}));
    EXPECT_EQ(PlayingTweens(w), 4);
    EXPECT_EQ(ContentPivotY(w), 1.0f);  // four rows need more height than the list has
    // Longer than the slowest entry tween, so the rows stand still for the picture and the tap.
    harness->StepSeconds(0.5);
    Shot("hub_group_window.png");
    EXPECT_EQ(Rows<CommonGameGroupListItem>(w),
              (std::vector<std::string>{"Memory Cards:new", "Picture Match:lock:x20", "Connect the Dots:lock:video",
                                        "Draw a Line to Match:lock:x30"}));
    EXPECT_EQ(w->txtMoney->text(), "45");
    // The label must follow the balance while the window is open: 45 less 5 is 40.
    MoneyManager::inst().UseMoney(5, MoneyManager::Money1);
    EXPECT_EQ(w->txtMoney->text(), "40");

    // A click hands over the row, then the rows refresh without replaying their entry.
    ASSERT_TRUE(Tap("UIEngine/windows/commongamegroupwindow/list/content/item1"));
    // Picture Match is still locked, yet its click is handed over like any other. What a locked
    // row does is left to the callback.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Match"}));
    EXPECT_EQ(PlayingTweens(w), 0);

    // An unlock while it shows refreshes the rows without the entry tween; the language retitles them.
    OtherGameMgr::inst().UnlockGame(Type::LinkLine);
    EXPECT_EQ(PlayingTweens(w), 0);
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    // Only the third row has lost its lock and video mark. The others keep theirs through both
    // refreshes, and the titles alone change with the language.
    EXPECT_EQ(Rows<CommonGameGroupListItem>(w),
              (std::vector<std::string>{"记忆翻牌:new", "图片配对:lock:x20", "连点成画", "连线配对:lock:x30"}));

    // The shop from either add button, with the group window's entry.
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/commongamegroupwindow/money/diamond/btnAddMoney"));
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Tap("UIEngine/windows/commongamegroupwindow/money/hint/btnAddHint"));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData - SHOP_GAME_GROUP",
                                                      "ShopWindow::ShowAndSetData - SHOP_GAME_GROUP"}));

    // Closing destroys it; the next use builds a new one, centred for a short list.
    engine::Ref<CommonGameGroupWindow> first(w);
    ASSERT_TRUE(Tap("UIEngine/windows/commongamegroupwindow/btnCloseR"));
    // The reference is checked after a frame has run, once the closed window is gone.
    Step();
    EXPECT_FALSE(first);
    auto* again = CommonGameGroupWindow::inst();
    again->SetDataAndShow(Games({Type::Memory, Type::Match}), {});
    // Two rows fit into the list, so the content is held at its middle; the four rows above were
    // held at the top with pivot 1.
    EXPECT_EQ(ContentPivotY(again), 0.5f);
    EXPECT_EQ(TweenMs(again), (std::vector<int>{150, 300}));
    // A hidden window does not refresh on unlocks.
    again->Hide();
    OtherGameMgr::inst().UnlockGame(Type::Match);
}

// Takes one list through both ways of unlocking and then into a game. Every unlock must rebuild
// the rows in place, and only a tap on an open row may start the game.
TEST_F(ListWindowsTest, DifficultyListsRebuildAfterAnUnlockAndOpenRowsEnterTheGame) {
    std::vector<Type> entered;
    OtherGameWrap::OnEnterGameWindow = [&](Type t) { entered.push_back(t); };
    // 25 is enough for the one price of 20 in this list and leaves 5, which is checked after the
    // payment.
    MoneyManager::inst().AddMoney(25, MoneyManager::Money1);
    ASSERT_TRUE(CommonLvlLists::Open(Type::FindSame));
    auto* w = CommonLvlWindow::inst();
    EXPECT_EQ(TweenMs(w), (std::vector<int>{100, 200, 300}));
    harness->StepSeconds(0.5);
    Shot("hub_level_window.png");
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"Easy", "Normal:lock:x20", "Hard:lock:video"}));

    // Paying for difficulty 1 stores its key and opens the row at once, without the entry tween.
    const std::string row1 = "UIEngine/windows/commonlvlwindow/list/content/item1";
    ASSERT_TRUE(Tap(row1));
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x20 to unlock this level?");
    AnswerBox(true);
    // The stored key is the game's name, a dash and the level counted from 0, so "Normal" is 1.
    EXPECT_EQ(engine::Prefs::GetInt("FindSame-1", 0), 1);
    EXPECT_EQ(MoneyManager::inst().GetMoney(MoneyManager::Money1), 5);
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"Easy", "Normal", "Hard:lock:video"}));
    EXPECT_EQ(PlayingTweens(w), 0);
    // Paying only unlocks. A further tap is needed to enter the game.
    EXPECT_TRUE(games.calls.empty());

    // By video: the reward arrives through the hub's reward handler and the rows are built again.
    ASSERT_TRUE(Tap("UIEngine/windows/commonlvlwindow/list/content/item2"));
    EXPECT_EQ(TopBoxText(), "Watch a video ad to unlock this level?");
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 5 ADS_UNLOCK_LVL"}));
    // Agreeing to the video changes nothing yet: the row stays locked until the reward handler is
    // called on the next line.
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"Easy", "Normal", "Hard:lock:video"}));
    OtherGameWrap::OnLookVideo(OtherGameWrap::RewardAdType);
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"Easy", "Normal", "Hard"}));

    // An open row hides the level window before the game window opens.
    bool hiddenFirst = false;
    HubSlots::KidFindGameEasyWindow::SetDataAndShow.Fill([&](int index) {
        // Read inside the handler because the order matters: after the tap both steps are done and
        // could no longer be told apart.
        hiddenFirst = !w->isShowing;
        games.calls.push_back("KidFindGameEasyWindow " + std::to_string(index));
    });
    ASSERT_TRUE(Tap("UIEngine/windows/commonlvlwindow/list/content/item2"));
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(games.calls, (std::vector<std::string>{"KidFindGameEasyWindow 2"}));
    // One event for the whole test, so the taps that paid or asked for the video raised none.
    EXPECT_EQ(entered, (std::vector<Type>{Type::FindSame}));

    // The window stays alive and takes the next list; the shop entry is its own.
    engine::Ref<CommonLvlWindow> kept(w);
    // The group window is gone a frame after closing; this one must survive the same frame, so the
    // next list is shown by the same object.
    Step();
    EXPECT_TRUE(kept);
    ASSERT_TRUE(CommonLvlLists::Open(Type::Sudoku));
    EXPECT_EQ(CommonLvlWindow::inst(), w);
    // Throws away what was noted so far, so that the shop call stands alone in the check.
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/commonlvlwindow/money/diamond/btnAddMoney"));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData - SHOP_GAME_LVL"}));
}

// Sudoku passes bare titles instead of level records. There is no lock to show, no price to ask
// and no function to rebuild the rows after an unlock.
TEST_F(ListWindowsTest, TheSudokuListIsPlainTextsThatNeverLockOrRebuild) {
    ASSERT_TRUE(CommonLvlLists::Open(Type::Sudoku));
    auto* w = CommonLvlWindow::inst();
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    // The pointer form of any_cast gives null for another type instead of throwing, so this checks
    // that the entry really holds a string.
    EXPECT_TRUE(std::any_cast<std::string>(&w->datas[0]));
    EXPECT_FALSE(w->OnUnlockUpdateDatas);
    // Level 1 is unlocked while the window shows. The entry must still be a string afterwards, not
    // replaced by a level record.
    OtherGameMgr::inst().UnlockLvl(Type::Sudoku, 1);
    EXPECT_TRUE(std::any_cast<std::string>(&w->datas[0]));
    LanguageManager::inst().SetLanguageType(LanguageType::KOR);
    // The titles follow the language although the list has no rebuild function.
    EXPECT_EQ(Rows<CommonLvlListItem>(w), (std::vector<std::string>{"쉬움", "보통", "어려움"}));
    harness->StepSeconds(0.4);
    ASSERT_TRUE(Tap("UIEngine/windows/commonlvlwindow/list/content/item2"));
    // The row index arrives as the second argument, the difficulty, while the level stays 0.
    EXPECT_EQ(games.calls, (std::vector<std::string>{"SudokuWindow 0 2"}));
    EXPECT_EQ(OpenBoxes(), 0);
}

// Opens each list in turn in the same window and taps its first row, which is open in all of them,
// so no unlock box gets in the way. The last four types share one panel and differ there in the
// game number.
TEST_F(ListWindowsTest, EveryTypeWithALevelListOpensItsOwnGameWindow) {
    struct Case {
        Type type;
        int rows;
        const char* call;  // opening row 0
    } cases[] = {
        {Type::Memory, 3, "KidMemoryGameWindow 0"},          {Type::Sudoku, 3, "SudokuWindow 0 0"},
        {Type::FindSame, 3, "KidFindGameEasyWindow 0"},      {Type::Match, 3, "KidMatchWindow 0"},
        {Type::SchultCube, 4, "SchultCubeWindow 0"},         {Type::Weight, 3, "OtherGamePanel 6 2 0 banner"},
        {Type::Sort, 3, "OtherGamePanel 7 2 0 banner"},      {Type::Cube, 3, "OtherGamePanel 8 2 0 banner"},
        {Type::Calculate, 3, "OtherGamePanel 9 2 0 banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OtherGameTypeName(c.type));
        // Each round compares the whole record, so the call of the round before must be gone.
        games.calls.clear();
        ASSERT_TRUE(CommonLvlLists::Open(c.type));
        auto* w = CommonLvlWindow::inst();
        ASSERT_EQ(static_cast<int>(w->list->items.size()), c.rows);
        // The entry tweens end after 0.3 seconds, so the row has arrived when it is tapped.
        harness->StepSeconds(0.4);
        ASSERT_TRUE(Tap("UIEngine/windows/commonlvlwindow/list/content/item0"));
        EXPECT_EQ(games.calls, (std::vector<std::string>{c.call}));
        EXPECT_FALSE(w->isShowing);
    }
    // The window still holds the list of the last case, three rows. The four Schulte rows shown
    // earlier have left none behind.
    EXPECT_EQ(Rows<CommonLvlListItem>(CommonLvlWindow::inst()).size(), 3u);
    // A type without a level list is reported by the return value, so the caller can tell that
    // nothing was shown.
    EXPECT_FALSE(CommonLvlLists::Open(Type::LinkLine));
    EXPECT_FALSE(CommonLvlLists::HasList(Type::NONE));
}

}  // namespace
