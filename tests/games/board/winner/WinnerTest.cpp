// The winner window on its packaged layout: the first winner's head and name, stars, sound and advert; start
// and close with their callbacks after hiding; the back key ignored; lists without a usable winner only
// hide; the party game's team records go in and out as plain seats.

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannels.h"
#include "engine/gui/Image.h"
#include "engine/testing/LogCapture.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/winner/ChessCommonWinWindow.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/records/GuestGamePlayerData.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "tests/games/board/BoardFixture.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {

// Winners are indexes into seats, and both callbacks only write to calls, so a test can tell which
// button ran what and whether anything ran at all.
class WinnerTest : public BoardFixture {
protected:
    static constexpr const char* kWin = "chesscommonwinwindow";
    ChessPlayerSets seats{LauncherKit::Seat(true, false, 0, "head1_0"), LauncherKit::Seat(true, true, 1, "head2_8"),
                          LauncherKit::Seat(true, false, 0, "head1_1")};
    std::vector<std::string> calls;

    void ShowWinner(std::vector<int> winner, engine::Color color = engine::Color::white()) {
        ChessCommonWinWindow::inst()->SetDataAndShow(
            winner, seats, [this](const ChessPlayerSets& s) { calls.push_back("replay " + std::to_string(s.size())); },
            [this] { calls.push_back("close"); }, color);
    }
    // The sound may be on any of the channels, so all are searched; a channel without a clip is
    // passed over.
    static bool Playing(const std::string& path) {
        for (int c = 0; c < engine::EffectChannels::channelCount(); ++c)
            if (auto clip = engine::EffectChannels::clipOn(c); clip && clip->path() == path) return true;
        return false;
    }
};

TEST_F(WinnerTest, TheFirstWinnerIsShownAndTheButtonsHideFirst) {
    const engine::Color blue{0.36f, 0.72f, 1.0f, 1.0f};
    // Two winners are given, but only the first, index 1, decides the name and head: the computer
    // seat with head2_8.
    ShowWinner({1, 0}, blue);
    EXPECT_TRUE(Playing("se/win"));
    ChessCommonWinWindow* w = ChessCommonWinWindow::inst();
    ASSERT_TRUE(w->isShowing);
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "AI Robot");
    EXPECT_EQ(w->head->GetSprite(), ChessHeadMgr::inst().GetHead("head2_8"));
    EXPECT_NEAR(w->headBg->color().b, 1.0f, 1e-3f);
    const auto ads = slots.Take();
    // Other calls may have been recorded too, so the advert is searched for and not compared with
    // the whole list.
    EXPECT_NE(std::find(ads.begin(), ads.end(), "ShowIntersAds"), ads.end());
    // The stars open one after another over time, so their state is checked only after this wait.
    Seconds(3.0);
    for (const auto& star : w->gameStarShow->stars) EXPECT_TRUE(star->IsOpen());
    Shot("board_winner.png");
    Back();
    Step();
    EXPECT_TRUE(w->isShowing);
    ASSERT_TRUE(Tap(std::string(kWin) + "/btnStart"));
    // The callback receives every seat, not just the winners.
    EXPECT_EQ(calls, (std::vector<std::string>{"replay 3"}));
    Step(2);
    EXPECT_FALSE(harness->Find(W(kWin)));

    // A person without a name goes by the seat number; close runs the close callback.
    Language(LanguageType::CN);
    // Index 2 is a person with an empty name, so the window shows the number 2 + 1 = 3 in the
    // current language.
    ShowWinner({2});
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "玩家3");
    Seconds(0.3);
    ASSERT_TRUE(Tap(std::string(kWin) + "/topMenu/top/btnCloseR"));
    EXPECT_EQ(calls.back(), "close");
}

TEST_F(WinnerTest, AListWithoutAUsableWinnerOnlyHides) {
    // Puts an entry without a seat at index 3. The lists then cover no winner, an empty entry, an
    // index past the end and a negative one.
    seats.push_back(nullptr);
    const std::vector<std::vector<int>> lists = {{}, {3}, {9}, {-1}};
    for (const auto& list : lists) {
        engine::testing::LogCapture log;
        ShowWinner(list);
        EXPECT_FALSE(ChessCommonWinWindow::inst()->isShowing) << list.size();
        // An empty list hides silently, while an index that leads to no seat logs an error. The -2
        // in the message marks the empty list, as -1 is one of the tested values.
        EXPECT_EQ(!log.errors().empty(), !list.empty()) << (list.empty() ? -2 : list[0]);
        Step(2);
    }
    EXPECT_TRUE(calls.empty());
}

// Team records extend the plain seat, so the window can show them, but the start callback must get
// separate seats without the team part.
TEST_F(WinnerTest, TeamRecordsGoInAndOutAsPlainSeats) {
    GuestGamePlayerDatas teams;
    for (const char* name : {"Red Team", "Green Team"}) {
        auto team = std::make_shared<GuestGamePlayerData>();
        team->name = name;
        team->spName = "head1_1";
        team->score = 4;
        teams.push_back(team);
    }
    ChessPlayerSets handed;
    ChessCommonWinWindow::inst()->SetDataAndShowEx(
        {1}, teams, [&](const ChessPlayerSets& s) { handed = s; }, {}, engine::Color::white());
    EXPECT_EQ(TextAt(std::string(kWin) + "/content/eff/Image/txtName"), "Green Team");
    Seconds(0.3);
    ASSERT_TRUE(Tap(std::string(kWin) + "/btnStart"));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1]->name, "Green Team");
    // The cast gives null because the object handed over is a plain seat. The next check adds that
    // it is a new object, so changing it leaves the team record as it was.
    EXPECT_FALSE(std::dynamic_pointer_cast<GuestGamePlayerData>(handed[1]));
    EXPECT_NE(handed[1].get(), teams[1].get());
}

}  // namespace
