/*
 * Checks how SudokuManager turns numbered JSON files into one puzzle list per difficulty and draws
 * a board from the slice of that list belonging to a level. Each test first writes its files into
 * a temporary content folder, because the manager reads a difficulty's list on first use and keeps
 * it. The puzzles carry a running number in their life field, so a drawn board tells which entry
 * of which file it came from. The last test swaps the temporary folder for the packaged content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "games/puzzle/sudoku/SudokuManager.h"

namespace {

namespace fs = std::filesystem;

// A headless engine whose content folder holds only the puzzle files a test writes.
class SudokuManagerTest : public ::testing::Test {
protected:
    // The content root and the random state are process-wide, so both are saved here before a test
    // changes them, and TearDown puts them back.
    void SetUp() override {
        SingletonRegistry::ResetForTests();
        harness_ = std::make_unique<engine::testing::Harness>();
        savedRoot_ = engine::Resources::root();
        savedRandom_ = engine::Random::GetState();
        engine::Resources::SetRoot(content_.path());
    }
    void TearDown() override {
        harness_.reset();
        SingletonRegistry::ResetForTests();
        engine::Resources::SetRoot(savedRoot_);
        engine::Random::SetState(savedRandom_);
    }

    // File `number` with `count` 2 x 2 puzzles whose lives number them from `first`.
    void WritePuzzles(int number, int count, int first = 0) {
        // The life value serves purely as a tag here: count 2 and first 4 give lives 4 and 5,
        // which continue a first file holding 0 to 3.
        nlohmann::json datas = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            datas.push_back({{"content", {1, 2, 2, 1}}, {"kowned", {0}}, {"life", first + i}});
        WriteFile(number, nlohmann::json{{"datas", datas}}.dump());
    }
    void WriteFile(int number, const std::string& text) {
        fs::create_directories(content_.path() / "sudoku");
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the manager can read it. An existing file of that number is overwritten.
        std::ofstream(content_.path() / "sudoku" / ("sudokuData_" + std::to_string(number) + ".json")) << text;
    }

    // The puzzles (by life) that a level draws over many seeds.
    std::set<int> Drawn(int hard, int lvl) {
        // A null draw adds nothing, so a level without a puzzle would yield an empty set. The
        // seeds are fixed, which makes the result repeatable.
        std::set<int> lives;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::InitState(seed);
            auto sudoku = SudokuManager::inst().GetRandomSudoku(hard, lvl);
            if (sudoku) lives.insert(sudoku->life);
        }
        return lives;
    }

    engine::testing::TempDir content_;

private:
    std::unique_ptr<engine::testing::Harness> harness_;
    fs::path savedRoot_;
    engine::Random::State savedRandom_;
};

TEST_F(SudokuManagerTest, LevelsDrawFromTheirBand) {
    WritePuzzles(0, 4, 0);  // Easy: 6 puzzles over both files, in file order
    WritePuzzles(1, 2, 4);
    WritePuzzles(2, 13);    // Normal: 13 puzzles in one file, bands of 2
    WritePuzzles(4, 2, 0);  // Hard: 5 puzzles, band 0
    WritePuzzles(5, 3, 2);
    struct Case {
        int hard, lvl;
        std::set<int> drawn;
    };
    // The band is the list size divided by the six levels, rounded down. 13 / 6 = 2, so level 5
    // covers entries 10 and 11; 5 / 6 = 0, so every level falls back to the first entry.
    const Case cases[] = {
        {0, 0, {0}},    {0, 3, {3}},    {0, 5, {5}},
        {1, 0, {0, 1}}, {1, 1, {2, 3}}, {1, 5, {10, 11}},  // the 13th is never drawn
        {2, 0, {0}},    {2, 3, {0}},    {2, 5, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.hard, c.lvl), c.drawn) << c.hard << " " << c.lvl;
    EXPECT_EQ(SudokuManager::inst().GetSudokuTableDataList(1).size(), 13u);

    auto sudoku = SudokuManager::inst().GetRandomSudoku(0, 0);
    ASSERT_NE(sudoku, nullptr);
    EXPECT_EQ(sudoku->CR, 2);
    EXPECT_EQ(sudoku->kownedIndex, std::vector<int>{0});
}

TEST_F(SudokuManagerTest, NoPuzzleForAnEmptyListOrALevelPastTheBands) {
    WritePuzzles(0, 36);
    WriteFile(2, "");                  // Normal: an empty file and a missing one
    WriteFile(4, R"({"datas": []})");  // Hard: an empty list and a missing file
    engine::testing::LogCapture log;
    // Difficulty 3 has no files at all and must end like the empty lists: a null result and a
    // logged error.
    for (int hard : {1, 2, 3}) {
        EXPECT_EQ(SudokuManager::inst().GetRandomSudoku(hard, 0), nullptr) << hard;
        EXPECT_TRUE(log.HasError("difficulty " + std::to_string(hard) + " has no puzzle"));
    }
    // The list is full here, so the level alone causes the refusal. With bands of 6, level 5 ends
    // at entry 35 and level 6 would start at 36, past the end.
    for (int lvl : {6, 7, -1}) {
        EXPECT_EQ(SudokuManager::inst().GetRandomSudoku(0, lvl), nullptr) << lvl;
        EXPECT_TRUE(log.HasError("level " + std::to_string(lvl) + " is past"));
    }
    EXPECT_NE(SudokuManager::inst().GetRandomSudoku(0, 5), nullptr);
}

TEST_F(SudokuManagerTest, ListsAreReadOnceAndKeptEvenWhenEmpty) {
    WritePuzzles(0, 6);
    EXPECT_EQ(SudokuManager::inst().GetSudokuTableDataList(0).size(), 6u);
    EXPECT_TRUE(SudokuManager::inst().GetSudokuTableDataList(1).empty());
    // Both lists asked for are held, the empty one included.
    EXPECT_EQ(SudokuManager::inst().datas.size(), 2u);

    // Files appearing or growing later change nothing for this process.
    engine::Resources::UnloadAll();
    // The engine's cached resources were just dropped, so an unchanged size of 6 can come only
    // from the manager's own list.
    WritePuzzles(0, 12);
    WritePuzzles(2, 6);
    EXPECT_EQ(SudokuManager::inst().GetSudokuTableDataList(0).size(), 6u);
    EXPECT_TRUE(SudokuManager::inst().GetSudokuTableDataList(1).empty());
    EXPECT_EQ(SudokuManager::inst().GetRandomSudoku(1, 0), nullptr);
}

TEST_F(SudokuManagerTest, APuzzleFileThatDoesNotParseAddsNothing) {
    WriteFile(0, "{not json");
    WritePuzzles(1, 6);
    // Valid JSON this time, but content is a string where an array of numbers belongs, so it takes
    // the other error path. The broken file 0 does not keep file 1 from loading.
    WriteFile(2, R"({"datas": [{"content": "abc"}]})");
    engine::testing::LogCapture log;
    EXPECT_EQ(SudokuManager::inst().GetSudokuTableDataList(0).size(), 6u);
    EXPECT_TRUE(SudokuManager::inst().GetSudokuTableDataList(1).empty());
    EXPECT_TRUE(log.HasError("is not valid JSON"));
    EXPECT_TRUE(log.HasError("does not fit its record"));
}

// The packaged lists load through the model: every level the driver reaches deals a board of 3 to 6.
TEST_F(SudokuManagerTest, PackagedListsDealEveryLevel) {
    // This must come before the first list is requested, since lists are not read again.
    engine::Resources::SetRoot(fs::path(BRAMBLY_SOURCE_DIR) / "content");
    for (int hard = 0; hard < 3; ++hard) {
        EXPECT_EQ(SudokuManager::inst().GetSudokuTableDataList(hard).size(), 36u) << hard;
        for (int lvl = 0; lvl < SudokuManager::MaxLvl; ++lvl) {
            auto sudoku = SudokuManager::inst().GetRandomSudoku(hard, lvl);
            ASSERT_NE(sudoku, nullptr) << hard << " " << lvl;
            // Sides overlap between difficulties: 3 to 4, 4 to 5, then 5 to 6. Each level is drawn
            // once, from its band of 36 / 6 = 6 puzzles.
            EXPECT_GE(sudoku->CR, 3 + hard);
            EXPECT_LE(sudoku->CR, 4 + hard);
            EXPECT_EQ(sudoku->life, 3);
        }
    }
}

}  // namespace
