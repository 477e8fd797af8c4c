// The party game's panels and play window in the running app, driven by taps on a virtual clock: the turn
// panel's lengths and order, the ranking views, the set-up panel's edits and close, a deck used up within a
// turn, and a ranking left open at the end of a turn.

#include "core/language/LanguageManager.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/InfoPartyGamePanel.h"
#include "games/puzzle/party/RankPartyGamePanel.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/SetPlayerPartyGamePanel.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/slots/HubSlots.h"
#include "tests/games/puzzle/party/PartyFixture.h"
#include "ui/message/MessageTip.h"

namespace {

using Team = std::shared_ptr<GuestGamePlayerData>;

// Drives the party panels and the play window by taps, then checks visible nodes, texts and the
// stored teams. Teams builds a team list and Roster puts it into the SetPlayerDatasNoSex
// singleton, from which the panels are fed, so a test fills it before it shows a panel. The turn
// tests go through PlayDeck, which also loads a deck, opens the play window and starts the first
// turn. Time passes through Seconds and Step, so their lengths decide which animation or part of a
// turn a check sees.
GuestGamePlayerDatas Teams(const std::vector<std::pair<std::string, int>>& named) {
    GuestGamePlayerDatas out;
    for (const auto& [name, score] : named) {
        auto t = std::make_shared<GuestGamePlayerData>();
        t->name = name;
        t->score = score;
        t->spName = "head1_1";
        t->index = static_cast<int>(out.size());
        out.push_back(t);
    }
    return out;
}

class PartyWindowsTest : public PartyFixture {
protected:
    static constexpr const char* kRank = "rankpartygamepanel/";

    // "YouDoIGuest" is also the preference key under which the set-up test finds the saved teams
    // after closing.
    void Roster(const GuestGamePlayerDatas& teams) { SetPlayerDatasNoSex::inst().SetPlayers(teams, "YouDoIGuest"); }
    // Collects the texts of the message tips in the active scene; a tip with no text object is
    // left out. Comparing the whole list also shows that no second tip came up.
    static std::vector<std::string> Tips() {
        std::vector<std::string> out;
        for (const auto& root : engine::Scene::Active()->roots())
            for (MessageTip* tip : root->GetComponentsInChildren<MessageTip>(false))
                if (engine::Text* t = tip->txt.Get()) out.push_back(t->text());
        return out;
    }
};

TEST_F(PartyWindowsTest, TheTurnPanelOffersTheLengthsAndHandsBackTheOrder) {
    std::vector<std::pair<bool, int>> starts;
    Roster(Teams({{"A", 0}, {"B", 0}}));
    HubSlots::InfoPartyGamePanel::SetDataAndShow([&](bool ordered, int sec) { starts.emplace_back(ordered, sec); },
                                                 SetPlayerDatasNoSex::inst().datas, GuestGameMgr::inst().playTimes, 5,
                                                 true, true);
    Seconds(0.5);
    const std::string time = std::string(kInfo) + "content/time/btnTime/Image (1)/txtTime";
    const std::string rows = std::string(kInfo) + "timeLayout/center/list/Image (3)/listTime/Viewport/Content/time";
    EXPECT_EQ(TextAt(time), "03:00");
    EXPECT_TRUE(Shown(std::string(kInfo) + "content/btns/btnSort"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "content/btns/btnRandom"));
    // Row 0 is picked last so that 00:30 stays chosen; the start callback must then hand back 30.
    for (const auto& [row, text] : std::vector<std::pair<int, std::string>>{{12, "10:00"}, {0, "00:30"}}) {
        ASSERT_TRUE(Tap(std::string(kInfo) + "content/time/btnTime"));
        Seconds(0.3);
        EXPECT_TRUE(Shown(std::string(kInfo) + "timeLayout"));
        if (row == 12) Shot("party_timepicker_en.png");
        ASSERT_TRUE(Tap(rows + std::to_string(row)));
        Step(1);
        EXPECT_FALSE(Shown(std::string(kInfo) + "timeLayout"));
        EXPECT_EQ(TextAt(time), text);
    }
    // The back key closes an open picker first.
    ASSERT_TRUE(Tap(std::string(kInfo) + "content/time/btnTime"));
    Seconds(0.3);
    Back();
    Step(1);
    EXPECT_FALSE(Shown(std::string(kInfo) + "timeLayout"));
    EXPECT_TRUE(InfoPartyGamePanel::inst()->isShowing);

    // btnSort and btnRandom mark the order in force, btnSort2 and btnRandom2 switch to the other
    // one. Going to random and back leaves the order on, hence the true in the callback.
    ASSERT_TRUE(Tap(std::string(kInfo) + "content/btns/btnRandom2"));
    Step(1);
    EXPECT_TRUE(Shown(std::string(kInfo) + "content/btns/btnRandom"));
    EXPECT_TRUE(Shown(std::string(kInfo) + "content/btns/btnSort2"));
    ASSERT_TRUE(Tap(std::string(kInfo) + "content/btns/btnSort2"));
    Step(1);
    Shot("party_turnpanel_en.png");
    ASSERT_TRUE(Tap(std::string(kInfo) + "bottom/btnStart"));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], std::make_pair(true, 30));
}

TEST_F(PartyWindowsTest, TheRankingShowsAPodiumThenTheRestWithSharedRanks) {
    struct Case {
        GuestGamePlayerDatas teams;
        bool second, third;
        std::vector<std::string> listRanks;
    };
    // Five teams: B 4, C 4 and A 1 take the podium, D and E with 0 go to the list. Equal scores
    // share a rank and the next score takes the next number, so 4, 1, 0 rank 1, 2, 3 and both rows
    // read 3.
    const Case cases[] = {
        {Teams({{"A", 2}, {"B", 5}}), true, false, {}},
        {Teams({{"A", 3}, {"B", 3}, {"C", 1}}), true, true, {}},
        {Teams({{"A", 1}, {"B", 4}, {"C", 4}, {"D", 0}, {"E", 0}}), true, true, {"3", "3"}},
    };
    for (const Case& c : cases) {
        Roster(c.teams);
        RankPartyGamePanel::inst()->SetDataAndShow();
        Seconds(0.5);
        EXPECT_TRUE(Shown(std::string(kRank) + "center/first"));
        EXPECT_EQ(Shown(std::string(kRank) + "center/second"), c.second) << c.teams.size();
        EXPECT_EQ(Shown(std::string(kRank) + "center/third"), c.third) << c.teams.size();
        // Four rows are probed though at most two are filled, so a row shown beyond the list's end
        // is caught.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string row = std::string(kRank) + "center/list/list/Viewport/Content/rank" + std::to_string(i);
            EXPECT_EQ(Shown(row), i < c.listRanks.size()) << c.teams.size() << " row " << i;
            if (i < c.listRanks.size()) EXPECT_EQ(TextAt(row + "/rank"), c.listRanks[i]);
        }
        if (c.teams.size() == 5) {
            // B and C tie at 4; the one earlier in the roster comes first.
            EXPECT_EQ(TextAt(std::string(kRank) + "center/first/nam"), "B");
            EXPECT_EQ(TextAt(std::string(kRank) + "center/second/nam"), "C");
            Shot("party_ranking_en.png");
            LanguageManager::inst().SetLanguageType(LanguageType::CN);
            Step(2);
            Shot("party_ranking_cn.png");
            LanguageManager::inst().SetLanguageType(LanguageType::RUS);
            Step(2);
            Shot("party_ranking_rus.png");
        }
        ASSERT_TRUE(Tap(std::string(kRank) + "top/btnBack"));
        Seconds(0.6);
        EXPECT_FALSE(Shown(kRank));
    }
}

TEST_F(PartyWindowsTest, TheSetUpPanelRenumbersKeepsOneTeamAndHidesOnce) {
    Roster(Teams({{"A", 0}, {"", 0}, {"", 0}}));
    HubSlots::SetPlayerPartyGamePanel::SetDataAndShow([] {}, "", {});
    Seconds(0.5);
    EXPECT_FALSE(Shown(std::string(kSetup) + "top/btnGuide (1)"));
    EXPECT_EQ(TextAt(Row(2) + "/input/placeholder"), "Player3");
    ASSERT_TRUE(Tap(Row(0) + "/btnDele"));
    Seconds(0.3);
    // With A gone the unnamed teams move up, and Player2 and Player3 become Player1 and Player2.
    EXPECT_EQ(TextAt(Row(0) + "/input/placeholder"), "Player1");
    EXPECT_EQ(TextAt(Row(1) + "/input/placeholder"), "Player2");
    EXPECT_FALSE(Shown(Row(2)));
    ASSERT_TRUE(Tap(Row(0) + "/btnDele"));
    Seconds(0.3);
    // Three teams minus two leaves one, so this third delete is refused with a tip.
    ASSERT_TRUE(Tap(Row(0) + "/btnDele"));
    Seconds(0.3);
    EXPECT_EQ(SetPlayerDatasNoSex::inst().datas.size(), 1u);
    EXPECT_TRUE(Shown(Row(0)));
    EXPECT_EQ(Tips(), std::vector<std::string>{"Keep at least 1 team"});

    int hides = 0;
    SetPlayerPartyGamePanel::inst()->OnHide.Add([&] { ++hides; });
    ASSERT_TRUE(Tap(std::string(kSetup) + "top/btnCloseR"));
    Seconds(0.25);
    // The slide-out is under way: a second close and the back key change nothing.
    SetPlayerPartyGamePanel::inst()->ClickClose();
    Back();
    Seconds(0.8);
    // The tap, ClickClose and the back key ask for three closes; OnHide fires once.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Shown(kSetup));
    EXPECT_FALSE(engine::Prefs::GetString("YouDoIGuest", "").empty());
}

class PartyTurnTest : public PartyWindowsTest {
protected:
    // A game of two teams on a deck of n picture cards, 60 s a turn; the first turn then runs.
    void PlayDeck(int n) {
        GuestGameAnswerDatas deck;
        for (int i = 0; i < n; ++i) {
            auto c = std::make_shared<GuestGameAnswerData>();
            c->score = 1;
            // Card 0 is the one picture card; the empty iconPath and iconName make the others text
            // cards.
            c->quesion = i == 0 ? "cow" : "pig";
            c->iconPath = i == 0 ? "english/farm" : "";
            c->iconName = i == 0 ? "cow" : "";
            deck.push_back(c);
        }
        Roster(Teams({{"A", 0}, {"B", 0}}));
        // Deck and teams have to be in place before the window opens, because the window is handed
        // the stored teams and deals from this deck.
        HubSlots::GuestGameMgr::SetQuesions(deck);
        HubSlots::YouDoIGuestWindow::SetDataAndShow(SetPlayerDatasNoSex::inst().datas, 60, false, true);
        Seconds(0.3);
        Ready(5);
    }
};

TEST_F(PartyTurnTest, ADeckUsedUpEndsTheTurnWithTheTimeSoFar) {
    PlayDeck(3);
    Seconds(12);
    const bool picture = Shown(std::string(kCard) + "contentQuesion/icon");
    // Exactly one of icon and txtQuesion is shown, and txtQuesion2 goes with the icon as its
    // caption.
    EXPECT_NE(picture, Shown(std::string(kCard) + "contentQuesion/txtQuesion"));
    EXPECT_EQ(Shown(std::string(kCard) + "contentQuesion/txtQuesion2"), picture);
    for (int i = 0; i < 3; ++i) {
        if (Shown(std::string(kCard) + "contentQuesion/icon")) Shot("party_card_picture_en.png");
        else Shot("party_card_text_en.png");
        ASSERT_TRUE(Tap(std::string(kCard) + "btnNext"));
        Seconds(0.25);
    }
    ASSERT_TRUE(Shown(std::string(kGame) + "scoreLayout"));
    const auto& first = SetPlayerDatasNoSex::inst().datas[0];
    EXPECT_EQ(first->score, 0);
    // The turn ends at the third tap: 12 s of waiting plus two pauses of 0.25 s make 12500 ms. The
    // tolerance of 600 ms covers time spent outside those waits.
    EXPECT_NEAR(static_cast<double>(first->milsec), 12500.0, 600.0);
    // The score panel covers the card: its buttons deal and score no more.
    Tap(std::string(kCard) + "btnRight");
    // The tap's result goes unchecked, since the panel on top may take it; what counts is the
    // unchanged score.
    Step(1);
    EXPECT_EQ(first->score, 0);
}

TEST_F(PartyTurnTest, ARankingOpenAtTimeOutClosesAndTheScoreShows) {
    // No card is answered here, so a deck of 40 cannot run out and the clock alone ends the turn.
    PlayDeck(40);
    ASSERT_TRUE(Tap(std::string(kGame) + "topMenu/top/left/btnRank"));
    Seconds(0.5);
    ASSERT_TRUE(RankPartyGamePanel::inst()->isShowing);
    Seconds(61);
    EXPECT_FALSE(Shown(kRank));
    EXPECT_TRUE(Shown(std::string(kGame) + "scoreLayout"));
    // Exactly 60000 although more than 61 s went by: the time is held at the turn's length, and an
    // open ranking does not stop the clock.
    EXPECT_EQ(SetPlayerDatasNoSex::inst().datas[0]->milsec, 60000);
}

TEST_F(PartyTurnTest, LeavingMidTurnStopsTheClockSoundAndCountsNothing) {
    PlayDeck(40);
    // 51 s into a 60 s turn, so about 9 s remain and clockSound must be running.
    Seconds(51);
    ASSERT_TRUE(Playing("clockSound"));
    ASSERT_TRUE(Tap(std::string(kGame) + "topMenu/top/left/btnCloseR"));
    Seconds(0.4);
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
    Seconds(0.8);
    EXPECT_FALSE(Playing("clockSound"));
    EXPECT_FALSE(Shown(kGame));
    // The 51 s played are not written to the team, unlike a turn that ends by itself.
    EXPECT_EQ(SetPlayerDatasNoSex::inst().datas[0]->milsec, 0);
}

}  // namespace
