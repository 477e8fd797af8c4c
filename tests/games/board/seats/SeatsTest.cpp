// Seats: their saved form, what a saved text that cannot be used gives, seat names and robot levels; the
// set-up window (rows, the name limit, start, close, hide) and the avatar picker on their packaged layouts.

#include <gtest/gtest.h>

#include "engine/gui/InputField.h"
#include "engine/gui/Toggle.h"
#include "engine/input/TextInput.h"
#include "engine/testing/LogCapture.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerHeadSelectWindow.h"
#include "games/board/seats/ChessPlayerSelectWindow.h"
#include "games/board/seats/ChessPlayerSetListItem.h"
#include "games/board/seats/ChessPlayerSetMgr.h"
#include "hub/launchers/LauncherKit.h"
#include "tests/games/board/BoardFixture.h"
#include "ui/lists/ListView.h"

namespace {

using Seat = LauncherKit;

// Arguments of Seat run isSelect, isRobot, robotIdx, spName, as the saved text in the first test
// shows. Seat 2 is the one that does not play, and both computer seats carry the level that
// belongs to their head: head2_8 is 1, head2_0 is 0.
ChessPlayerSets LudoDefaults() {
    return {Seat::Seat(true, false, 0, "head1_0"), Seat::Seat(false, false, 0, "head1_1"),
            Seat::Seat(true, true, 1, "head2_8"), Seat::Seat(true, true, 0, "head2_0")};
}

// The fifth argument bars a seat from becoming a computer. Seat 1 has it set, so its avatar picker
// opens without the robot panel, while seat 2 starts as a computer.
ChessPlayerSets AnimalDefaults() {
    return {Seat::Seat(true, false, 0, "head1_0", true, true), Seat::Seat(true, true, 1, "head2_8", false, true)};
}

// The windows are reached through inst(), and the seats they save lie in Prefs under the key given
// to Open. A test therefore sees one action from three sides: the rows on screen, the stored JSON
// and the lists passed to the start callback. The fresh set-up test relies on nothing being stored
// under LudoChess when it begins.
class SeatsTest : public BoardFixture {
protected:
    static constexpr const char* kRows = "chessplayerselectwindow/players/listPlayer/content/player";

    // Rows count from 0, one below the seat number: Row(2, "input") ends in player2/input and
    // belongs to seat 3. Without a child the path is that of the row itself.
    static std::string Row(int i, const std::string& child = "") {
        return std::string(kRows) + std::to_string(i) + (child.empty() ? "" : "/" + child);
    }
    // Opens the set-up window for key and waits out its slide.
    void Open(const std::string& key, const ChessPlayerSets& defaults, int minPlayer = 1) {
        // The callback only records, so a refused start shows as an unchanged started list. The
        // empty close action leaves the window to its own way of closing.
        ChessPlayerSelectWindow::inst()->SetDataAndShow(
            [this](const ChessPlayerSets& seats) { started.push_back(seats); }, key, defaults, "Start", {}, false,
            minPlayer);
        Seconds(0.6);
    }
    // Call this after Open, since the list gets its rows from the seats given there.
    ChessPlayerSetListItem* RowItem(int i) {
        return ChessPlayerSelectWindow::inst()->listPlayer->GetItem<ChessPlayerSetListItem>(i);
    }
    // Text that is not JSON makes parse throw, which fails the test, so use this only once the
    // window has saved.
    static nlohmann::json Saved(const std::string& key) { return nlohmann::json::parse(engine::Prefs::GetString(key)); }
    // The tap gives the field the focus, and the text then goes in as keyboard input, so the
    // field's own limit applies to it, unlike a check on SetText. A failed tap ends this helper
    // alone; the test itself runs on.
    void Type(int row, const std::string& text) {
        ASSERT_TRUE(Tap(Row(row, "input")));
        engine::TextInput::PushText(text);
        Step(2);
    }

    // One entry for each accepted start, holding the whole list that was handed over.
    std::vector<ChessPlayerSets> started;
};

TEST_F(SeatsTest, AFreshLudoSetUpShowsAndSavesTheDefaultsInTheirOrder) {
    Open("LudoChess", LudoDefaults(), 2);
    ASSERT_EQ(ChessPlayerSelectWindow::inst()->listPlayer->items.size(), 4u);
    EXPECT_TRUE(RowItem(0)->toggle->isOn());
    EXPECT_FALSE(RowItem(1)->toggle->isOn());
    // A row shows either the name input or the robot label, depending on isRobot: seat 1 is a
    // person, seats 3 and 4 are computers.
    EXPECT_FALSE(Shown(Row(0, "robotName")));
    EXPECT_TRUE(Shown(Row(2, "robotName")) && Shown(Row(3, "robotName")));
    EXPECT_FALSE(Shown(Row(2, "input")));
    Shot("board_seats_ludo_fresh.png");

    // Leaving saves the rows as they stand: the engine's JSON form, keys in the record's order.
    Back();
    Seconds(0.6);
    // The comparison is on raw text, so the order of the keys, the absence of spaces and the
    // fields at their zero values all count. Parsing first would hide a change in the stored form.
    EXPECT_EQ(
        engine::Prefs::GetString("LudoChess"),
        R"({"list":[)"
        R"({"name":"","isRobot":false,"spName":"head1_0","isSelect":true,"robotIdx":0,"canNotSetRobot":false,"mustSelect":false},)"
        R"({"name":"","isRobot":false,"spName":"head1_1","isSelect":false,"robotIdx":0,"canNotSetRobot":false,"mustSelect":false},)"
        R"({"name":"","isRobot":true,"spName":"head2_8","isSelect":true,"robotIdx":1,"canNotSetRobot":false,"mustSelect":false},)"
        R"({"name":"","isRobot":true,"spName":"head2_0","isSelect":true,"robotIdx":0,"canNotSetRobot":false,"mustSelect":false}]})");
    // Leaving saves but does not start a game.
    EXPECT_TRUE(started.empty());
}

TEST_F(SeatsTest, SavedTextThatCannotBeUsedGivesTheDefaults) {
    const ChessPlayerSets defaults = AnimalDefaults();
    struct Case {
        const char* saved;
        bool logged;
    };
    // No text and empty text both mean that nothing was saved yet and stay silent. The others hold
    // something unreadable and log an error: no JSON, an empty list, a list of the wrong type, an
    // array at the top level, and a list in which no entry is an object.
    const Case cases[] = {{nullptr, false},
                          {"", false},
                          {"not json", true},
                          {R"({"list":[]})", true},
                          {R"({"list":"x"})", true},
                          {R"([{"name":"a"}])", true},
                          {R"({"list":[7, "x"]})", true}};
    for (const Case& c : cases) {
        // Deleting first gives the nullptr case a key that is really absent and keeps one round's
        // text out of the next.
        engine::Prefs::DeleteKey("AnimalChess");
        if (c.saved) engine::Prefs::SetString("AnimalChess", c.saved);
        // A new capture in each round, set up before the call, so that errors of earlier rounds
        // are not counted.
        engine::testing::LogCapture log;
        const ChessPlayerSets got = ChessPlayerSetMgr::inst().GetPlayerSets("AnimalChess", defaults);
        // The elements are shared pointers, so equality compares addresses: the default seats
        // themselves must come back, not copies with the same values.
        EXPECT_EQ(got, defaults) << (c.saved ? c.saved : "(none)");
        EXPECT_EQ(!log.errors().empty(), c.logged) << (c.saved ? c.saved : "(none)");
    }
    // A usable list is read by key; what a seat lacks stays at its zero value.
    engine::Prefs::SetString("AnimalChess", R"({"list":[{"isRobot":true,"name":"Mia","robotIdx":2},{"x":1}]})");
    // The first entry lists its keys in another order than the saved form does, and the second has
    // only an unknown key; it still counts as a seat, hence the size of 2.
    const ChessPlayerSets got = ChessPlayerSetMgr::inst().GetPlayerSets("AnimalChess", defaults);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->name, "Mia");
    EXPECT_TRUE(got[0]->isRobot);
    EXPECT_EQ(got[0]->robotIdx, 2);
    EXPECT_FALSE(got[0]->isSelect);
    EXPECT_EQ(got[1]->spName, "");

    // The window shows the defaults for unusable text and writes them over it when left.
    engine::Prefs::SetString("AnimalChess", "{broken");
    Open("AnimalChess", defaults);
    EXPECT_EQ(ChessPlayerSelectWindow::inst()->listPlayer->items.size(), 2u);
    Back();
    Seconds(0.6);
    // Saved would throw if the broken text were still stored, so this also proves that it was
    // replaced.
    EXPECT_EQ(Saved("AnimalChess")["list"][1]["spName"], "head2_8");
}

TEST_F(SeatsTest, SeatNamesAndRobotLevels) {
    auto robot = Seat::Seat(true, true, 1, "head2_8");
    auto named = Seat::Seat(true, false, 0, "head1_0");
    // A typed name takes precedence over the numbered one, which is built only for a person whose
    // name is empty.
    named->name = "Mia";
    auto unnamed = Seat::Seat(true, false, 0, "head1_1");
    Language(LanguageType::EN);
    EXPECT_EQ(ChessPlayerSetMgr::GetPlayerName(robot.get(), 0), "AI Robot");
    EXPECT_EQ(ChessPlayerSetMgr::GetPlayerName(named.get(), 0), "Mia");
    // The second argument is the seat's index from 0, and the name shows it plus one: index 1
    // gives "Player 2". A robot's name ignores it.
    EXPECT_EQ(ChessPlayerSetMgr::GetPlayerName(unnamed.get(), 1), "Player 2");
    Language(LanguageType::CN);
    // The language is looked up at the time of the call, so the same seat object gives its name in
    // the new language.
    EXPECT_EQ(ChessPlayerSetMgr::GetPlayerName(unnamed.get(), 2), "玩家3");
    EXPECT_EQ(ChessPlayerSetMgr::GetPlayerName(robot.get(), 0), "机器人");

    ChessHeadMgr& heads = ChessHeadMgr::inst();
    // The defaults' computer levels are the places of their heads among the robot heads.
    EXPECT_EQ(heads.GetRobotIndex("head2_0"), 0);
    EXPECT_EQ(heads.GetRobotIndex("head2_8"), 1);
    // A person's head and an empty name are both absent from the robot heads and give -1, which
    // also serves as the test for "not a robot".
    EXPECT_EQ(heads.GetRobotIndex("head1_0"), -1);
    EXPECT_EQ(heads.GetRobotIndex(""), -1);
    EXPECT_EQ(heads.GetHeads(ChessHeadMgr::HeadType::Robot).size(), 4u);
    EXPECT_EQ(heads.GetHeads(ChessHeadMgr::HeadType::Child).size(), 8u);
    EXPECT_EQ(heads.GetHeads(ChessHeadMgr::HeadType::Parent).size(), 7u);
    // A kind outside the three above gives an empty list instead of failing.
    EXPECT_TRUE(heads.GetHeads(static_cast<ChessHeadMgr::HeadType>(5)).empty());
    // The result is random, so one draw would prove little. Each of the forty must be a head that
    // is not a robot's and for which a sprite exists.
    for (int i = 0; i < 40; ++i) {
        const std::string name = heads.GetRandomHeadSpriteName(false);
        EXPECT_EQ(heads.GetRobotIndex(name), -1) << name;
        EXPECT_TRUE(heads.GetHead(name)) << name;
    }
}

TEST_F(SeatsTest, NamesTakeTenCharactersLatinOrChinese) {
    Open("AnimalChess", AnimalDefaults());
    Type(0, "Abcdefghijk");
    EXPECT_EQ(RowItem(0)->input->text(), "Abcdefghij");
    // Without clearing, the ten letters would already fill the field and the next text would have
    // no room.
    RowItem(0)->input->SetText("");
    // Eleven characters of three UTF-8 bytes each. Ten remain, which is 30 bytes, so the limit
    // counts characters and not bytes.
    Type(0, "一二三四五六七八九十百");
    EXPECT_EQ(RowItem(0)->input->text(), "一二三四五六七八九十");
    Shot("board_seats_name_limit.png");
}

TEST_F(SeatsTest, StartSavesEvenWhenRefusedAndHandsOverTheList) {
    Open("LudoChess", LudoDefaults(), 2);
    // Only seat 1 left playing: two are needed.
    ASSERT_TRUE(Tap(Row(2, "toggle")));
    // Seat 2 was off by default, so with seats 3 and 4 switched off only one player is left
    // against a minimum of 2.
    ASSERT_TRUE(Tap(Row(3, "toggle")));
    Type(0, "Leo");
    ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
    Step();
    EXPECT_EQ(ShownTips(), (std::vector<std::string>{"At least 2 players are needed"}));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(ChessPlayerSelectWindow::inst()->isShowing);
    // The start was refused, yet the typed name and the switched-off seats are already stored.
    nlohmann::json saved = Saved("LudoChess");
    EXPECT_EQ(saved["list"][0]["name"], "Leo");
    EXPECT_EQ(saved["list"][3]["isSelect"], false);
    Shot("board_seats_too_few.png");

    Seconds(1.6);
    ASSERT_TRUE(Tap(Row(3, "toggle")));
    ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
    ASSERT_EQ(started.size(), 1u);
    // Seats 1 and 4 now play, which meets the minimum. The callback gets all four seats, including
    // those that do not play, so its reader must look at isSelect.
    ASSERT_EQ(started[0].size(), 4u);
    EXPECT_EQ(started[0][0]->name, "Leo");
    EXPECT_TRUE(started[0][3]->isSelect);
}

TEST_F(SeatsTest, ARobotHeadMakesTheSeatAComputerOfThatLevel) {
    Open("LudoChess", LudoDefaults(), 2);
    // A name can be typed for a seat that does not play; it is given here to show below that the
    // change to a computer leaves it alone.
    Type(1, "Ada");
    ASSERT_TRUE(Tap(Row(1, "iconBg")));
    Seconds(0.4);
    ChessPlayerHeadSelectWindow* picker = ChessPlayerHeadSelectWindow::inst();
    ASSERT_TRUE(picker->isShowing);
    EXPECT_TRUE(Shown("chessplayerheadselectwindow/tw/bg2"));
    // This part of the robot panel appears only while a robot head is chosen; here the opening
    // head is a person's.
    EXPECT_FALSE(Shown("chessplayerheadselectwindow/tw/bg2/hardGo"));
    // The opening head is marked.
    EXPECT_TRUE(Shown("chessplayerheadselectwindow/tw/bg/listPlayer/content/head1/selected"));
    Shot("board_head_picker.png");
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg2/listRobot/content/head2"));
    EXPECT_TRUE(Shown("chessplayerheadselectwindow/tw/bg2/listRobot/content/head2/selected"));
    // The two lists share one selection: choosing a robot head removes the mark from the person
    // head.
    EXPECT_FALSE(Shown("chessplayerheadselectwindow/tw/bg/listPlayer/content/head1/selected"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    Seconds(0.4);
    EXPECT_FALSE(harness->Find(W("chessplayerheadselectwindow")));
    // The row became a computer; its typed name stayed with the seat.
    EXPECT_TRUE(Shown(Row(1, "robotName")));
    EXPECT_FALSE(Shown(Row(1, "input")));
    // Seat 2 was off by default, and choosing a head does not switch it on.
    ASSERT_TRUE(Tap(Row(1, "toggle")));
    ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
    ASSERT_EQ(started.size(), 1u);
    nlohmann::json seat = Saved("LudoChess")["list"][1];
    EXPECT_EQ(seat["isRobot"], true);
    // The level is the place of the head in the robot list, so the entry head2 gives 2.
    EXPECT_EQ(seat["robotIdx"], 2);
    EXPECT_EQ(seat["spName"], ChessHeadMgr::inst().GetHeadNames(ChessHeadMgr::HeadType::Robot)[2]);
    EXPECT_EQ(seat["name"], "Ada");
    EXPECT_EQ(seat["isSelect"], true);
}

TEST_F(SeatsTest, ThePickerKeepsTheOpeningHeadAndHidesRobotsWhereNoComputerMayPlay) {
    Open("AnimalChess", AnimalDefaults());
    std::vector<std::string> delivered;
    // Seat 1 may not be a computer.
    ASSERT_TRUE(Tap(Row(0, "btnHead2")));
    Seconds(0.4);
    EXPECT_FALSE(Shown("chessplayerheadselectwindow/tw/bg2"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    Seconds(0.4);
    // Closing without a choice delivers the opening head again, so the seat keeps its values.
    EXPECT_EQ(RowItem(0)->seat->spName, "head1_0");
    EXPECT_FALSE(RowItem(0)->seat->isRobot);

    // Opened on a robot head, closed untouched: the same head, still a computer of its level.
    ChessPlayerHeadSelectWindow::inst()->SetDataAndShow(
        [&](const std::string& sp, int idx, bool robot, int level) {
            // Head, index, robot flag and level in one string, so a single comparison checks the
            // whole delivery.
            delivered.push_back(sp + " " + std::to_string(idx) + " " + std::to_string(robot) + " " +
                                std::to_string(level));
        },
        "head2_8", 7, true, true);
    Seconds(0.4);
    EXPECT_TRUE(Shown("chessplayerheadselectwindow/tw/bg2/hardGo"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    // The index 7 comes back as it was given, the flag is 1, and the level 1 is the place of
    // head2_8 among the robot heads.
    EXPECT_EQ(delivered, (std::vector<std::string>{"head2_8 7 1 1"}));
    // A person head then: level 0.
    Seconds(0.4);
    ChessPlayerHeadSelectWindow::inst()->SetDataAndShow(
        [&](const std::string& sp, int idx, bool robot, int level) {
            delivered.push_back(sp + " " + std::to_string(idx) + " " + std::to_string(robot) + " " +
                                std::to_string(level));
        },
        "head2_8", 3, true, false);
    Seconds(0.4);
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/listPlayer/content/head9"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    // The person list holds the children's heads first and the parents' after them. With eight
    // children, entry 9 is parent 9 - 8 = 1. The index 3 is passed through, and flag and level
    // fall back to 0.
    EXPECT_EQ(delivered.back(), ChessHeadMgr::inst().GetHeadNames(ChessHeadMgr::HeadType::Parent)[1] + " 3 0 0");
}

TEST_F(SeatsTest, CloseRunsTheCloseActionOrSlidesOut) {
    bool closed = false;
    ChessPlayerSelectWindow::inst()->SetDataAndShow([](const ChessPlayerSets&) {}, "", AnimalDefaults(), "Start",
                                                    [&] { closed = true; }, false, 1);
    Seconds(0.6);
    ASSERT_TRUE(Tap("chessplayerselectwindow/topMenu/top/btnCloseR"));
    EXPECT_TRUE(closed);
    // With a close action set, the button only runs it; hiding the window is then up to that
    // action.
    EXPECT_TRUE(ChessPlayerSelectWindow::inst()->isShowing);
    // An empty action brings back the window's own way out, which the next tap uses.
    ChessPlayerSelectWindow::inst()->CloseFunc = {};
    Seconds(0.3);  // the button's cooldown
    ASSERT_TRUE(Tap("chessplayerselectwindow/topMenu/top/btnCloseR"));
    Seconds(0.6);
    EXPECT_FALSE(harness->Find(W("chessplayerselectwindow")));
    // No key given: the seats went under the default key.
    EXPECT_TRUE(engine::Prefs::HasKey("DefaultChessKey"));
}

}  // namespace
