// What the board games take from the content resolves: the animal pictures and the board's own pictures, the
// avatars of every group, every sound the animal-chess windows play (the animal calls are built from the
// rank, so no code scan sees them), every text they look up, in all twelve languages, and every child the
// eight windows bind: each opens on its packaged layout without an error logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteDataMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "games/board/animalchess/AnimalChessOverWindow.h"
#include "games/board/animalchess/AnimalChessWindow.h"
#include "games/board/animalchess/DouShouQiMgr.h"
#include "games/board/picker/ChessMapSelectWindow.h"
#include "games/board/picker/ChessSkinSelectWindow.h"
#include "games/board/picker/SharpChessSkinWindow.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerHeadSelectWindow.h"
#include "games/board/seats/ChessPlayerSelectWindow.h"
#include "games/board/winner/ChessCommonWinWindow.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "tests/games/board/BoardFixture.h"

namespace {

// The same two seats go to every window below that takes a seating.
ChessPlayerSets Seats() {
    return {LauncherKit::Seat(true, false, 0, "head1_0", true, true),
            LauncherKit::Seat(true, true, 1, "head2_8", false, true)};
}

class BoardContentTest : public BoardFixture {};

TEST_F(BoardContentTest, PicturesAndAvatars) {
    // The pictures are numbered from 1, so the loop runs from 1 to 8 inclusive.
    for (int num = 1; num <= 8; ++num)
        EXPECT_TRUE(SpriteDataMgr::inst().GetSprite("animalChess_" + std::to_string(num))) << num;
    for (const char* path : {"pic/chess/chess_back", "pic/chess/BIGGER", "pic/chess/chess_face", "pic/chess/chess_cell"})
        EXPECT_TRUE(engine::Resources::TryLoad<engine::Sprite>(path)) << path;
    ChessHeadMgr& heads = ChessHeadMgr::inst();
    for (auto type : {ChessHeadMgr::HeadType::Child, ChessHeadMgr::HeadType::Parent, ChessHeadMgr::HeadType::Robot}) {
        const auto names = heads.GetHeadNames(type);
        // An empty list would let the size comparison and the loop below pass without checking
        // anything.
        EXPECT_FALSE(names.empty());
        // Every name of the file is a sprite: none was left out.
        EXPECT_EQ(heads.GetHeads(type).size(), names.size());
        // Equal sizes alone do not show that a lookup by name works, so each name is also resolved
        // singly.
        for (const auto& n : names) EXPECT_TRUE(heads.GetHead(n)) << n;
    }
}

TEST_F(BoardContentTest, EverySoundOfTheWindows) {
    std::vector<std::string> paths{"se/open", "se/eat", "se/step", "se/win", "se/lose"};
    // Builds "se/animal/1" to "se/animal/8", the same numbering as the pictures.
    for (int num = 1; num <= 8; ++num) paths.push_back("se/animal/" + std::to_string(num));
    for (const auto& path : paths) EXPECT_TRUE(AssetsManager::inst().Load<engine::AudioClip>(path)) << path;
}

TEST_F(BoardContentTest, EveryTextInTwelveLanguages) {
    // Reads the table from the source tree rather than through the asset classes, so every column
    // can be inspected at once.
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/table/Language.json");
    // With exceptions switched off, a missing or malformed file yields a discarded value, which
    // the object check below turns into an ordinary test failure.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::map<std::string, nlohmann::json> rows;
    // Indexes the rows by key for the lookups below. If a key occurs twice, the later row replaces
    // the earlier one.
    for (const auto& row : table.at("list")) rows[row.at("key").get<std::string>()] = row;

    // Keys have to match the table exactly, including the {0} placeholder, which belongs to the
    // key and is not filled in here.
    std::vector<std::string> keys{"AI Robot", "Player",   "玩家",     "{0}回合", "对方",   "我方",
                                  "电脑认输", "{0}获得胜利", "玩家人数不能少于{0}", "Start", "guide1", "guide2",
                                  "guide3",   "guide5"};
    // Starts at 1 and takes the names from the game's own array, so an animal added there is
    // checked here as well.
    for (std::size_t num = 1; num < DouShouQiMgr::animals.size(); ++num)
        keys.emplace_back(DouShouQiMgr::animals[num]);
    for (const auto& key : keys) {
        auto it = rows.find(key);
        // Has to be an ASSERT: the next lines dereference the iterator, which is invalid when the
        // key was not found. The first missing key therefore ends the test.
        ASSERT_NE(it, rows.end()) << key;
        // Thirteen fields are the key itself plus one text for each of the twelve languages.
        EXPECT_EQ(it->second.size(), 13u) << key;
        for (const auto& [column, text] : it->second.items())
            EXPECT_FALSE(text.get<std::string>().empty()) << key << " " << column;
    }
}

TEST_F(BoardContentTest, TheEightWindowsBindEveryChild) {
    // Opens one window, lets 0.6 seconds pass so that errors raised after the opening call count
    // too, and reads the log before hiding. Errors logged while hiding are therefore not checked.
    // The second wait lets the window go before the next one opens. The name has to be that of the
    // window's object, since Shown looks it up.
    auto expectClean = [this](const char* name, const std::function<void()>& open, const std::function<void()>& hide) {
        engine::testing::LogCapture log;
        open();
        Seconds(0.6);
        EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(log.errors(), std::vector<std::string>{}) << name;
        hide();
        Seconds(0.6);
    };
    expectClean(
        "chessplayerselectwindow",
        [] {
            // Nothing is pressed in this test, so a callback that does nothing is enough to open
            // the window.
            ChessPlayerSelectWindow::inst()->SetDataAndShow([](const ChessPlayerSets&) {}, "AnimalChess", Seats(),
                                                            "Start", {}, false, 1);
        },
        [] { ChessPlayerSelectWindow::inst()->Hide(); });
    expectClean(
        "chessplayerheadselectwindow",
        [] { ChessPlayerHeadSelectWindow::inst()->SetDataAndShow({}, "head2_8", 1, true, true); },
        [] { ChessPlayerHeadSelectWindow::inst()->Hide(); });
    expectClean(
        "animalchesswindow",
        [] {
            AnimalChessWindow::inst()->SetDataAndShow(Seats(), AnimalChessWindow::PlayType::PeopleComputer,
                                                      AnimalChessWindow::GameType::Normal);
        },
        [] { AnimalChessWindow::inst()->Hide(); });
    expectClean(
        "animalchessoverwindow",
        [] {
            AnimalChessOverWindow::inst()->SetDataAndShow(AnimalChessWindow::PlayType::PeopleComputer, Seats(), 0,
                                                          nullptr, "", {});
        },
        [] { AnimalChessOverWindow::inst()->Hide(); });
    expectClean(
        "chesscommonwinwindow",
        [] { ChessCommonWinWindow::inst()->SetDataAndShow({1}, Seats(), {}, {}, engine::Color{1, 1, 1, 1}); },
        [] { ChessCommonWinWindow::inst()->Hide(); });
    // This window gets real rows from the map manager, while the two skin windows below open with
    // empty arguments.
    expectClean(
        "chessmapselectwindow",
        [] { ChessMapSelectWindow::inst()->SetDataAndShow(0, OtherGameMapMgr::inst().GetMapDatas(1), {}); },
        [] { ChessMapSelectWindow::inst()->Hide(); });
    expectClean(
        "chessskinselectwindow", [] { ChessSkinSelectWindow::inst()->SetDataAndShow(0, {}, {}); },
        [] { ChessSkinSelectWindow::inst()->Hide(); });
    expectClean(
        "sharpchessskinwindow", [] { SharpChessSkinWindow::inst()->SetDataAndShow(0, {}, {}); },
        [] { SharpChessSkinWindow::inst()->Hide(); });
}

}  // namespace
