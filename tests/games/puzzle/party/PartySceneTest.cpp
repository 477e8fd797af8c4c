// The party game in the running app, from the hub window's party group: a fresh install's teams and its
// once-only rules, a third team named and given an avatar, its first 30 s turn and the roster saved; then a
// 30 s game of three teams to the winner window, a replay left mid-turn through the quit question, and the
// roster saved when both panels close; a replay from the winner window left through the quit question.

#include <algorithm>
#include <vector>

#include "core/language/LanguageManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/input/TextInput.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/party/GuestGamePlayerDataList.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/puzzle/party/PartyFixture.h"

namespace {

class PartySceneTest : public PartyFixture {
protected:
    // n cards guessed and m skipped in the running turn.
    void Play(int right, int next) {
        // A button takes one tap in 0.2 s.
        for (int i = 0; i < right; ++i) {
            ASSERT_TRUE(Tap(std::string(kCard) + "btnRight"));
            Seconds(0.25);
        }
        for (int i = 0; i < next; ++i) {
            ASSERT_TRUE(Tap(std::string(kCard) + "btnNext"));
            Seconds(0.25);
        }
    }
    static int TasksCounted() {
        auto row = OtherGameMgr::inst().GetGame(OtherGameType::YouDoIGuest);
        return TaskManager::inst().GetTypeValue(row ? row->taskId : -1);
    }
};

TEST_F(PartySceneTest, AFreshInstallsTeamsANewTeamAndAFirstTurn) {
    OpenFromHub(0.3);
    // 1. A fresh install: the default teams; the rules open by themselves half a second after the panel.
    ASSERT_TRUE(Shown(kSetup));
    EXPECT_EQ(TextAt(Row(0) + "/input/text"), "Red Team");
    EXPECT_EQ(TextAt(Row(1) + "/input/text"), "Green Team");
    EXPECT_FALSE(Shown(Row(2)));
    EXPECT_FALSE(PlayRuleOgOgWindow::inst()->isShowing);
    Seconds(0.3);
    EXPECT_TRUE(PlayRuleOgOgWindow::inst()->isShowing);
    EXPECT_EQ(engine::Prefs::GetInt("YOU_DO_I_GUEST_GUIDE9", 0), 1);
    Shot("party_rules_en.png");
    ASSERT_TRUE(Tap("playruleogwindow/tw/btnClose"));
    Seconds(0.6);

    // 2. A third team: named by typing, then a new avatar from the picker, which offers no robots.
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnAdd"));
    Step(2);
    ASSERT_TRUE(Shown(Row(2)));
    EXPECT_EQ(TextAt(Row(2) + "/input/placeholder"), "Player3");
    ASSERT_TRUE(Tap(Row(2) + "/input"));
    engine::TextInput::PushText("Owls");
    Step(2);
    const auto owls = SetPlayerDatasNoSex::inst().datas.at(2);
    EXPECT_EQ(owls->name, "Owls");
    ASSERT_TRUE(Tap(Row(2) + "/btnHead"));
    Seconds(0.5);
    EXPECT_FALSE(Shown("chessplayerheadselectwindow/tw/bg2"));
    Shot("party_picker_en.png");
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/listPlayer/content/head3"));
    ASSERT_TRUE(Tap("chessplayerheadselectwindow/tw/bg/btnClose"));
    Seconds(0.6);
    const std::string avatar = owls->spName;
    EXPECT_FALSE(avatar.empty());
    EXPECT_NE(avatar.find("head"), std::string::npos);
    Shot("party_setup_en.png");

    // 3. 00:30 a turn, in set-up order.
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnStart"));
    Seconds(0.5);
    EXPECT_EQ(TextAt(std::string(kInfo) + "content/time/btnTime/Image (1)/txtTime"), "03:00");
    sounds.Take();
    StartGame(0);
    ASSERT_TRUE(YouDoIGuestWindow::inst()->isShowing);

    // 4. Ready 5 .. 1 a second apart, each with its "tick", then the start sound and the turn; a press in the
    // countdown scores nothing.
    const std::string readyText = std::string(kGame) + "readyLayout/Image/txtCutDownReady";
    std::vector<std::string> readies;
    Shot("party_ready_en.png");
    for (int frame = 0; frame < 5 * 60 + 10; ++frame) {
        // The ready panel covers the card's buttons; a press that got through would score nothing either.
        if (frame == 150) YouDoIGuestWindow::inst()->ClickRight();
        if (Shown(std::string(kGame) + "readyLayout") && (readies.empty() || readies.back() != TextAt(readyText)))
            readies.push_back(TextAt(readyText));
        Step(1);
    }
    EXPECT_EQ(readies, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(Only(sounds.Take(), {"tick", "timeStart"}),
              (std::vector<std::string>{"tick", "tick", "tick", "tick", "tick", "timeStart"}));
    EXPECT_FALSE(Shown(std::string(kGame) + "readyLayout"));
    EXPECT_TRUE(Shown(std::string(kCard) + "contentQuesion"));
    const std::string first = TextAt(std::string(kCard) + "txtTime");
    EXPECT_TRUE(first == "00:30" || first == "00:29") << first;
    EXPECT_EQ(SetPlayerDatasNoSex::inst().datas[0]->score, 0);
    Shot("party_card_en.png");
    Play(3, 1);
    EXPECT_EQ(TextAt(std::string(kCard) + "txtCount"), "Score: 3");
    // The clock sound from 10 s left; the time never reads negative; the end sound at the end.
    sounds.Take();
    bool clockEarly = false, clockLate = false;
    for (int sample = 0; sample < 32 * 10 && !Shown(std::string(kGame) + "scoreLayout"); ++sample) {
        Step(6);
        const std::string t = TextAt(std::string(kCard) + "txtTime");
        EXPECT_EQ(t.find('-'), std::string::npos) << t;
        if (Playing("clockSound") && t > "00:10") clockEarly = true;
        if (Playing("clockSound") && t == "00:05") clockLate = true;
    }
    EXPECT_FALSE(clockEarly);
    EXPECT_TRUE(clockLate);
    EXPECT_EQ(Only(sounds.Take(), {"clockSound", "Game Over 55"}),
              (std::vector<std::string>{"clockSound", "Game Over 55"}));
    ASSERT_TRUE(Shown(std::string(kGame) + "scoreLayout"));
    EXPECT_FALSE(Playing("clockSound"));
    EXPECT_EQ(TextAt(std::string(kGame) + "scoreLayout/txtScore2"), "Score: 3");
    EXPECT_EQ(TextAt(std::string(kCard) + "txtTime"), "00:00");
    Shot("party_score_en.png");

    // The next team's ready countdown is 3 s; closing there and leaving through the quit question shows
    // both panels again; closing them saves the roster with the new team and the first turn's result.
    ASSERT_TRUE(Tap(std::string(kGame) + "scoreLayout/btnNextPlayer"));
    Step(1);
    EXPECT_EQ(TextAt(readyText), "3");
    ASSERT_TRUE(Tap(std::string(kGame) + "topMenu/top/left/btnCloseR"));
    Seconds(0.4);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
    Seconds(0.8);
    EXPECT_FALSE(Shown(kGame));
    ASSERT_TRUE(Shown(kInfo));
    ASSERT_TRUE(Tap(std::string(kInfo) + "top/btnBack"));
    Seconds(0.6);
    ASSERT_TRUE(Tap(std::string(kSetup) + "top/btnCloseR"));
    Seconds(0.6);
    EXPECT_FALSE(Shown(kSetup));
    const auto saved = GuestGamePlayerDataList::Parse(engine::Prefs::GetString("YouDoIGuest", ""));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->list.size(), 3u);
    EXPECT_EQ(saved->list[2]->name, "Owls");
    EXPECT_EQ(saved->list[2]->spName, avatar);
    EXPECT_EQ(saved->list[2]->index, 2);
    EXPECT_EQ(saved->list[0]->score, 3);
    EXPECT_EQ(saved->list[0]->milsec, 30000);

    // The rules do not open by themselves on the next opening.
    OpenFromHub();
    Seconds(1.0);
    EXPECT_FALSE(PlayRuleOgOgWindow::inst()->isShowing);
}

TEST_F(PartySceneTest, ThreeTeamsPlayToTheWinner) {
    // Three teams saved before, the rules seen.
    engine::Prefs::SetString("YouDoIGuest",
                             R"({"list":[{"name":"Red Team","spName":"head1_1","isSelect":true},)"
                             R"({"name":"Green Team","spName":"head2_3","isSelect":true,"index":1},)"
                             R"({"name":"Owls","spName":"head2_5","index":2}]})");
    engine::Prefs::SetInt("YOU_DO_I_GUEST_GUIDE9", 1);
    OpenFromHub();
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnStart"));
    Seconds(0.5);
    StartGame(0);
    const std::string readyText = std::string(kGame) + "readyLayout/Image/txtCutDownReady";
    EXPECT_EQ(TextAt(readyText), "5");
    Ready(5);
    Play(3, 1);
    Seconds(31);
    ASSERT_TRUE(Shown(std::string(kGame) + "scoreLayout"));

    // 5. The next teams: 3 s ready each; 1 and 4 points; the third team wins.
    const int counted = TasksCounted();
    ASSERT_TRUE(Tap(std::string(kGame) + "scoreLayout/btnNextPlayer"));
    Step(1);
    EXPECT_EQ(TextAt(readyText), "3");
    Ready(3);
    Play(1, 0);
    Seconds(31);
    ASSERT_TRUE(Tap(std::string(kGame) + "scoreLayout/btnNextPlayer"));
    Ready(3);
    Play(4, 0);
    Seconds(31);
    ASSERT_TRUE(Tap(std::string(kGame) + "scoreLayout/btnNextPlayer"));
    Seconds(1.0);
    ASSERT_TRUE(Shown("chesscommonwinwindow"));
    EXPECT_EQ(TextAt("chesscommonwinwindow/content/eff/Image/txtName"), "Owls");
    EXPECT_EQ(TasksCounted(), counted + 1);
    const auto& teams = SetPlayerDatasNoSex::inst().datas;
    EXPECT_EQ(teams[0]->score, 3);
    EXPECT_EQ(teams[0]->milsec, 30000);
    EXPECT_EQ(teams[2]->rank, 1);
    EXPECT_EQ(teams[0]->rank, 2);
    EXPECT_EQ(teams[1]->rank, 3);
    Shot("party_winner_en.png");

    // The winner window's close: the play window slides out, both panels show again.
    ASSERT_TRUE(Tap("chesscommonwinwindow/topMenu/top/btnCloseR"));
    Seconds(0.8);
    EXPECT_FALSE(Shown(kGame));
    EXPECT_TRUE(Shown(kInfo));
    EXPECT_TRUE(Shown(kSetup));

    // 7. Both panels closed: the roster saved with the first game's ranks and times.
    ASSERT_TRUE(Tap(std::string(kInfo) + "top/btnBack"));
    Seconds(0.6);
    ASSERT_TRUE(Tap(std::string(kSetup) + "top/btnCloseR"));
    Seconds(0.6);
    EXPECT_FALSE(Shown(kSetup));
    const auto saved = GuestGamePlayerDataList::Parse(engine::Prefs::GetString("YouDoIGuest", ""));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->list.size(), 3u);
    EXPECT_EQ(saved->list[2]->name, "Owls");
    EXPECT_EQ(saved->list[2]->rank, 1);
    EXPECT_EQ(saved->list[0]->rank, 2);
    EXPECT_EQ(saved->list[0]->milsec, 30000);
    EXPECT_EQ(saved->list[1]->rank, 3);
}

TEST_F(PartySceneTest, AReplayStartsFromNothingAndLeavingItCountsNothing) {
    // One team saved before, the rules seen: a game is one turn.
    engine::Prefs::SetString("YouDoIGuest", R"({"list":[{"name":"Owls","spName":"head2_5"}]})");
    engine::Prefs::SetInt("YOU_DO_I_GUEST_GUIDE9", 1);
    OpenFromHub();
    ASSERT_TRUE(Tap(std::string(kSetup) + "center/btnStart"));
    Seconds(0.5);
    StartGame(0);
    const std::string readyText = std::string(kGame) + "readyLayout/Image/txtCutDownReady";
    Ready(5);
    Play(2, 0);
    Seconds(31);
    const int counted = TasksCounted();
    ASSERT_TRUE(Tap(std::string(kGame) + "scoreLayout/btnNextPlayer"));
    Seconds(1.0);
    ASSERT_TRUE(Shown("chesscommonwinwindow"));
    EXPECT_EQ(TasksCounted(), counted + 1);
    const auto& teams = SetPlayerDatasNoSex::inst().datas;
    EXPECT_EQ(teams[0]->score, 2);

    // 6. Replay: scores from 0 and a 5 s ready again; closed in its first turn and left through the quit
    // question (the clock sound's end on leaving mid-turn is in PartyTurnTest).
    ASSERT_TRUE(Tap("chesscommonwinwindow/btnStart"));
    Seconds(0.2);
    for (const auto& t : teams) EXPECT_EQ(t->score, 0);
    EXPECT_EQ(TextAt(readyText), "5");
    Ready(5);
    Seconds(1);
    ASSERT_TRUE(Tap(std::string(kGame) + "topMenu/top/left/btnCloseR"));
    Seconds(0.4);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
    Seconds(0.8);
    EXPECT_FALSE(Playing("clockSound"));
    EXPECT_FALSE(Shown(kGame));
    EXPECT_TRUE(Shown(kInfo));
    EXPECT_TRUE(Shown(kSetup));
    EXPECT_EQ(TasksCounted(), counted + 1);
    EXPECT_EQ(SetPlayerDatasNoSex::inst().datas[0]->milsec, 30000);

}

}  // namespace
