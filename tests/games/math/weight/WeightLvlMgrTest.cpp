/*
 * Feeds level files to the weight puzzle loader and checks what it keeps, what it drops and what
 * it logs. The loader is a singleton, so each test sets up its content first and then calls Init,
 * and the bands read afterwards are those of the last load. Broken puzzles are removed one by one
 * while their band stays in place, and lookups by band number are clamped. The last test holds the
 * packaged levels to the same rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WeightTestSupport.h"
#include "engine/testing/LogCapture.h"
#include "games/math/weight/WeightLvlMgr.h"

namespace {

class WeightLvlMgrTest : public math_test::WeightFixture {};

std::vector<int> PuzzleCounts() {
    std::vector<int> out;
    for (const auto& band : WeightLvlMgr::inst().lvls) out.push_back(static_cast<int>(band->balances.size()));
    return out;
}

// Only the first and last puzzles of band 0 are valid; the ten between them are each dropped for
// one logged reason. Puzzle 2 has four things on a pan and also five different ids, yet only the
// pan is reported, so the order of the loader's checks matters here.
constexpr const char* kMixed = R"({"lvls": [
  {"balances": [
    {"weight": 2, "list": [{"left": [0], "right": [1], "weight": 2}, {"left": [1], "right": [2], "weight": 2}]},
    {"weight": 0, "list": [{"left": [0], "right": [1]}, {"left": [0], "right": [1]}, {"left": [0], "right": [1]},
                           {"left": [0], "right": [1]}]},
    {"weight": 0, "list": [{"left": [0, 1, 2, 3], "right": [4]}]},
    {"weight": 0, "list": [{"left": [0, 1], "right": [2]}, {"left": [3], "right": [4]}]},
    {"weight": 9, "list": [{"left": [0], "right": [1]}]},
    {"weight": 12, "list": [{"left": [12], "right": [1]}]},
    {"weight": 0, "list": [{"left": [0], "right": [1], "weight": 3}]},
    {"weight": 0, "list": [{"left": "0", "right": [1]}]},
    {"weight": 0, "list": [{"left": [], "right": [1]}]},
    {"weight": 0, "list": []},
    7,
    {"weight": 1}
  ]},
  "x",
  {}
]})";

TEST_F(WeightLvlMgrTest, PuzzlesTheViewCannotShowAreDroppedAndLogged) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        // {0} means one band without puzzles, as for a missing or empty file, while {} means no
        // bands at all, as for text that cannot be read as a band list.
        std::vector<int> puzzles;  // per band
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {0}, {"lvls_Weight is missing or empty"}},
        {"empty", "", {0}, {"lvls_Weight is missing or empty"}},
        {"not JSON", "{\"lvls\": [", {}, {"lvls_Weight is not a list of level bands"}},
        {"no band list", "{\"lvls\": 3}", {}, {"lvls_Weight is not a list of level bands"}},
        {"mixed",
         kMixed,
         {2, 0, 0},
         {"band 0, puzzle 1 dropped: 4 balances", "band 0, puzzle 2 dropped: 4 things on a pan",
          "band 0, puzzle 3 dropped: 5 different things", "band 0, puzzle 4 dropped: the answer 9 is on no balance",
          "band 0, puzzle 5 dropped: id 12 has no picture", "band 0, puzzle 6 dropped: a balance's side is not 0",
          "band 0, puzzle 7 dropped: a pan is not a list of ids", "band 0, puzzle 8 dropped: 0 things on a pan",
          "band 0, puzzle 9 dropped: 0 balances", "band 0, puzzle 10 dropped: not an object",
          "band 1 is not a list of puzzles"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLevels(c.text);
        // The capture starts after the file is written and before Init, so it holds the errors of
        // this load.
        engine::testing::LogCapture log;
        WeightLvlMgr::inst().Init();
        EXPECT_EQ(PuzzleCounts(), c.puzzles);
        for (const auto& text : c.logged) EXPECT_TRUE(log.HasError(text)) << text;
        // The count catches errors beyond the listed ones. In the mixed case the band "x" is
        // logged, but the empty object after it gives an empty band without a message.
        EXPECT_EQ(log.errors().size(), c.logged.size());
    }
    // A puzzle with no balances written takes the default one: 1 heavier than 2.
    const auto& kept = WeightLvlMgr::inst().lvls[0]->balances[1];
    ASSERT_EQ(kept->list.size(), 1u);
    EXPECT_EQ(kept->list[0]->left, std::vector<int>{1});
    EXPECT_EQ(kept->list[0]->right, std::vector<int>{2});
    EXPECT_EQ(kept->list[0]->weight, WeightType::Left);
}

TEST_F(WeightLvlMgrTest, BandsClampAndMissingPuzzlesGiveNone) {
    WriteLevels(R"({"lvls": [{"balances": [{"weight": 1}]}, {"balances": []}, {"balances": [{"weight": 1}]}]})");
    auto& mgr = WeightLvlMgr::inst();
    mgr.Init();
    EXPECT_EQ(mgr.GetBigLvlDat(-1), mgr.lvls[0]);
    EXPECT_EQ(mgr.GetBigLvlDat(9), mgr.lvls[2]);
    // Band 2 holds a single puzzle, so the random pick has one possible outcome.
    EXPECT_EQ(mgr.GetLvlDataRandom(9), mgr.lvls[2]->balances[0]);
    EXPECT_EQ(mgr.GetLvlDataRandom(1), nullptr);
    mgr.lvls.clear();
    // Without bands there is nothing to clamp to, so even band 0 gives null.
    EXPECT_EQ(mgr.GetBigLvlDat(0), nullptr);
    EXPECT_EQ(mgr.GetLvlDataRandom(0), nullptr);
}

TEST_F(WeightLvlMgrTest, ThePackagedLevelFileLoadsWhole) {
    UseContent(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    engine::testing::LogCapture log;
    WeightLvlMgr::inst().Init();
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    const std::vector<int> counts = PuzzleCounts();
    ASSERT_GE(counts.size(), 6u);
    // No error was logged above, so these counts are not reduced by logged drops.
    for (int n : counts) EXPECT_GE(n, 10);
}

}  // namespace
