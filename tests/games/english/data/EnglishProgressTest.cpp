// What a child has learned and the dinosaurs the stars reach.

#include <gtest/gtest.h>

#include "core/tasks/RedPointManager.h"
#include "engine/storage/Prefs.h"
#include "games/english/data/AlphabetTool.h"
#include "games/english/data/EnglishDinasourMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "tests/games/english/data/EnglishDataFixture.h"

namespace {

using G = EnglishGameType;

// Starting is left to each test, so that one can write saved values before the managers read them.
class EnglishProgressTest : public EnglishDataFixture {};

TEST_F(EnglishProgressTest, LearnedListsKeepFirstSightOrderWithoutRepeats) {
    Start();
    auto& learned = EnglishLearnStateMgr::inst();
    learned.LearnAlphabet(3, true);
    learned.LearnAlphabet(1, true);
    // The repeated 3 is neither added again nor moved, so the order stays 3, 1.
    learned.LearnAlphabet(3, true);
    EXPECT_EQ(learned.alphabets, (std::vector<int>{3, 1}));
    EXPECT_EQ(engine::Prefs::GetString("EnglishLearn_Alphabet"), "3|1|");

    // With false the word is learned in memory only and the key is not written.
    learned.LearnWord(7, false);
    EXPECT_FALSE(engine::Prefs::HasKey("EnglishLearn_Word"));
    learned.LearnWord(7, true);  // a repeat still saves what was learned unsaved
    EXPECT_EQ(engine::Prefs::GetString("EnglishLearn_Word"), "7|");
    // Letters and words count together: 3 and 1 from the alphabet, 7 from the words.
    EXPECT_EQ(learned.GetLearnedCount(), 3);

    // Cleaning writes empty strings instead of deleting the keys. The "-" default tells the two
    // apart, as a missing key would return it.
    learned.CleanState();
    EXPECT_EQ(learned.GetLearnedCount(), 0);
    EXPECT_EQ(engine::Prefs::GetString("EnglishLearn_Alphabet", "-"), "");
    EXPECT_EQ(engine::Prefs::GetString("EnglishLearn_Word", "-"), "");
}

// Dinosaurs at 3, 5 and 100 stars; the first one was reached in an earlier run, and 5 stars were saved.
TEST_F(EnglishProgressTest, OnlyANewlyReachedDinosaurLightsTheBadge) {
    // These values must be in place before Start(), which loads them.
    engine::Prefs::SetString("Dinasour_Unlock", "11|");
    engine::Prefs::SetInt("Dinasour_RedPoint", 0);
    // 3 + 2 = 5 stars already meet the second dinosaur's mark while only the first is saved as
    // unlocked, which is how the test sees that start-up does not check.
    engine::Prefs::SetInt("EN_STAR_20_1", 3);
    engine::Prefs::SetInt("EN_STAR_21_4", 2);
    auto& mgr = Start();
    auto& dinos = EnglishDinasourMgr::inst();
    auto& badges = RedPointManager::inst();
    EXPECT_EQ(dinos.unlocks, (std::vector<int>{11}));  // no check at start-up
    EXPECT_FALSE(badges.GetRedPointState(49));

    mgr.ChangeStar(G::FindUnit, 1, 0, 1, false);  // 6 stars: the second one
    EXPECT_EQ(dinos.unlocks, (std::vector<int>{11, 12}));
    EXPECT_EQ(engine::Prefs::GetString("Dinasour_Unlock"), "11|12|");
    EXPECT_EQ(engine::Prefs::GetInt("Dinasour_RedPoint", -1), 1);
    EXPECT_TRUE(badges.GetRedPointState(49));

    // Looking at the collection clears both the saved flag and the live badge; the unlocks
    // themselves stay.
    dinos.SetCheckedRedPoint();
    EXPECT_EQ(engine::Prefs::GetInt("Dinasour_RedPoint", -1), 0);
    EXPECT_FALSE(badges.GetRedPointState(49));

    // The next mark is 100, so 7 stars reach nothing new and the cleared badge must stay off.
    mgr.ChangeStar(G::FindUnit, 2, 0, 1, false);  // 7 stars: still two
    EXPECT_EQ(dinos.unlocks, (std::vector<int>{11, 12}));
    EXPECT_EQ(engine::Prefs::GetInt("Dinasour_RedPoint", -1), 0);
    EXPECT_FALSE(badges.GetRedPointState(49));
}

TEST_F(EnglishProgressTest, TheExampleWordFollowsTheLetter) {
    struct Case {
        const char* useWord;
        const char* word;
    };
    // The letter stands in front of its word and only that first character is dropped: "Iice
    // cream" becomes "ice cream", space kept. A lone letter or an empty text gives an empty word.
    const Case cases[] = {{"Aapple", "apple"}, {"Iice cream", "ice cream"}, {"A", ""}, {"", ""}};
    for (const Case& c : cases) {
        EnglishAlphabet row;
        row.use_word = c.useWord;
        EXPECT_EQ(AlphabetTool::GetWord(&row), c.word) << c.useWord;
    }
    EXPECT_EQ(AlphabetTool::GetWord(nullptr), "");
}

}  // namespace
