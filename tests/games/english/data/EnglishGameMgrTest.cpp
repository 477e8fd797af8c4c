/*
 * Drives the singleton EnglishGameMgr over the fixture's small tables and a fresh preferences
 * file, checking how stars are keyed, stored, summed and announced. A change goes through
 * ChangeStar into a preferences entry and on to the OnStarChange listeners, and the GetStar calls
 * read it back through cached sums. Start() runs Init and then attaches the recorder, so `changes`
 * holds only what was raised after that. Saved stars and a different table folder therefore have
 * to be in place before Start().
 */
#include <gtest/gtest.h>

#include <any>

#include "core/events/EventBroader.h"
#include "core/tasks/RedPointManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/storage/Prefs.h"
#include "games/english/data/EnglishDinasourMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "tests/games/english/data/EnglishDataFixture.h"

namespace {

using G = EnglishGameType;

class EnglishGameMgrTest : public EnglishDataFixture {};

// GetStarKey is static and needs no Start(). Letter games build the key from game and id and drop
// id2, so (21, 1, 9) gives EN_STAR_21_1, while word games append id2, so (23, 2, 7) gives
// EN_STAR_23_2_7.
TEST_F(EnglishGameMgrTest, StarKeysNameTheLetterOrTheWordGroup) {
    struct Case {
        int game, id, id2;
        const char* key;
    };
    const Case cases[] = {
        {G::WriteUnit, 5, 0, "EN_STAR_20_5"},
        {G::FindUnit, 1, 9, "EN_STAR_21_1"},
        {G::ListenUnit, 2, 0, "EN_STAR_19_2"},
        {G::ListenWord, 2, 7, "EN_STAR_23_2_7"},
        {G::PicWordGame, 3, 1, "EN_STAR_25_3_1"},
        {G::GuestWord, 1, 1, "EN_STAR_26_1_1"},
        {G::LearnUnit, 1, 0, ""},
        {G::LearnWord, 1, 1, ""},
        {G::WordGame, 2, 7, ""},
        {G::WriteNumber, 1, 0, ""},
        {G::NONE, 1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnglishGameMgr::GetStarKey(c.game, c.id, c.id2), c.key) << c.game;
    }
}

TEST_F(EnglishGameMgrTest, TheBestCountOnlyGrowsUnlessForcedAndEachStoredChangeIsRaised) {
    auto& mgr = Start();
    mgr.ChangeStar(G::WriteUnit, 5, 0, 3, false);
    // The default of -1 tells an entry that was never written from a stored 0, which matters for
    // the forced reset below.
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_5", -1), 3);
    EXPECT_EQ(mgr.GetStar(G::WriteUnit), 3);
    // 2 is below the stored 3 and not forced, so nothing is written and no second change is
    // recorded.
    mgr.ChangeStar(G::WriteUnit, 5, 0, 2, false);
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_5", -1), 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"20,5,0"}));
    mgr.ChangeStar(G::WriteUnit, 5, 0, 0, true);
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_5", -1), 0);
    EXPECT_EQ(mgr.GetStar(G::WriteUnit), 0);  // the cached sum was marked stale
    EXPECT_EQ(changes, (std::vector<std::string>{"20,5,0", "20,5,0"}));
}

TEST_F(EnglishGameMgrTest, SavedStarsAreReadThroughTheCache) {
    engine::Prefs::SetInt("EN_STAR_21_1", 2);
    engine::Prefs::SetInt("EN_STAR_19_2", 1);
    auto& mgr = Start();
    EXPECT_EQ(mgr.GetStar(G::FindUnit, 1, 0), 2);
    // An equal count is not an improvement: saved 2 against new 2 raises nothing, which also shows
    // that the saved value was loaded before the comparison.
    mgr.ChangeStar(G::FindUnit, 1, 0, 2, false);  // not better than what was saved
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(mgr.GetStar(G::ListenUnit), 1);
    EXPECT_EQ(mgr.GetStar(G::ListenUnit, 2), 1);
    EXPECT_EQ(mgr.GetStar(G::WordGame, 2), 0);
}

TEST_F(EnglishGameMgrTest, GamesWithoutKeysStoreAndRaiseNothing) {
    auto& mgr = Start();
    // The change is forced, so the rule that a count must improve cannot be what stops it; only
    // the lack of a key can.
    for (int game : {G::LearnUnit, G::LearnWord, G::WordGame, G::WriteNumber}) {
        mgr.ChangeStar(game, 1, 0, 3, true);
        EXPECT_EQ(mgr.GetStar(game), 0) << game;
        EXPECT_EQ(mgr.GetStar(game, 1, 0), 0) << game;
        EXPECT_FALSE(engine::Prefs::HasKey("EN_STAR_" + std::to_string(game) + "_1")) << game;
    }
    EXPECT_FALSE(engine::Prefs::HasKey(""));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(mgr.GetStars(), 0);
}

TEST_F(EnglishGameMgrTest, TotalsPerGameAndPerUnit) {
    auto& mgr = Start();
    struct Case {
        int game;
        int total;
    };
    // Five letters, nine words in five group data; 25's later setting row replaces its first.
    const Case games[] = {{G::ListenUnit, 5},   {G::WriteUnit, 15}, {G::FindUnit, 10}, {G::ListenWord, 15},
                          {G::PicWordGame, 10}, {G::GuestWord, 9},  {G::LearnUnit, 0}, {G::WordGame, 0}};
    // Letter games multiply the five letters by 1, 3 or 2 stars, giving 5, 15 and 10. ListenWord
    // and PicWordGame multiply the five group data by 3 and 2, giving 15 and 10, and GuestWord
    // counts one star for each of the nine words.
    for (const Case& c : games) EXPECT_EQ(mgr.GetStarTotal(c.game), c.total) << c.game;

    struct UnitCase {
        int game, id, id2;
        int total;
    };
    const UnitCase units[] = {
        // Letter games read the first letter row, whatever the id: letter 5 is worth 1, 4 and 2 itself.
        {G::WriteUnit, 5, 0, 3},
        {G::FindUnit, 5, 0, 2},
        {G::ListenUnit, 2, 0, 1},
        {G::ListenWord, 3, 1, 3},
        {G::PicWordGame, 1, 1, 2},
        // Per word: key 3001 is the later run of (3, 1), one word; a group without data counts one.
        {G::GuestWord, 1, 1, 3},
        {G::GuestWord, 3, 1, 1},
        {G::GuestWord, 9, 9, 1},
        {G::LearnWord, 1, 1, 0},
        {G::WordGame, 1, 1, 0},
    };
    for (const UnitCase& c : units) EXPECT_EQ(mgr.GetStarTotal(c.game, c.id, c.id2), c.total) << c.game << "," << c.id;

    EXPECT_EQ(mgr.GetStarsTotal(), 5 + 15 + 10 + 15 + 10 + 9);
    // Hidden after the first sum and without another Init, so availability has to be read on each
    // call: the total drops from 64 to 54.
    SetAvailable(G::PicWordGame, 0);
    EXPECT_EQ(mgr.GetStarsTotal(), 5 + 15 + 10 + 15 + 9);
}

TEST_F(EnglishGameMgrTest, TheTotalCountsTheListedEnglishGamesAndTheExtraStars) {
    SetAvailable(G::PicWordGame, 0);  // hidden in the catalogue the hub builds
    auto& mgr = Start();
    mgr.ChangeStar(G::PicWordGame, 2, 7, 3, false);
    mgr.ChangeStar(G::WriteUnit, 1, 0, 3, false);
    mgr.ChangeStar(G::ListenUnit, 1, 0, 1, false);
    mgr.ChangeStar(G::ListenWord, 2, 7, 2, false);
    mgr.ChangeStar(G::GuestWord, 3, 2, 1, false);
    mgr.AddExtStar(4, true);
    EXPECT_EQ(engine::Prefs::GetInt("EN_EXT_STAR", -1), 4);
    EXPECT_EQ(changes.back(), "0,0,0");
    // The 3 stars of the hidden PicWordGame are left out, so the sum is 11 with the 4 extra stars.
    EXPECT_EQ(mgr.GetStars(), 3 + 1 + 2 + 1 + 4);

    // With false the extra star counts in memory, taking the total from 11 to 12, but the stored
    // value stays 4.
    mgr.AddExtStar(1, false);
    EXPECT_EQ(engine::Prefs::GetInt("EN_EXT_STAR", -1), 4);
    EXPECT_EQ(mgr.GetStars(), 12);
    EXPECT_EQ(mgr.GetStar(G::PicWordGame), 3);
}

// The task report and the dinosaur check run before the windows' listeners, the dinosaur check first.
TEST_F(EnglishGameMgrTest, StarChangesReachTheDinosaursThenTheTasksThenTheWindows) {
    // Notes the task value at the moment a badge event arrives. Each event overwrites the last,
    // and -1 means none came.
    struct Seen {
        int taskValue = -1;
        void OnBadge(const std::any&) { taskValue = TaskManager::inst().GetTypeValue(TaskManager::LearnEnglish); }
    } atBadge;
    EventBroader::inst().AddEvent(RedPointManager::OnRedPointChange, &atBadge, &Seen::OnBadge);
    auto& mgr = Start();
    // Clears whatever Init may have raised, so that only the ChangeStar below can set it.
    atBadge.taskValue = -1;
    std::vector<int> atWindow;
    mgr.OnStarChange.Add([&](int, int, int) {
        atWindow = {static_cast<int>(EnglishDinasourMgr::inst().unlocks.size()),
                    TaskManager::inst().GetTypeValue(TaskManager::LearnEnglish)};
    });

    mgr.ChangeStar(G::WriteUnit, 1, 0, 3, false);  // reaches the first dinosaur
    // 0 rather than -1 proves that a badge event came while the task still had no stars, and that
    // none followed the task's report, which would have left 3 here.
    EXPECT_EQ(atBadge.taskValue, 0);
    // By the time the window listener runs, one dinosaur is unlocked and the task already counts
    // the 3 stars.
    EXPECT_EQ(atWindow, (std::vector<int>{1, 3}));
    EXPECT_EQ(engine::Prefs::GetString("_TaskRecordValue"), "18,3|");
    // The broadcaster is a singleton and was given the address of a local, so the listener must go
    // before the test returns.
    EventBroader::inst().RemoveEvent(RedPointManager::OnRedPointChange, &atBadge, &Seen::OnBadge);
}

TEST_F(EnglishGameMgrTest, CleaningForgetsEveryStarAndItsCachedSums) {
    auto& mgr = Start();
    mgr.ChangeStar(G::WriteUnit, 2, 0, 3, false);
    mgr.ChangeStar(G::ListenUnit, 2, 0, 2, false);
    mgr.ChangeStar(G::ListenWord, 3, 2, 3, false);
    // Reading the sum, 3 + 2 + 3, also fills the caches, so the zeros after cleaning show that
    // they were dropped too.
    EXPECT_EQ(mgr.GetStars(), 8);

    mgr.CleanStars();
    EXPECT_EQ(mgr.GetStar(G::WriteUnit), 0);
    EXPECT_EQ(mgr.GetStar(G::ListenUnit), 0);
    EXPECT_EQ(mgr.GetStar(G::ListenWord), 0);
    EXPECT_EQ(mgr.GetStar(G::ListenWord, 3, 2), 0);
    EXPECT_EQ(mgr.GetStars(), 0);
    // Letter entries are overwritten with 0 and stay in the preferences, whereas the word group's
    // entry is deleted, hence HasKey for that one.
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_2", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_19_2", -1), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("EN_STAR_23_3_2"));
}

TEST_F(EnglishGameMgrTest, LettersAreFoundByNameAndId) {
    auto& mgr = Start();
    EXPECT_EQ(mgr.listenAlphabetGroups, (std::vector<int>{1, 2}));
    ASSERT_TRUE(mgr.GetAlphabet("C"));
    EXPECT_EQ(mgr.GetAlphabet("C")->id, 3);
    EXPECT_EQ(mgr.GetAlphabet(4)->name, "D");
    EXPECT_EQ(mgr.GetAlphabetId("E"), 5);
    // An unknown name gives the id -1, while a lookup of an unknown letter or word gives a null
    // result.
    EXPECT_EQ(mgr.GetAlphabetId("Z"), -1);
    EXPECT_FALSE(mgr.GetAlphabet(99));
    EXPECT_EQ(mgr.GetWord(7)->word, "bus");
    EXPECT_FALSE(mgr.GetWord(99));
}

TEST_F(EnglishGameMgrTest, MissingTablesGiveEmptyDataAndZeros) {
    // Must come before Start(), whose Init loads the tables; the fixture's destructor puts the
    // earlier root back.
    engine::Resources::SetRoot(EnglishFixtureTables() / "none");
    engine::Prefs::SetInt("EN_EXT_STAR", 2);
    auto& mgr = Start();
    // With no catalogue rows to add up, only the saved extra stars remain.
    EXPECT_EQ(mgr.GetStars(), 2);
    EXPECT_EQ(mgr.GetStarTotal(G::WriteUnit), 0);
    EXPECT_EQ(mgr.GetStarTotal(G::WriteUnit, 1, 0), 0);
    EXPECT_EQ(mgr.GetStarTotal(G::ListenWord, 1, 1), 0);
    EXPECT_EQ(mgr.GetStarsTotal(), 0);
    mgr.ChangeStar(G::WriteUnit, 1, 0, 3, false);  // no dinosaur to reach, no catalogue to sum
    EXPECT_EQ(mgr.GetStars(), 2);
    EXPECT_TRUE(EnglishDinasourMgr::inst().unlocks.empty());
}

}  // namespace
