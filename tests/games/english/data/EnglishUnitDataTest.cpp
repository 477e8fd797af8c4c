/*
 * Checks how table rows become the units the games show, and how units become drawing data.
 * Start() loads the fixture's tables, then letters, words and word groups each go through their
 * own conversion, where the game type decides the star key and whether the word is shown. The last
 * test cuts the letter list into listening groups and adds up their stars.
 */
#include <gtest/gtest.h>

#include "games/english/data/EnglishGameType.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/units/DrawUnitData.h"
#include "games/english/units/EnglishUnitDataGroup.h"
#include "tests/games/english/data/EnglishDataFixture.h"

namespace {

using G = EnglishGameType;

class EnglishUnitDataTest : public EnglishDataFixture {};

TEST_F(EnglishUnitDataTest, LettersWordsAndGroupsBecomeUnits) {
    auto& mgr = Start();
    // B is row 2, so its key is the game's number and then the row's: EN_STAR_21_2. The empty icon
    // argument falls back to "alphabet", and the next call shows a given name replacing it.
    auto letter = EnglishUnitData::FromEnglishAlphabet(*mgr.GetAlphabet("B"), G::FindUnit, "", 2);
    EXPECT_EQ(letter->sePath, "se/B");
    EXPECT_EQ(letter->iconPath, "alphabet");
    EXPECT_EQ(letter->word + letter->word2, "Bb");
    EXPECT_EQ(letter->starKey, "EN_STAR_21_2");
    EXPECT_EQ(letter->totalStar, 2);
    EXPECT_EQ(letter->idOrigin, 2);
    EXPECT_FALSE(letter->showWord);
    EXPECT_EQ(EnglishUnitData::FromEnglishAlphabet(*mgr.GetAlphabet("B"), G::LearnUnit, "alphabet_w", 0)->iconPath,
              "alphabet_w");
    // A learning game awards no stars, so its unit has no key to save them under.
    EXPECT_EQ(EnglishUnitData::FromEnglishAlphabet(*mgr.GetAlphabet("B"), G::LearnUnit, "", 0)->starKey, "");

    auto& words = EnglishWordMgr::inst();
    auto bus = EnglishUnitData::FromEnglishWord(*words.GetWord(7), G::ListenWord, 3);
    EXPECT_EQ(bus->sePath, "se/en2/bus");  // the sound folder is the group's
    EXPECT_EQ(bus->iconPath, "english/vehicles");
    EXPECT_EQ(bus->word + "|" + bus->word2 + "|" + bus->translaterKey, "bus|bus|公共汽车");
    // A single word carries no key in a word game; the stars are kept for the whole group.
    EXPECT_EQ(bus->starKey, "");
    EXPECT_FALSE(bus->showWord);
    // The word is shown while learning but hidden while listening, where it would give the answer
    // away.
    EXPECT_TRUE(EnglishUnitData::FromEnglishWord(*words.GetWord(7), G::LearnWord, 0)->showWord);

    auto group = EnglishUnitData::FromEnglishWordGroup(*words.GetGroupById(3), G::PicWordGame, 2);
    EXPECT_EQ(group->sePath, "");
    EXPECT_EQ(group->iconPath + "/" + group->word, "english/groups/things");
    EXPECT_EQ(group->translaterKey + "|" + group->translaterFormat, "东西{0}|1");
    // The key ends in the group's type and small type, 3 and 1, not in its id, which is also 3.
    EXPECT_EQ(group->starKey, "EN_STAR_25_3_1");
    EXPECT_TRUE(group->showWord);
    EXPECT_EQ(group->idOrigin, 3);

    // The list overload makes one unit for each word in the list's order, so the third is "cow".
    auto units = EnglishUnitData::FromEnglishWord(words.GetGroupData(1, 1)->list, G::GuestWord, 0);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2]->word, "cow");

    // The given icon name replaces the unit's own, while word and sound are carried over.
    const auto draw = DrawUnitData::FromUnit(*units[0], "num1", 0);
    EXPECT_EQ(draw.word + "|" + draw.sePath + "|" + draw.iconPath, "cat|se/en/cat|num1");
    EXPECT_EQ(draw.drawTimes, 3);
}

TEST_F(EnglishUnitDataTest, ListenGroupsFollowRunsOfLetters) {
    Start();
    // At one star a letter, the run A to C is worth 3 and the second run of two letters 2. The
    // second starts at row 4, hence EN_STAR_19_4.
    auto groups = EnglishUnitDataGroup::FromListenRuns(EnglishAlphabetList::inst().list, G::ListenUnit, 1);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group, 1);
    EXPECT_EQ(groups[0].totalStar, 3);
    EXPECT_EQ(groups[0].list.front()->word + groups[0].list.back()->word, "AC");
    EXPECT_EQ(groups[1].group, 2);
    EXPECT_EQ(groups[1].totalStar, 2);
    EXPECT_EQ(groups[1].list.front()->starKey, "EN_STAR_19_4");
    EXPECT_EQ(groups[1].type, G::ListenUnit);
}

}  // namespace
