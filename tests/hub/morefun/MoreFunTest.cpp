// The hub window and its buttons on the packaged layout: game and group buttons bound to the catalogue, the
// rotating icons over open, locked and hidden games, the currency counters, and opening and closing.

#include <gtest/gtest.h>

#include "core/audio/SoundManager.h"
#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/table/OtherGame.h"
#include "core/utils/UtilsTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/morefun/MoneyComponent.h"
#include "hub/morefun/MoreFunIcons.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/morefun/OtherGameBtn.h"
#include "hub/morefun/OtherGameGroupBtn.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenScale.h"

namespace {

using Type = OtherGameType;
using Group = OtherGameGroupType;
using Entry = OtherGameMgr::OtherGameEntry;
// Ends in a slash because At, Tap and the Find calls below append a path inside the window
// straight to it.
constexpr const char* kWin = "UIEngine/windows/morefunwindow/";

// Fixture that runs the real hub window but stops at its edges: a launch is recorded as a line of
// text instead of opening a game, and calls to other parts of the app land in slots. A test that
// needs particular games calls List, then StartCatalogue, then Open, because the buttons read the
// catalogue when the window is built.
class MoreFunTest : public HubFixture {
protected:
    // The jump events are replaced before a test body runs, so a tap's outcome can be compared as
    // text. A game gives its type number, level and entry, as in "game 1 0 OGEntry_MoreFunBtn"; a
    // group gives its number, how many games it passes on and the entry, as in "group 1 (3)
    // OGEntry_MoreFunGroup".
    MoreFunTest() {
        StartUi();
        auto& mgr = OtherGameMgr::inst();
        mgr.JumpGameEvent = [this](Type type, int lvl, Entry entry) {
            jumps.push_back("game " + std::to_string(static_cast<int>(type)) + " " + std::to_string(lvl) + " " +
                            OtherGameMgr::EntryName(entry));
        };
        mgr.JumpGameGroupEvent = [this](Group group, const OtherGameMgr::GameList& games, Entry entry) {
            jumps.push_back("group " + std::to_string(static_cast<int>(group)) + " (" + std::to_string(games.size()) +
                            ") " + OtherGameMgr::EntryName(entry));
        };
    }
    // Lists exactly the given games before the catalogue starts, whatever the shipped rows list.
    static void List(std::initializer_list<Type> types) {
        // Every row is cleared first and switched on only if its id is in the list, so the result
        // doesn't depend on the table's own flags. A type with no row is passed over without
        // notice.
        for (const auto& row : OtherGameList::inst().list) {
            row->available = 0;
            for (Type t : types)
                if (row->id == static_cast<int>(t)) row->available = 1;
        }
    }
    // Gives the pop-in tween 0.4 s before the window is handed back. Tests that time something
    // afterwards must count these 0.4 s in.
    MoreFunWindow* Open() {
        MoreFunWindow* w = MoreFunWindow::inst();
        w->Show();
        harness->StepSeconds(0.4);
        return w;
    }
    // Null when the path is missing or the object has no T. Callers that use the result directly
    // rely on the packaged layout having that path.
    template <typename T>
    T* At(const std::string& path) {
        engine::GameObject* go = harness->Find(kWin + path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // True means the tap was delivered, not that anything launched: the tap on the empty casual
    // icon succeeds and still leaves no jump. Pair it with Take to check the effect.
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(kWin + path);
    }
    // The sprite an icon fitter shows; empty when it shows none or is hidden.
    static std::string Shown(AutoIconSizeComponentOG* icon) {
        // activeInHierarchy also covers an icon whose parent is switched off, so a sprite that is
        // set but not on screen counts as not shown.
        if (!icon || !icon->gameObject()->activeInHierarchy() || !icon->img || !icon->img->sprite()) return {};
        return icon->img->sprite()->name();
    }
    // Swapping empties the record, so each check sees only the jumps since the previous one, and
    // an empty result means that nothing launched.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(jumps);
        return out;
    }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }

    // Members are built before the constructor body, so the recorder already exists when StartUi
    // runs.
    SlotRecorder slots;
    std::vector<std::string> jumps;
};

// The 120 diamonds are added before the window opens, so this checks the balance the counter picks
// up on opening; changes while it is open are tested further down.
TEST_F(MoreFunTest, TheHubWindowShowsItsGroupsIconsAndCounters) {
    List({Type::Memory, Type::FindSame, Type::Cube, Type::SharpChess, Type::Weight, Type::DragLine, Type::AnimalChess,
          Type::LearnUnit, Type::YouDoIGuest});
    StartCatalogue();
    MoneyManager::inst().AddMoney(120, MoneyManager::Money1);
    Open();
    Shot("hub_morefun.png");
    EXPECT_EQ(At<engine::Text>("top/diamond/txt")->text(), "120");
    EXPECT_EQ(At<engine::Text>("tw/bg/groups/group4/title")->text(), "Casual Games");
    EXPECT_TRUE(harness->Find(std::string(kWin) + "top/servicesBar"));
    EXPECT_TRUE(harness->Find(std::string(kWin) + "bottom/houseBanner"));
}

TEST_F(MoreFunTest, GameButtonsShowOnlyListedGamesAndLaunchWithoutAnUnlockTest) {
    List({Type::Memory, Type::Cube, Type::Weight});
    StartCatalogue();
    Open();
    // Listed games show; hidden ones are switched off.
    EXPECT_TRUE(harness->Find(std::string(kWin) + "tw/bg/bottom/game1"));
    EXPECT_TRUE(harness->Find(std::string(kWin) + "tw/bg/bottom/game8"));
    // Find also returns objects that are switched off, so whether a button is hidden has to be
    // read from its active state.
    EXPECT_FALSE(harness->Find(std::string(kWin) + "tw/bg/bottom/game3")->activeInHierarchy());
    EXPECT_EQ(At<engine::Text>("tw/bg/bottom/game1/title")->text(), "Memory Cards");
    EXPECT_EQ(Shown(At<AutoIconSizeComponentOG>("tw/bg/bottom/game1/icon")), "og_memory");
    ASSERT_TRUE(Tap("tw/bg/bottom/game1"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"game 1 0 OGEntry_MoreFunBtn"}));

    // Even a priced game launches at once: the layout places these buttons only for free games.
    OtherGameBtn* btn = At<OtherGameBtn>("tw/bg/bottom/game8");
    // Rebinds the button in place. The jump recorded below carries Weight's number 6, although the
    // object is still called game8: the launch follows the bound type, not the layout name.
    btn->ResetType(Type::Weight);
    harness->StepSeconds(0.3);  // the click cool-down
    ASSERT_TRUE(Tap("tw/bg/bottom/game8"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"game 6 0 OGEntry_MoreFunBtn"}));

    // The window stays open through the change, so both titles must refresh by themselves. The
    // rebound button has to show Weight's name, not that of the game it was laid out for.
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    EXPECT_EQ(At<engine::Text>("tw/bg/bottom/game1/title")->text(), "记忆翻牌");
    EXPECT_EQ(btn->txtTitle->text(), "比轻重");

    // A type without a row keeps the layout as it is and does nothing.
    engine::GameObject* go = Ui("plain");
    auto* title = Make<engine::Text>("title", go);
    title->SetText("layout");
    auto* click = go->AddComponent<ZinClickComponentOG>();
    // Switched off while the parts are wired, so btn and txtTitle are in place by the time the
    // component's object is switched on.
    go->SetActive(false);
    auto* none = go->AddComponent<OtherGameBtn>();
    none->btn = click;
    none->txtTitle = title;
    go->SetActive(true);
    EXPECT_EQ(none->game, nullptr);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(title->text(), "layout");
    // No handler was attached, which is why a tap on such a button does nothing.
    EXPECT_FALSE(click->OnClick);
}

// Only the three listed math games take part, so one full turn is Cube, Calculate, Weight and back
// to Cube.
TEST_F(MoreFunTest, GroupButtonsStepThroughTheirGamesIconsOnTheMonotonicClock) {
    List({Type::Cube, Type::Calculate, Type::Weight});  // math games by group_sort: Cube, Calculate, Weight
    StartCatalogue();
    Open();
    auto* icon = At<AutoIconSizeComponentOG>("tw/bg/groups/group1/face/icon");
    EXPECT_EQ(Shown(icon), "og_cube");
    // With the 0.4 s spent in Open this makes 4.9 s, just short of the 5 s step. The next 0.6 s
    // leads to 5.5 s and the second icon, and the two 5 s waits then land at 10.5 and 15.5 s, each
    // about half a second past a change.
    harness->StepSeconds(4.5);
    EXPECT_EQ(Shown(icon), "og_cube");
    harness->StepSeconds(0.6);
    EXPECT_EQ(Shown(icon), "og_calculate");
    harness->StepSeconds(5.0);
    EXPECT_EQ(Shown(icon), "og_weight");
    harness->StepSeconds(5.0);
    EXPECT_EQ(Shown(icon), "og_cube");
    // A group whose games are all hidden keeps its layout picture.
    EXPECT_EQ(Shown(At<AutoIconSizeComponentOG>("tw/bg/groups/group5/face/icon")), "og_group_party");

    ASSERT_TRUE(Tap("tw/bg/groups/group1"));
    // The 3 is the number of listed games in the group; hidden ones are not passed on.
    EXPECT_EQ(Take(), (std::vector<std::string>{"group 1 (3) OGEntry_MoreFunGroup"}));
    LanguageManager::inst().SetLanguageType(LanguageType::JPN);
    EXPECT_EQ(At<engine::Text>("tw/bg/groups/group1/title")->text(), "算数ゲーム");
}

TEST_F(MoreFunTest, RotatingIconsShowOnlyUnlockedGamesAndKeepTheirStateWhenNoneIs) {
    // Board games (display group 1): SharpChess and AnimalChess free, SnakeChess priced, FlyChess by video.
    List({Type::SharpChess, Type::AnimalChess, Type::SnakeChess, Type::FlyChess});
    StartCatalogue();
    Open();
    MoreFunIcons* board = At<MoreFunIcons>("tw/bg/bottom/icons1");
    // Locked games stay in the list; they are skipped only when an icon is about to be shown. That
    // lets a game unlocked later appear without rebuilding the list.
    ASSERT_EQ(board->games.size(), 4u);
    std::vector<std::string> order;
    // The order is shuffled, so the expected icons are read from the widget's own list, keeping
    // only games that are unlocked now.
    for (const auto& g : board->games)
        if (OtherGameMgr::inst().IsUnlock(static_cast<Type>(g->id), g->unlock_item, g->unlock_value))
            order.push_back(g->icon);
    // Must stop the test on failure, since order[0] and order[1] are used below.
    ASSERT_EQ(order.size(), 2u);
    // The open games in the shuffled order, again and again: 5 s after a step the pulse plays, and the next
    // icon shows when it ends.
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(Shown(board->icon.Get()));
        const auto shownAt = UtilsTime::GetMonotonicMilSecond();
        ASSERT_TRUE(harness->StepUntil([&] { return board->tw->isPlaying(); }, 6 * 60));
        // The first round is not measured: its icon has been up since Open, which already used 0.4
        // s, so the wait would come out near 4600 ms. Later rounds start right as a pulse ends.
        // The 20 ms tolerance is a little more than one frame at 60 frames a second.
        if (i > 0) {
            EXPECT_NEAR(UtilsTime::GetMonotonicMilSecond() - shownAt, 5000, 20);
        }
        EXPECT_EQ(Shown(board->icon.Get()), seen.back()) << "before the pulse ended";
        ASSERT_TRUE(harness->StepUntil([&] { return !board->tw->isPlaying(); }, 60));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{order[0], order[1], order[0], order[1]}));
    ASSERT_TRUE(Tap("tw/bg/bottom/icons1"));
    // Read from the widget because the shuffle decides which of the two open games is showing.
    const std::string shown = std::to_string(board->game->id);
    EXPECT_EQ(Take(), (std::vector<std::string>{"game " + shown + " 0 OGEntry_IconBtn"}));
    // With a jump group set, the same tap opens that group instead of the game shown. The 4 in the
    // result counts the locked games too.
    board->jumpGroup = Group::ChessGameGroup;
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Tap("tw/bg/bottom/icons1"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"group 2 (4) OGEntry_IconGroupBtn"}));

    // Casual games (display group 2) are all hidden here: the icon keeps its layout picture and a tap does
    // nothing.
    MoreFunIcons* casual = At<MoreFunIcons>("tw/bg/bottom/icons2");
    EXPECT_TRUE(casual->games.empty());
    EXPECT_EQ(Shown(casual->icon.Get()), "og_group_casual");
    ASSERT_TRUE(Tap("tw/bg/bottom/icons2"));
    EXPECT_TRUE(Take().empty());

    // Only locked games: each is tried once per step and the icon keeps what it showed.
    casual->games = {OtherGameMgr::inst().GetGame(Type::SnakeChess), OtherGameMgr::inst().GetGame(Type::FlyChess)};
    casual->curIdx = 0;
    casual->ShowIcon();
    EXPECT_EQ(Shown(casual->icon.Get()), "og_group_casual");
    EXPECT_EQ(casual->game, nullptr);
    // Two games, two tries: the search ends after one pass over the list instead of looping on
    // when everything is locked.
    EXPECT_EQ(casual->curIdx, 2);
    // Once one is unlocked it shows at the next step.
    OtherGameMgr::inst().UnlockGame(Type::FlyChess);
    // One whole step: the 5 s wait, the pulse, at whose end the icon changes, and a small margin.
    // SnakeChess is still locked, so FlyChess is the only one that can show.
    harness->StepSeconds(5.0 + casual->tw->duration + 0.05);
    EXPECT_EQ(Shown(casual->icon.Get()), "og_flychess");
}

// Keeps is called directly on a hand-made row and icon, so the rules are tested apart from the
// shipped table and layout.
TEST_F(MoreFunTest, IconFiltersByDisplayGroupAndGroup) {
    StartCatalogue();
    auto* icons = Make<MoreFunIcons>("icons");
    OtherGame row;
    // The row stays a chess game throughout; the cases vary its display group and the icon's
    // settings.
    row.group = static_cast<int>(Group::ChessGameGroup);
    struct Case {
        // The first number belongs to the game, the second to the icon. They must be equal unless
        // one of them is 0, which matches anything.
        int display, displayGroup;
        // The two work in opposite ways: filter drops games of its group, only drops games of any
        // other group, and NONE switches either off. For the chess row, filter Math keeps it while
        // only Math drops it.
        Group filter, only;
        bool keeps;
    } cases[] = {
        {1, 1, Group::NONE, Group::NONE, true},
        {2, 1, Group::NONE, Group::NONE, false},
        {0, 1, Group::NONE, Group::NONE, true},  // a game of any display group
        {2, 0, Group::NONE, Group::NONE, true},  // an icon of any display group
        {1, 1, Group::ChessGameGroup, Group::NONE, false},
        {1, 1, Group::MathGameGroup, Group::NONE, true},
        {1, 1, Group::NONE, Group::ChessGameGroup, true},
        {1, 1, Group::NONE, Group::MathGameGroup, false},
    };
    // Icon and row are reused, so all four varying fields are set afresh for each case.
    for (const Case& c : cases) {
        row.display = c.display;
        icons->displayGroup = c.displayGroup;
        icons->filterGroup = c.filter;
        icons->onlyShowGroup = c.only;
        EXPECT_EQ(icons->Keeps(row), c.keeps) << c.display << " " << c.displayGroup;
    }
}

TEST_F(MoreFunTest, CountersShowChangesAndTheirAddButtonsGetMore) {
    StartCatalogue();
    MoneyManager::inst().AddMoney(10, MoneyManager::Money1);
    Open();
    auto* diamonds = At<MoneyComponent>("top/diamond");
    auto* hints = At<MoneyComponent>("top/hint");
    EXPECT_EQ(diamonds->txt->text(), "10");
    EXPECT_EQ(hints->txt->text(), "0");
    EXPECT_EQ(diamonds->icon->sprite()->path(), "Item/20001");
    EXPECT_EQ(hints->icon->sprite()->path(), "Item/20002");
    // Sets the clip for a gain, so the effect counts below can tell a gain, which plays it, from a
    // spend, which stays silent.
    diamonds->getMoneySe = engine::Resources::Load<engine::AudioClip>("se/getDiamond");
    SoundManager* sound = SoundManager::inst();

    // 10 - 3 = 7, and the text is checked without stepping a frame: the counter follows the change
    // at once. The signed "-3" beside it is temporary and goes when its tween ends.
    MoneyManager::inst().UseMoney(3, MoneyManager::Money1);
    EXPECT_EQ(diamonds->txt->text(), "7");
    EXPECT_TRUE(diamonds->txtAdd->gameObject()->activeSelf());
    EXPECT_EQ(diamonds->txtAdd->text(), "-3");
    EXPECT_EQ(diamonds->txtAdd->color(), diamonds->red);
    EXPECT_EQ(sound->playingEffectCount(), 0);
    EXPECT_FALSE(hints->txtAdd->gameObject()->activeSelf());  // another currency
    harness->StepSeconds(diamonds->twAdd->duration + 0.1);
    EXPECT_FALSE(diamonds->txtAdd->gameObject()->activeSelf());

    // 7 + 5 = 12. The same change label is used again, now with a plus sign and the other colour.
    MoneyManager::inst().AddMoney(5, MoneyManager::Money1);
    EXPECT_EQ(diamonds->txtAdd->text(), "+5");
    EXPECT_EQ(diamonds->txtAdd->color(), diamonds->green);
    EXPECT_EQ(sound->playingEffectCount(), 1);
    EXPECT_EQ(diamonds->txt->text(), "12");

    // Diamonds: the shop, asking for the banner when it closes; hints: the exchange question.
    slots.Take();
    ASSERT_TRUE(Tap("top/diamond/btnAdd"));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData hide SHOP_GAME_ADD_BTN"}));
    // Plays the part of the shop closing, by running the callback the button handed over. The
    // banner request must come from there and not from the tap itself.
    slots.shopHide();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
    ASSERT_TRUE(Tap("top/hint/btnAdd"));
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x1 to get [Game coin] x100?");
    // The exchange is asked in a message box, so no outside call such as the shop may have been
    // made.
    EXPECT_TRUE(slots.Take().empty());
}

TEST_F(MoreFunTest, TheWindowPopsInHidesTheBannerAndClosesOnceThenIsBuiltAgain) {
    StartCatalogue();
    std::vector<std::string> shown;
    MoreFunWindow::OnShowEvent = [&](const std::string& text) { shown.push_back(text); };
    MoreFunWindow* w = MoreFunWindow::inst();
    w->SetDataAndShow("MoreFun_Home");
    // The event is static and its handler refers to a local of this test, so it is cleared as soon
    // as the one call has been seen.
    MoreFunWindow::OnShowEvent = {};
    EXPECT_EQ(shown, (std::vector<std::string>{"MoreFun_Home"}));
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"HideBanner"}));
    EXPECT_TRUE(w->tw->isPlaying());
    harness->StepSeconds(0.4);

    // The reference turns false once the window is destroyed; w itself must not be used after that
    // point.
    engine::Ref<MoreFunWindow> first(w);
    int hides = 0;
    w->OnHide.Add([&] { ++hides; });
    ASSERT_TRUE(Tap("tw/bg/btnClose"));
    // While the closing tween runs both flags are true: the window is still showing but already on
    // its way out. The two further closes below fall into this stretch, and OnHide must still fire
    // just once.
    EXPECT_TRUE(w->isHiding);
    EXPECT_TRUE(w->isShowing);
    w->toClose();  // a second close while closing changes nothing
    ASSERT_TRUE(Tap("btnClose2"));
    harness->StepSeconds(0.4);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(first);  // destroyed when hidden
    // Not over the home screen: no banner.
    EXPECT_TRUE(slots.Take().empty());

    MoreFunWindow* again = MoreFunWindow::inst();
    EXPECT_NE(again, nullptr);
    again->Show();
    // A window left over from the first round would still carry isHiding, and would then ignore
    // the close that follows.
    EXPECT_FALSE(again->isHiding);
    harness->StepSeconds(0.4);
    engine::testing::UiDriver ui(*harness);
    // The back key must close the window just as its buttons do.
    ui.PressEscape();
    harness->StepSeconds(0.4);
    EXPECT_FALSE(WindowManager::inst().IsShowingExactly("MoreFunWindow"));
}

}  // namespace
