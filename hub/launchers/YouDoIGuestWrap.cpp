/*
 * Builds the question deck, stores the teams and walks through two panels to the game: the team
 * panel calls OnTeamsSet, which opens the turn panel, which calls OnTurnsChosen. The steps are
 * plain functions without captures, so they share their data through the static deck and
 * SetPlayerDatasNoSex. Jump must therefore fill both before it opens the first panel.
 */
#include "hub/launchers/YouDoIGuestWrap.h"

#include "engine/base/Log.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/launchers/LauncherKit.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/slots/HubSlots.h"

namespace {

constexpr std::string_view kGuideKey = "YOU_DO_I_GUEST_GUIDE9";

std::shared_ptr<GuestGamePlayerData> Team(std::string_view name, std::string_view spName) {
    auto team = std::make_shared<GuestGamePlayerData>();
    team->name = name;
    team->spName = spName;
    team->isSelect = true;
    team->canNotSetRobot = true;
    return team;
}

void BuildDeck() {
    // Without this guard each launch would append the same cards to ques again. The deck keeps the
    // words found at the first launch.
    if (YouDoIGuestWrap::quesBuilt) return;
    YouDoIGuestWrap::quesBuilt = true;
    for (const auto& group : HubSlots::EnglishWordMgr::classiesGroup()) {
        if (group.type == YouDoIGuestWrap::kNumberGroupType) continue;
        for (const auto& word : group.list) {
            if (!word) continue;
            auto card = std::make_shared<GuestGameAnswerData>();
            card->score = 1;
            card->quesion = word->name;
            card->iconPath = word->path;
            card->iconName = word->word;
            YouDoIGuestWrap::ques.push_back(std::move(card));
        }
    }
}

// The panel reports whether turns are ordered, but the game window takes the opposite flag:
// ordered true is passed as false.
void OnTurnsChosen(bool ordered, int seconds) {
    HubSlots::GuestGameMgr::SetQuesions(YouDoIGuestWrap::ques);
    HubSlots::YouDoIGuestWindow::SetDataAndShow(HubSlots::SetPlayerDatasNoSex::datas(), seconds, !ordered, true);
}

// The teams are read from datas() here, after the team panel, instead of being carried over from
// Jump.
void OnTeamsSet() {
    HubSlots::InfoPartyGamePanel::SetDataAndShow(&OnTurnsChosen, HubSlots::SetPlayerDatasNoSex::datas(),
                                                 HubSlots::GuestGameMgr::playTimes(), YouDoIGuestWrap::kDefaultTimeIdx,
                                                 true, true);
}

}  // namespace

GuestGamePlayerDatas YouDoIGuestWrap::DefaultTeams() {
    return {Team("Red Team", "head1_1"), Team("Green Team", "head2_3")};
}

void YouDoIGuestWrap::Jump(int) {
    BuildDeck();
    const std::string key = OtherGameTypeName(OtherGameType::YouDoIGuest);
    // One key serves both to look up the saved teams and to store the result, so the two uses must
    // stay the same.
    HubSlots::SetPlayerDatasNoSex::SetPlayers(HubSlots::GuestGameMgr::GetPlayerSets(key, DefaultTeams()), key);
    LauncherKit::Enter(OtherGameType::YouDoIGuest);
    HubSlots::SetPlayerPartyGamePanel::SetDataAndShow(&OnTeamsSet, std::string(kGuideKey), guidePage);
}

void YouDoIGuestWrap::showGuide() {
    engine::Log("显示指引");
    PlayRuleOgOgWindow::inst()->SetDataAndShow(guidePage, {});
}
