// The English data over the packaged tables, as the app loads them.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/table/OtherGame.h"
#include "engine/resources/Resources.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishWordMgr.h"
#include "tests/core/CoreFixture.h"

namespace {

using G = EnglishGameType;

// Points the resource root at the packaged content for one test. The old root is stored in the
// initialiser list, before the body replaces it, and the destructor unloads what was read from the
// packaged folder before it puts that root back.
class EnglishPackagedTablesTest : public CoreFixture {
protected:
    EnglishPackagedTablesTest() : previous_(engine::Resources::root()) {
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content");
    }
    ~EnglishPackagedTablesTest() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(previous_);
    }

private:
    std::filesystem::path previous_;
};

TEST_F(EnglishPackagedTablesTest, TotalsGroupsAndTheFreeGroupsFirst) {
    // The English hub lists the games; until then the catalogue keeps them hidden.
    for (auto& row : OtherGameList::inst().list)
        if (row->id >= G::LearnUnit && row->id <= G::WriteNumber) row->available = 1;
    auto& mgr = EnglishGameMgr::inst();
    mgr.Init();
    auto& words = EnglishWordMgr::inst();
    EXPECT_EQ(words.classiesGroup.size(), 16u);
    EXPECT_EQ(mgr.listenAlphabetGroups, (std::vector<int>{1, 2, 3, 4, 5}));

    struct Case {
        int game, total;
    };
    // The totals add up to the overall figure below: 26 + 78 + 78 + 48 + 48 + 172 = 450. LearnUnit
    // and WriteNumber give no stars and add 0.
    for (const Case& c :
         {Case{G::ListenUnit, 26}, Case{G::WriteUnit, 78}, Case{G::FindUnit, 78}, Case{G::ListenWord, 48},
          Case{G::PicWordGame, 48}, Case{G::GuestWord, 172}, Case{G::LearnUnit, 0}, Case{G::WriteNumber, 0}})
        EXPECT_EQ(mgr.GetStarTotal(c.game), c.total) << c.game;
    EXPECT_EQ(mgr.GetStarsTotal(), 450);

    // Sorting puts the five free groups at indexes 0 to 4, so index 5 is the first locked one.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(words.IsUnlockGroup(words.GetGroupByIdx(i))) << i;
    EXPECT_FALSE(words.IsUnlockGroup(words.GetGroupByIdx(5)));
    auto numbers = words.GetGroupData(7, 1);
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->list.front()->word, "zero");

    // Stars of different games are summed: 3 + 12 = 15.
    mgr.ChangeStar(G::FindUnit, 3, 0, 3, false);
    mgr.ChangeStar(G::GuestWord, 2, 3, 12, false);
    EXPECT_EQ(mgr.GetStars(), 15);
}

}  // namespace
