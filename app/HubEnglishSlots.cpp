/*
 * Joins the hub to the English games: word groups, star totals, and the windows for choosing,
 * quizzes, finding and drawing. Fill runs once while statics initialise, and the lambdas find
 * their manager or window when called. Where the hub speaks in words or letter groups and the
 * games in units, the lambda converts them with EnglishUnitData on the way, building new units at
 * each opening. Game types travel as the enum to the windows but as an int to the unit builders
 * and the star totals.
 */
#include "app/HubEnglishSlots.h"

#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/draw/OGUnitDrawWindow.h"
#include "games/english/find/ElementFindWindow.h"
#include "games/english/group/EnglishGameGroupWindow.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "games/english/quiz/EnglishPicGuestWindow.h"
#include "games/english/select/AlphabetSelectGroupWindow.h"
#include "games/english/select/AlphabetSelectWindow.h"
#include "games/english/select/EnglishWordSelectWindow.h"
#include "games/english/select/NumberSelectWindow.h"
#include "games/english/spell/EnglishWordGuestWindow.h"
#include "games/english/units/EnglishUnitData.h"
#include "games/english/units/EnglishUnitDataGroup.h"
#include "hub/slots/HubSlots.h"

namespace {

const bool kFilled = (HubEnglishSlots::Fill(), true);

}  // namespace

void HubEnglishSlots::Fill() {
    using Words = HubSlots::EnglishWordMgr;
    Words::GetGroupById.Fill([](int id) { return EnglishWordMgr::inst().GetGroupById(id); });
    Words::IsUnlockGroup.Fill(
        [](const std::shared_ptr<EnglishWordsGroup>& row) { return EnglishWordMgr::inst().IsUnlockGroup(row); });
    Words::UnlockGroupForce.Fill([](int id) { EnglishWordMgr::inst().UnlockGroupForce(id); });
    // Returns a new vector of group values, so a group added to the manager later does not appear
    // in it. Null entries are skipped, which shifts positions: from A, null, C the hub gets A, C,
    // with C at index 1 instead of 2.
    Words::classiesGroup.Fill([] {
        std::vector<EnglishGroupWords> groups;
        for (const auto& data : EnglishWordMgr::inst().classiesGroup)
            if (data) groups.push_back(*data);
        return groups;
    });
    Words::GetGroupByIdx.Fill([](int idx) { return EnglishWordMgr::inst().GetGroupByIdx(idx); });
    Words::GetGroupData.Fill(
        [](int type, int smallType) { return EnglishWordMgr::inst().GetGroupData(type, smallType); });

    using Stars = HubSlots::EnglishGameMgr;
    Stars::Init.Fill([] { EnglishGameMgr::inst().Init(); });
    // The star store takes the game as an int, so the enum's number is the key it sees.
    Stars::GetStarTotal.Fill([](OtherGameType game, int id, int id2) {
        return EnglishGameMgr::inst().GetStarTotal(static_cast<int>(game), id, id2);
    });

    // The word launchers hand over a group's words; the quizzes ask them as units of the game.
    using WordRows = HubSlots::Words;
    // Two star numbers pass through here: unitStars goes into the units as they are built, while
    // stars goes to the window with the other settings. Swapping them would still compile, since
    // both are ints.
    HubSlots::EnglishListenWindow::SetDataAndShow.Fill([](OtherGameType game, const WordRows& words, int unitStars,
                                                          int type, int smallType, bool oneStar, int stars,
                                                          int answers) {
        EnglishListenWindow::inst()->SetDataAndShow(
            game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), type, smallType,
            oneStar, stars, answers);
    });
    // Takes the same arguments in the same order as the listening quiz and converts the words in
    // the same way, so a change to one conversion likely belongs in both.
    HubSlots::EnglishPicGuestWindow::SetDataAndShow.Fill([](OtherGameType game, const WordRows& words, int unitStars,
                                                            int type, int smallType, bool oneStar, int stars,
                                                            int answers) {
        EnglishPicGuestWindow::inst()->SetDataAndShow(
            game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), type, smallType,
            oneStar, stars, answers);
    });
    HubSlots::ElementFindWindow::SetDataAndShow.Fill(
        [](std::shared_ptr<EnglishAlphabet> letter) { ElementFindWindow::inst()->SetDataAndShow(std::move(letter)); });

    // Same conversion as the two quizzes above, but this window takes no answers count.
    HubSlots::EnglishWordGuestWindow::SetDataAndShow.Fill([](OtherGameType game, const WordRows& words, int unitStars,
                                                             int type, int smallType, bool oneStar, int stars) {
        EnglishWordGuestWindow::inst()->SetDataAndShow(
            game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), type, smallType,
            oneStar, stars);
    });

    // The English hub and its choice windows.
    HubSlots::EnglishGameGroupWindow::SetDataAndShow.Fill(
        [](const std::vector<std::shared_ptr<OtherGame>>& games) { EnglishGameGroupWindow::inst()->SetDataAndShow(games); });
    HubSlots::AlphabetSelectWindow::SetDataAndShow.Fill([](OtherGameType game, std::function<void(int)> pick) {
        AlphabetSelectWindow::inst()->SetDataAndShow(game, std::move(pick));
    });
    // Rebuilds each letter group as a group of units, keeping order and number: three groups in
    // give three out, and an empty list still opens the window.
    HubSlots::AlphabetSelectGroupWindow::SetDataAndShow.Fill(
        [](OtherGameType game, const std::vector<EnglishLetterGroup>& groups) {
            std::vector<EnglishUnitDataGroup> units;
            for (const auto& g : groups) {
                EnglishUnitDataGroup group;
                // Set before the list is built, because the letter conversion below takes this int
                // as its game type.
                group.type = static_cast<int>(g.type);
                group.group = g.group;
                group.totalStar = g.totalStar;
                // The stars per letter go into the units here; totalStar above is copied from the
                // hub's group, not summed from them, so the caller must keep the two consistent.
                group.list = EnglishUnitData::FromEnglishAlphabet(g.letters, group.type, "", g.starsPerLetter);
                units.push_back(std::move(group));
            }
            AlphabetSelectGroupWindow::inst()->SetDataAndShow(game, std::move(units));
        });
    HubSlots::EnglishWordSelectWindow::SetDataAndShow.Fill(
        [](OtherGameType game, std::function<void(int)> pick, std::function<void()>) {
            EnglishWordSelectWindow::inst()->SetDataAndShow(game, std::move(pick));
        });
    // The words become units before the window opens, so pick is the one callback passed through
    // unchanged.
    HubSlots::NumberSelectWindow::SetDataAndShow.Fill(
        [](OtherGameType game, const WordRows& words, int unitStars, std::function<void(int)> pick) {
            NumberSelectWindow::inst()->SetDataAndShow(
                game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), std::move(pick));
        });
    HubSlots::OGUnitDrawWindow::SetDataAndShow.Fill(
        [](OtherGameType game, std::shared_ptr<EnglishWords> word, int canGetStar, int drawTimes,
           const std::string& iconPath, std::function<void()> done, const std::string& pathW, const std::string& path) {
            // Both the text and the sound path below are read through word, so a null word opens
            // nothing and done is not called.
            if (!word) return;
            OGUnitDrawWindow::DrawUnitData data;
            data.word = word->word;
            // The unit is built just to get its sound path and is dropped after this line, so the
            // 0 given as its stars goes no further.
            data.sePath = EnglishUnitData::FromEnglishWord(*word, static_cast<int>(game), 0)->sePath;
            data.iconPath = iconPath;
            data.canGetStar = canGetStar;
            data.drawTimes = drawTimes;
            // The window's callback receives the drawn unit while the hub's takes nothing, so the
            // wrapper drops the argument. It also tests done, since calling an empty function
            // would throw.
            OGUnitDrawWindow::inst()->SetDataAndShow(
                game, std::move(data),
                [done = std::move(done)](const OGUnitDrawWindow::DrawUnitData&) {
                    if (done) done();
                },
                pathW, path);
        });
}
