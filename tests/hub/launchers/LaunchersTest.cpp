// Every launcher on recording slots: what opens first and with what, and what its callback opens; the
// seats, letter groups, word groups, number tracing, the party deck and the claw machine's turn.

#include <gtest/gtest.h>

#include "core/table/EnglishAlphabet.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "hub/launchers/AnimalChessWrap.h"
#include "hub/launchers/DollCatcherWrap.h"
#include "hub/launchers/OtherGameWrapAuto.h"
#include "hub/launchers/YouDoIGuestWrap.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/windows/CommonPassWindow.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/StartSlots.h"
#include "ui/window/UIManager.h"

namespace {

using Type = OtherGameType;

// An empty name falls back to the word itself, and the picture path is always "pic/" plus the
// word. Word("cat") thus gives name "cat" and path "pic/cat", which the party deck test finds
// again on its cards.
std::shared_ptr<EnglishWords> Word(std::string word, std::string name = "") {
    auto w = std::make_shared<EnglishWords>();
    w->word = word;
    w->name = name.empty() ? word : name;
    w->path = "pic/" + word;
    return w;
}

// An empty word list is allowed and gives a group with a type but nothing to ask. The quiz test
// uses Group(3, 4, {}) for this.
EnglishGroupWords Group(int type, int small, std::vector<std::string> words) {
    EnglishGroupWords g;
    g.type = type;
    g.small_type = small;
    for (auto& w : words) g.list.push_back(Word(w));
    return g;
}

// Packs a seat into one comparable string: isSelect, isRobot and robotIdx, then the sprite, then
// canNotSetRobot and mustSelect. "111 head2_8 01" is a selected computer seat with robot index 1
// that may be switched and must stay selected. " named" follows if the seat carries a name, so the
// expected texts also prove that default seats have none.
std::string Seat(const std::shared_ptr<ChessPlayerSet>& s) {
    return std::to_string(s->isSelect) + std::to_string(s->isRobot) + std::to_string(s->robotIdx) + " " + s->spName +
           " " + std::to_string(s->canNotSetRobot) + std::to_string(s->mustSelect) + (s->name.empty() ? "" : " named");
}

std::vector<std::string> Seats(const ChessPlayerSets& seats) {
    std::vector<std::string> out;
    for (const auto& s : seats) out.push_back(Seat(s));
    return out;
}

// Starts the UI and runs one frame before any launcher is called, then listens to the enter event
// and the log. The screen size comes in through the options because the harness needs it at
// construction; the default is landscape.
class LaunchersTest : public HubFixture {
protected:
    explicit LaunchersTest(engine::testing::HarnessOptions options = Landscape()) : HubFixture(options) {
        StartUi();
        Step();
        OtherGameWrap::OnEnterGameWindow = [this](Type type) { entered.push_back(static_cast<int>(type)); };
        hook_ = engine::AddLogHook(
            [this](std::string_view m, std::string_view, engine::LogType) { logged.emplace_back(m); });
    }
    // The hook writes into `logged` through `this`. The destructor body runs before the members
    // are destroyed, so the hook is gone while the vector still exists.
    ~LaunchersTest() override { engine::RemoveLogHook(hook_); }

    // Compares whole lines, not parts of them, so an expected message must be given in full.
    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }

    // Take() hands over the window calls noted since the last Take(), so each check sees the calls
    // of its own step. The callbacks a launcher passed to its window are kept here too, and the
    // tests run them by hand.
    StartSlots slots;
    std::vector<int> entered;
    std::vector<std::string> logged;

private:
    // The id from AddLogHook, kept because RemoveLogHook needs it.
    int hook_ = 0;
};

// Checks the first window of each type and that exactly one enter event is raised per launch.
// LinkLine passes its level on (3 gives "LinkNumberWindow 3"), while DragLine opens with 1 for
// level 3 and level 0 alike. "pick" marks a window that was given a row callback, "-" one that was
// not.
TEST_F(LaunchersTest, PlainLaunchersOpenTheirFirstWindow) {
    struct Case {
        Type type;
        int lvl;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {Type::LinkLine, 3, {"LinkNumberWindow 3"}},
        {Type::DragLine, 3, {"DragLineWindow 1"}},
        {Type::DragLine, 0, {"DragLineWindow 1"}},
        {Type::LearnUnit, 2, {"AlphabetSelectWindow 18 -"}},
        {Type::WriteUnit, 2, {"AlphabetSelectWindow 20 -"}},
        {Type::FindUnit, 2, {"AlphabetSelectWindow 21 pick"}},
        {Type::LearnWord, 2, {"EnglishWordSelectWindow 22 - -"}},
        {Type::ListenWord, 2, {"EnglishWordSelectWindow 23 pick -"}},
        {Type::PicWordGame, 2, {"EnglishWordSelectWindow 25 pick -"}},
        {Type::GuestWord, 2, {"EnglishWordSelectWindow 26 pick -"}},
        {Type::MonopolyGame, 0, {}},
        {Type::WordGame, 0, {}},
    };
    // The last two cases expect no window call but still expect the enter event, so the event does
    // not depend on a window opening.
    for (const Case& c : cases) {
        entered.clear();
        OtherGameWrapAuto::JumpGame(c.type, c.lvl);
        EXPECT_EQ(slots.Take(), c.calls) << static_cast<int>(c.type);
        EXPECT_EQ(entered, (std::vector<int>{static_cast<int>(c.type)}));
    }
    // No launcher: the number patterns and the hub's own lists open nothing and raise nothing.
    entered.clear();
    // Unlike the empty cases above, these types must not raise the enter event either.
    for (Type type : {Type::FindRule, Type::Memory, Type::Calculate, Type::NONE}) OtherGameWrapAuto::JumpGame(type, 1);
    EXPECT_TRUE(slots.Take().empty());
    EXPECT_TRUE(entered.empty());
}

// Follows both games from launch to game window. The seat window opens first, and the game window
// opens when the test runs the start callback that the launcher handed over.
TEST_F(LaunchersTest, TwoSeatGamesOpenTheSeatWindowThenTheGame) {
    slots.gameTypeWorld = 0;
    OtherGameWrapAuto::JumpGame(Type::AnimalChess, 4);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ChessPlayerSelectWindow AnimalChess Start - 0 1"}));
    // The first seat is a child that cannot become a computer, the second a computer that can be
    // switched to a child. Both must stay selected, as these games need two sides.
    EXPECT_EQ(Seats(slots.seatDefaults), (std::vector<std::string>{"100 head1_0 11", "111 head2_8 01"}));
    // Two children: play type true; a computer seat (selected or not) makes it false.
    auto seats = AnimalChessWrap::DefaultSeats();
    seats[1]->isRobot = false;
    slots.seatStart(seats);
    seats[1]->isRobot = true;
    seats[1]->isSelect = false;
    slots.seatStart(seats);
    // The leading 2 stays the same although the second seat is no longer selected in the second
    // call; the next number changes from 1 to 0 with the computer flag.
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"AnimalChessWindow 2 1 0", "AnimalChessWindow 2 0 0"}));

    OtherGameWrapAuto::JumpGame(Type::SharpChess, 0);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ChessPlayerSelectWindow SharpChess Start - 0 1"}));
    EXPECT_EQ(Seats(slots.seatDefaults), (std::vector<std::string>{"100 head1_0 11", "111 head2_8 01"}));
    slots.seatStart(slots.seatDefaults);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"SharpChessWindow 2"}));
    // Two launches give two events although the start callbacks ran three times in all: the event
    // belongs to the launch, not to the start of a game.
    EXPECT_EQ(entered, (std::vector<int>{13, 16}));
}

// Maps of groups 1 (snakes) and 2 (ludo): `snakes` and `ludo` of them.
void Maps(int snakes, int ludo) {
    // Emptied first so that the counts are exact, whatever the list held before.
    OtherGameMapsList::inst().list.clear();
    int id = 1;
    // Ids run on across the groups and stay unique: Maps(1, 3) gives id 1 to the snakes map and
    // ids 2 to 4 to the ludo maps.
    for (auto [group, count] : {std::pair{1, snakes}, std::pair{2, ludo}})
        for (int i = 0; i < count; ++i) {
            auto map = std::make_shared<OtherGameMaps>();
            map->id = id++;
            map->group = group;
            OtherGameMapsList::inst().list.push_back(map);
        }
}

// With one map the seats lead straight to the game on map 0. With more, a map window comes
// between, opened with the saved map and the number of maps: saved map 2 of three gives "2 3".
TEST_F(LaunchersTest, LudoOffersItsMapsOnlyWhenThereIsAChoice) {
    // The second seat starts unselected. The game window still reports 4 below, so the seats are
    // passed on without dropping the unselected ones.
    const std::vector<std::string> seats = {"100 head1_0 00", "000 head1_1 00", "111 head2_8 00", "110 head2_0 00"};
    struct Case {
        int maps;
        int savedMap;
        std::vector<std::string> afterSeats;
    };
    for (const Case& c : {Case{1, 0, {"LudoChessWindow 4 0"}}, Case{2, 0, {"ChessMapSelectWindow 0 2"}},
                          Case{3, 2, {"ChessMapSelectWindow 2 3"}}}) {
        // Every round starts from fresh singletons. Maps() has to come after the reset because it
        // fills a list that is reached through inst().
        SingletonRegistry::ResetForTests();
        Maps(1, c.maps);
        // Written in every round, also as 0, so that no round reads the map saved by another one.
        engine::Prefs::SetInt("LUDO_MAP_KEY", c.savedMap);
        entered.clear();
        OtherGameWrapAuto::JumpGame(Type::FlyChess, 5);
        // The start button names the next step, so its text has to follow the same map count that
        // decides whether the map window opens.
        const std::string text = c.maps > 1 ? "Select Map" : "Start";
        EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ChessPlayerSelectWindow LudoChess " + text + " - 0 2"}));
        EXPECT_EQ(Seats(slots.seatDefaults), seats);
        // Checked before seatStart runs: the enter event comes with the seat window, not with the
        // game.
        EXPECT_EQ(entered, (std::vector<int>{15}));
        slots.seatStart(slots.seatDefaults);
        EXPECT_EQ(slots.Take(), c.afterSeats) << c.maps;
        if (c.maps > 1) {
            // The chosen index becomes the last number of the game window call; the four seats are
            // carried through the map window unchanged.
            slots.mapChosen(1);
            EXPECT_EQ(slots.Take(), (std::vector<std::string>{"LudoChessWindow 4 1"}));
        }
    }
    // Without maps: logged, nothing opens, no event.
    SingletonRegistry::ResetForTests();
    // Two snakes maps exist here, so the launch fails for want of ludo maps and not because the
    // list is empty. This shows that maps are counted by group.
    Maps(2, 0);
    entered.clear();
    OtherGameWrapAuto::JumpGame(Type::FlyChess, 0);
    EXPECT_TRUE(slots.Take().empty());
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(Logged("没有地图配置"));
}

TEST_F(LaunchersTest, SnakesAlwaysOfferTheMapWindow) {
    // Neither one map nor none skips the map window, unlike ludo. The three ludo maps are there to
    // show that they are not counted: the window is told 1 or 0.
    for (int maps : {1, 0}) {
        SingletonRegistry::ResetForTests();
        Maps(maps, 3);
        OtherGameWrapAuto::JumpGame(Type::SnakeChess, 0);
        EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ChessPlayerSelectWindow SnakeChess Select Map - 0 1"}));
        EXPECT_EQ(Seats(slots.seatDefaults),
                  (std::vector<std::string>{"100 head1_0 00", "000 head1_1 00", "111 head2_8 00", "010 head2_0 00"}));
        // The default seats include an unselected child and an unselected computer, yet the game
        // window below still gets four seats.
        slots.seatStart(slots.seatDefaults);
        EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ChessMapSelectWindow 0 " + std::to_string(maps)}));
        slots.mapChosen(0);
        EXPECT_EQ(slots.Take(), (std::vector<std::string>{"SnakeChessWindow 4 0"}));
    }
}

// The picked number is a row index counted from 0: row 1 of the three letters is B. Index 3 is one
// past the last row and opens nothing, so a single call is expected from two picks.
TEST_F(LaunchersTest, FindUnitOpensTheLetterOfThePickedRow) {
    EnglishAlphabetList::inst().list =
        EnglishAlphabetList::FromText(
            R"({"list": [{"id": 5, "name": "A"}, {"id": 1, "name": "B"}, {"id": 0, "name": "C"}]})")
            .list;
    OtherGameWrapAuto::JumpGame(Type::FindUnit, 0);
    // Drops the select window's own call, leaving only what the picks open for the check.
    slots.Take();
    slots.pick(1);
    slots.pick(3);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ElementFindWindow B"}));
}

// A new group starts wherever listen_group differs from the letter before. F has the same value as
// A and B but follows E, so it forms a second group 1 of its own instead of joining them.
TEST_F(LaunchersTest, ListenUnitGroupsLettersByTheirRunsOfListenGroup) {
    EnglishAlphabetList::inst().list = EnglishAlphabetList::FromText(R"({"list": [
        {"name": "A", "listen_group": 1}, {"name": "B", "listen_group": 1}, {"name": "C", "listen_group": 2},
        {"name": "D", "listen_group": 2}, {"name": "E", "listen_group": 2}, {"name": "F", "listen_group": 1}]})")
                                           .list;
    slots.starTotal = 3;
    OtherGameWrapAuto::JumpGame(Type::ListenUnit, 0);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"AlphabetSelectGroupWindow 19 3"}));
    std::vector<std::string> groups;
    for (const auto& g : slots.letterGroups) {
        std::string text = std::to_string(g.group) + ":";
        for (const auto& l : g.letters) text += l->name;
        // The total is the stars per letter times the letters in the group: two letters at 3 give
        // "3/6", three give "3/9".
        text += " " + std::to_string(g.starsPerLetter) + "/" + std::to_string(g.totalStar);
        EXPECT_EQ(g.type, Type::ListenUnit);
        groups.push_back(text);
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"1:AB 3/6", "2:CDE 3/9", "1:F 3/3"}));
}

// The three word games share the path from picked group to quiz and differ in the quiz window.
// pick(2) takes the third group, type 5 with three words, and those words must reach the quiz.
TEST_F(LaunchersTest, WordGroupGamesOpenTheirQuizOnThePickedGroup) {
    slots.wordGroups = {Group(1, 2, {"cat", "dog"}), Group(3, 4, {}), Group(5, 1, {"red", "blue", "green"})};
    slots.starTotal = 9;
    struct Case {
        Type type;
        std::string quiz;
    };
    for (const Case& c : {Case{Type::ListenWord, "EnglishListenWindow 23 3 0 5 1 0 9 4"},
                          Case{Type::PicWordGame, "EnglishPicGuestWindow 25 3 0 5 1 0 9 4"},
                          Case{Type::GuestWord, "EnglishWordGuestWindow 26 3 0 5 1 1 0"}}) {
        OtherGameWrapAuto::JumpGame(c.type, 0);
        slots.Take();
        slots.pick(2);
        EXPECT_EQ(slots.Take(), (std::vector<std::string>{c.quiz}));
        EXPECT_EQ(slots.words.size(), 3u);
        // A group without words: logged, nothing opens; an index without a group: the same.
        logged.clear();
        // Index 1 is the group without words and index 7 lies past the last of the three groups.
        // Both must return before any window opens.
        slots.pick(1);
        slots.pick(7);
        EXPECT_TRUE(slots.Take().empty());
        // The message names the type and small type of the empty group at index 1. The log was
        // cleared in this round, so a line from an earlier game cannot satisfy the check.
        EXPECT_TRUE(Logged("error,没有该组数据，type=3,small_type=4"));
    }
}

// The picked index chooses both the word and the trace: pick(1) gives "one" and "num1" from a list
// that starts at "zero".
TEST_F(LaunchersTest, WriteNumberTracesThePickedNumberThenShowsTheResult) {
    slots.wordGroups = {Group(7, 1, {"zero", "one", "two"})};
    OtherGameWrapAuto::JumpGame(Type::WriteNumber, 0);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"NumberSelectWindow 27 3 0"}));
    slots.pick(1);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"OGUnitDrawWindow 27 one 0 3 num1 [][]"}));
    // Has to stop the test if the launcher handed over no callback, because the next line calls
    // it.
    ASSERT_TRUE(slots.drawDone);
    slots.drawDone();
    // The result window is looked for after half a second of frames, not straight after the
    // callback.
    harness->StepSeconds(0.5);
    EXPECT_TRUE(CommonPassWindow::inst()->isShowing);
}

// Walks the chain of callbacks: the team panel, then the info panel, then the game with its deck.
// The group of type 7 holds the number words and must stay out of the deck, which leaves three
// cards from five words.
TEST_F(LaunchersTest, ThePartyGameBuildsItsDeckOnceWithoutNumbersAndStartsFromTheTeams) {
    slots.wordGroups = {Group(1, 1, {"cat", "dog"}), Group(7, 1, {"one", "two"}), Group(2, 3, {"apple"})};
    OtherGameWrapAuto::JumpGame(Type::YouDoIGuest, 0);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"GuestGameMgr::GetPlayerSets YouDoIGuest 2",
                                                      "SetPlayerDatasNoSex::SetPlayers 2 YouDoIGuest",
                                                      "SetPlayerPartyGamePanel YOU_DO_I_GUEST_GUIDE9 9"}));
    // Stops the test before the indexed reads below if the teams are not there.
    ASSERT_EQ(slots.teamStore.size(), 2u);
    EXPECT_EQ(slots.teamStore[0]->name, "Red Team");
    EXPECT_EQ(slots.teamStore[0]->spName, "head1_1");
    EXPECT_EQ(slots.teamStore[1]->name, "Green Team");
    EXPECT_EQ(slots.teamStore[1]->spName, "head2_3");
    for (const auto& t : slots.teamStore) EXPECT_TRUE(t->isSelect && t->canNotSetRobot && !t->isRobot);

    slots.teamsStart();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"InfoPartyGamePanel 2 13 5 1 1"}));
    // The 180 given here arrives in the game window's call. The deck is handed over just before
    // that window opens.
    slots.turnsStart(true, 180);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"GuestGameMgr::SetQuesions 3", "YouDoIGuestWindow 2 180 0 1"}));
    std::vector<std::string> cards;
    // Score and question are joined without a space, so "1cat pic/cat cat" reads as score 1,
    // question "cat", picture path and picture name.
    for (const auto& c : slots.deck)
        cards.push_back(std::to_string(c->score) + c->quesion + " " + c->iconPath + " " + c->iconName);
    EXPECT_EQ(cards, (std::vector<std::string>{"1cat pic/cat cat", "1dog pic/dog dog", "1apple pic/apple apple"}));
    const auto first = slots.deck;

    // Saved teams win over the defaults; a second launch keeps the deck though the words changed.
    auto saved = std::make_shared<GuestGamePlayerData>();
    saved->name = "Tigers";
    slots.savedTeams = {saved};
    // A deck built anew would gain a fourth card for "sun", so this group reveals any rebuild.
    slots.wordGroups.push_back(Group(4, 1, {"sun"}));
    OtherGameWrapAuto::JumpGame(Type::YouDoIGuest, 0);
    slots.teamsStart();
    slots.turnsStart(false, 60);
    slots.Take();
    // The lists hold pointers, so equality here means the very same team objects, and below the
    // very same cards, not equal copies.
    EXPECT_EQ(slots.teamStore, slots.savedTeams);
    EXPECT_EQ(slots.deck, first);
}

TEST_F(LaunchersTest, TheClawMachineWaitsHalfASecondAfterTurningALandscapeScreen) {
    // The half-second wait applies to a launch from landscape, so the test is pointless unless it
    // starts there.
    ASSERT_GT(engine::Screen::width(), engine::Screen::height());
    // The "top" object stays visible during the wait and is hidden once the machine's window
    // opens.
    engine::GameObject* top = UIManager::inst().root->transform()->Find("top")->gameObject();
    OtherGameWrapAuto::JumpGame(Type::DollCatcher, 3);
    EXPECT_TRUE(top->activeSelf());
    // The orientation is requested at once; only the window waits.
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // 0.45 seconds is just short of the half second and the next 0.1 brings the total to 0.55, so
    // the two checks enclose the moment of opening.
    harness->StepSeconds(0.45);
    EXPECT_TRUE(slots.calls.empty());
    EXPECT_TRUE(top->activeSelf());
    harness->StepSeconds(0.1);
    // The launch was given level 3 and the next one gets 0, yet both open with 1: the level does
    // not reach this window.
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"CatchDollWindow 1"}));
    EXPECT_FALSE(top->activeSelf());
    EXPECT_LT(engine::Screen::width(), engine::Screen::height());
    EXPECT_EQ(entered, (std::vector<int>{29}));

    // A second launch reuses the opener; from portrait it waits one frame.
    OtherGameWrapAuto::JumpGame(Type::DollCatcher, 0);
    EXPECT_TRUE(slots.calls.empty());
    Step();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"CatchDollWindow 1"}));
    // The opener kept by the launcher is the same object that a search by name finds, so the
    // second launch went through the one in the scene.
    EXPECT_EQ(DollCatcherWrap::dollCtrl->gameObject(), engine::GameObject::Find("DollCatcherCtrl"));
}

class PortraitLaunchersTest : public LaunchersTest {
protected:
    // Static because it is called to build the base class argument, before any part of this object
    // exists.
    static engine::testing::HarnessOptions Portrait() {
        engine::testing::HarnessOptions options;
        options.width = 1080;
        options.height = 1920;
        return options;
    }
    PortraitLaunchersTest() : LaunchersTest(Portrait()) {}
};

// Nothing has to be turned here, so one frame replaces the half-second wait. The window still must
// not open inside the launch call itself.
TEST_F(PortraitLaunchersTest, TheClawMachineOpensAFrameLaterFromPortrait) {
    OtherGameWrapAuto::JumpGame(Type::DollCatcher, 0);
    EXPECT_TRUE(slots.calls.empty());
    Step();
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"CatchDollWindow 1"}));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

}  // namespace
