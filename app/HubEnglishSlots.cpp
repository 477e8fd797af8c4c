#include "app/HubEnglishSlots.h"

#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/find/ElementFindWindow.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "games/english/quiz/EnglishPicGuestWindow.h"
#include "games/english/units/EnglishUnitData.h"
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
    Stars::GetStarTotal.Fill([](OtherGameType game, int id, int id2) {
        return EnglishGameMgr::inst().GetStarTotal(static_cast<int>(game), id, id2);
    });

    // The word launchers hand over a group's words; the quizzes ask them as units of the game.
    using WordRows = HubSlots::Words;
    HubSlots::EnglishListenWindow::SetDataAndShow.Fill([](OtherGameType game, const WordRows& words, int unitStars,
                                                          int type, int smallType, bool oneStar, int stars,
                                                          int answers) {
        EnglishListenWindow::inst()->SetDataAndShow(
            game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), type, smallType,
            oneStar, stars, answers);
    });
    HubSlots::EnglishPicGuestWindow::SetDataAndShow.Fill([](OtherGameType game, const WordRows& words, int unitStars,
                                                            int type, int smallType, bool oneStar, int stars,
                                                            int answers) {
        EnglishPicGuestWindow::inst()->SetDataAndShow(
            game, EnglishUnitData::FromEnglishWord(words, static_cast<int>(game), unitStars), type, smallType,
            oneStar, stars, answers);
    });
    HubSlots::ElementFindWindow::SetDataAndShow.Fill(
        [](std::shared_ptr<EnglishAlphabet> letter) { ElementFindWindow::inst()->SetDataAndShow(std::move(letter)); });
}
