// What ludo, snakes and ladders and tic-tac-toe take from the content resolves: each window opens on each of
// its maps without an error logged (every child bound, every board and sprite found); their skin groups hold
// a look for every seat and a skin row for every key; the dice have their faces and sound; the map rows'
// previews and boards exist; and every text they show is there in all twelve languages.

#include <gtest/gtest.h>

#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LogCapture.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/path/ChessPlayerRankUIComponent.h"
#include "games/board/path/DiceComponent.h"
#include "games/board/sharp/SharpChessWindow.h"
#include "games/board/skins/ChessSkins.h"
#include "games/board/snake/SnakeChessWindow.h"
#include "hub/launchers/FlyChessWrap.h"
#include "hub/launchers/SharpChessWrap.h"
#include "hub/launchers/SnakeChessWrap.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/games/board/BoardFixture.h"
#include "tests/games/board/LanguageRows.h"

namespace {

// Opens the race windows one after another and gathers the texts they show, so that one language
// check at the end covers them all.
class RaceContentTest : public BoardFixture {
protected:
    // Opens the window, expects it shown with nothing logged, runs check on it, and hides it.
    template <typename W>
    void OpenClean(const std::string& name, const std::function<void()>& open, const std::function<void(W*)>& check) {
        // Adds the window's name to each failure below, including those raised inside the check
        // callback.
        SCOPED_TRACE(name);
        {
            // The capture lives only in this inner block, so what the check and the hiding log is
            // not counted against the opening.
            engine::testing::LogCapture log;
            open();
            Seconds(0.6);
            // Leaves only this helper on failure. That skips the check, which needs the window's
            // component, while the test goes on with its next window.
            ASSERT_TRUE(Shown(name));
            EXPECT_EQ(log.errors(), std::vector<std::string>{});
        }
        check(Go(name)->GetComponent<W>());
        Go(name)->GetComponent<W>()->Hide();
        Seconds(0.6);
    }
    // A failed ASSERT returns from this helper only, so the caller's remaining checks still run.
    static void ExpectSkins(const ChessSkins* skins, std::size_t seats) {
        ASSERT_TRUE(skins);
        EXPECT_EQ(skins->skins.size(), 3u) << "free, paid and video";
        for (const auto& group : skins->skins) {
            EXPECT_TRUE(OtherGameSkinMgr::inst().GetSkinData(group.key)) << "no skin row for " << group.key;
            // Each group needs exactly one look per seat: four for ludo and snakes and ladders,
            // two for tic-tac-toe.
            ASSERT_EQ(group.list.size(), seats) << group.key;
            for (const auto& look : group.list) EXPECT_TRUE(look.sp) << group.key;
        }
    }
    // Checks the dice and rank displays that both race windows inherit, and appends the rank
    // titles to texts. Titles repeat there when several maps show the same ones.
    static void ExpectRaceParts(RaceBoardWindow* w, std::vector<std::string>& texts) {
        for (const auto& die : w->dices) {
            ASSERT_TRUE(die.Get());
            // The result list needs exactly one picture per face, while the progress list may hold
            // more than six.
            EXPECT_GE(die->progress.size(), 6u);
            EXPECT_EQ(die->result.size(), 6u);
            for (const auto* list : {&die->progress, &die->result})
                for (const auto& face : *list) EXPECT_TRUE(face);
            // The path comes from the die itself, so the sound checked is the one set on that
            // window's die.
            EXPECT_TRUE(AssetsManager::inst().Load<engine::AudioClip>(die->rollSe)) << die->rollSe;
        }
        for (const auto& rank : w->rankComs) {
            ASSERT_TRUE(rank.Get());
            EXPECT_EQ(rank->rankTitle.size(), 4u);
            texts.insert(texts.end(), rank->rankTitle.begin(), rank->rankTitle.end());
        }
    }
    // Starts with the texts that the windows' checks do not collect. As a member it is built
    // afresh for each test, so nothing carries over.
    std::vector<std::string> texts{"双方都很棒哦,这局打成平手,是否重新开始?", "蛇梯棋", "飞行棋", "井字棋",
                                   "井字棋玩法1", "井字棋玩法2", "井字棋玩法3", "Select Map"};
};

TEST_F(RaceContentTest, EveryWindowOnEveryMapWithItsSkinsDiceAndRanks) {
    const auto ludoMaps = OtherGameMapMgr::inst().GetMapDatas(FlyChessWrap::kMapGroup);
    const auto snakeMaps = OtherGameMapMgr::inst().GetMapDatas(SnakeChessWrap::kMapGroup);
    // The counts are asserted first because the loops below run over these lists and would check
    // nothing if they were empty.
    ASSERT_EQ(ludoMaps.size(), 2u);
    ASSERT_EQ(snakeMaps.size(), 3u);
    // Pointers in the pairs avoid copying the row lists, and both lists outlive the loop.
    for (const auto& [maps, board] : {std::pair{&ludoMaps, "LudoRoad/road"}, std::pair{&snakeMaps, "SnakeRoad/road"}})
        for (std::size_t i = 0; i < maps->size(); ++i) {
            const auto& row = (*maps)[i];
            EXPECT_TRUE(AssetsManager::inst().Load<engine::Sprite>(row->pic_path)) << row->pic_path;
            // The road name follows the row's place in its group: the second ludo row must name
            // "LudoRoad/road1" and the third snake row "SnakeRoad/road2". Reordering the rows
            // breaks this.
            EXPECT_EQ(row->road_path, board + std::to_string(i));
        }

    for (int map = 0; map < static_cast<int>(ludoMaps.size()); ++map)
        OpenClean<LudoChessWindow>(
            "ludochesswindow", [map] { LudoChessWindow::inst()->SetDataAndShow(FlyChessWrap::DefaultSeats(), map); },
            [&](LudoChessWindow* w) {
                ExpectSkins(w->skins.Get(), 4);
                ExpectRaceParts(w, texts);
                // Four seats with four pieces each.
                EXPECT_EQ(w->allChesses.size(), 16u);
            });
    for (int map = 0; map < static_cast<int>(snakeMaps.size()); ++map)
        OpenClean<SnakeChessWindow>(
            "snakechesswindow", [map] { SnakeChessWindow::inst()->SetDataAndShow(SnakeChessWrap::DefaultSeats(), map); },
            [&](SnakeChessWindow* w) {
                ExpectSkins(w->skins.Get(), 4);
                ExpectRaceParts(w, texts);
            });
    OpenClean<SharpChessWindow>(
        "sharpchesswindow", [] { SharpChessWindow::inst()->SetDataAndShow(SharpChessWrap::DefaultSeats()); },
        [](SharpChessWindow* w) {
            ExpectSkins(w->skins.Get(), 2);
            // One component for each square of the three by three board.
            EXPECT_EQ(w->posComs.size(), 9u);
        });

    // Has to come last, since the openings above fill the list.
    language_rows::ExpectInTwelveLanguages(texts);
}

TEST_F(RaceContentTest, TheRulesPagerTellsTicTacToeOnItsThreePages) {
    // The numbers are page ids, and they reappear in the object names page6 to page8.
    PlayRuleOgOgWindow::inst()->SetDataAndShow({6, 7, 8});
    Seconds(0.5);
    const std::string pages = "playruleogwindow/tw/content/list/Viewport/Content/page";
    const char* told[] = {"Take turns putting your mark on an empty square.",
                          "Three of your marks in a row, a column or a diagonal win!",
                          "When all nine squares are full without a line, it's a draw."};
    for (int i = 0; i < 3; ++i) {
        const std::string page = pages + std::to_string(6 + i);
        EXPECT_TRUE(Shown(page));
        EXPECT_EQ(TextAt(page + "/desc"), told[i]);
        // The counter shows the place within the requested list, not the page id: page 6 reads "1
        // / 3".
        EXPECT_EQ(TextAt(page + "/num"), std::to_string(i + 1) + " / 3");
    }
    Shot("race_rules_pages.png");
}

}  // namespace
