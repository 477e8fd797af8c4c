/*
 * Pins the preference keys, title keys and layout names worked out from a game, mode and
 * difficulty, and the rule by which a stored best score is replaced. The fixture opens a
 * preferences store in a directory of its own and points the resource root at the source tree's
 * content, then undoes both. Saved scores are found by these exact key strings, so a changed key
 * loses sight of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../MathTestSupport.h"
#include "core/language/LanguageManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "games/math/common/CalGameExt.h"

namespace {

class CalGameExtTest : public math_test::MathFixture {
protected:
    void SetUp() override {
        MathFixture::SetUp();
        engine::Prefs::Open(dir_.path() / "prefs.db");
        // The root is shared by the whole process, so it is kept here for TearDown to put back.
        savedRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    }
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot_);
        engine::Prefs::Close();
        MathFixture::TearDown();
    }

private:
    engine::testing::TempDir dir_;
    std::filesystem::path savedRoot_;
};

using G = OperationGameType;
using M = CalGameModeType;
using H = CalGameHardType;

TEST_F(CalGameExtTest, KeysTitlesAndLayoutsByGameModeAndDifficulty) {
    // The key ends in the enumerators' numbers: CalCube 8, Extrain 2 and Easy 1 give 8_2_1, so
    // renumbering an enum would orphan saved scores.
    EXPECT_EQ(CalGameExt::getBestKey(G::CalCube, M::Extrain, H::Easy), "Cal_OG_8_2_1");
    EXPECT_EQ(CalGameExt::getBestKey(G::MulCal, M::Endless, H::VeryEasy), "Cal_OG_9_1_0");

    struct Title {
        H hard;
        const char* key;
    };
    // Titles run a step ahead of the enumerator names, Normal and Hard share one key, and Master
    // has none.
    for (const Title& t : {Title{H::VeryEasy, "Easy"}, Title{H::Easy, "Normal"}, Title{H::Normal, "Hard"},
                           Title{H::Hard, "Hard"}, Title{H::Master, ""}})
        EXPECT_EQ(CalGameExt::HardTitleKey(t.hard), t.key) << static_cast<int>(t.hard);
    LanguageManager::inst().Init();
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    EXPECT_EQ(CalGameExt::GetHardTitle(H::Easy), "普通");

    struct Layout {
        G game;
        M mode;
        const char* name;
    };
    // For these two games Double puts a 2 after the layout name; a game number without a layout
    // gives an empty name.
    for (const Layout& l : {Layout{G::Weigth, M::Extrain, "gameWeight"}, Layout{G::Sort, M::Timer, "gameSort"},
                            Layout{G::CalCube, M::Endless, "gameCube"}, Layout{G::MulCal, M::Double, "gameMulNums2"},
                            Layout{G::Find, M::Double, "gameFind2"}, Layout{static_cast<G>(3), M::Extrain, ""}})
        EXPECT_EQ(CalGameExt::GameSrcName(l.game, l.mode), l.name) << l.name;
    engine::testing::LogCapture log;
    EXPECT_EQ(CalGameExt::GetGameSrc(static_cast<G>(3), M::Extrain), nullptr);
    EXPECT_TRUE(log.HasError("game 3 has no layout"));
}

// The result best only grows; a run of 0 leaves an absent best absent.
TEST_F(CalGameExtTest, TheResultBestOnlyGrows) {
    CalGameExt::SetBestScore(G::Sort, M::Timer, H::Normal, 0);
    EXPECT_FALSE(engine::Prefs::HasKey("Cal_OG_7_0_2"));
    // 5 is stored, then 3 and 0 must leave it alone, which an unconditional write would not.
    for (int score : {5, 3, 0}) CalGameExt::SetBestScore(G::Sort, M::Timer, H::Normal, score);
    EXPECT_EQ(CalGameExt::GetBestScore(G::Sort, M::Timer, H::Normal), 5);
    EXPECT_EQ(CalGameExt::GetBestScore(G::Sort, M::Endless, H::Normal), 0);
    CalGameExt::SetBestScore(G::Sort, M::Timer, H::Normal, 6);
    EXPECT_EQ(engine::Prefs::GetInt("Cal_OG_7_0_2"), 6);
}

}  // namespace
