/*
 * Connects the hub to the party guessing game: its set-up and info panels, its play window, and
 * the managers holding teams and questions. Fill runs once while statics initialise, and the
 * lambdas look up their target when called. Teams and questions pass by reference, callbacks are
 * moved on to the panels.
 */
#include "app/PartyGameSlots.h"

#include "games/puzzle/party/GuestGameMgr.h"
#include "games/puzzle/party/InfoPartyGamePanel.h"
#include "games/puzzle/party/SetPlayerDatasNoSex.h"
#include "games/puzzle/party/SetPlayerPartyGamePanel.h"
#include "games/puzzle/party/YouDoIGuestWindow.h"
#include "hub/slots/HubSlots.h"

namespace {
const bool kFilled = (PartyGameSlots::Fill(), true);
}  // namespace

void PartyGameSlots::Fill() {
    using H = HubSlots;
    H::SetPlayerPartyGamePanel::SetDataAndShow.Fill(
        [](std::function<void()> obj, const std::string& guideKey, const std::vector<int>& guidePage) {
            SetPlayerPartyGamePanel::inst()->SetDataAndShow(std::move(obj), guideKey, guidePage);
        });
    H::InfoPartyGamePanel::SetDataAndShow.Fill([](std::function<void(bool, int)> onStart,
                                                  const GuestGamePlayerDatas& teams, const std::vector<int>& seconds,
                                                  int idx, bool hasTime, bool hasOrderType) {
        InfoPartyGamePanel::inst()->SetDataAndShow(std::move(onStart), teams, seconds, idx, hasTime, hasOrderType);
    });
    H::YouDoIGuestWindow::SetDataAndShow.Fill([](const GuestGamePlayerDatas& teams, int sec, bool isRandom,
                                                 bool isResetScore) {
        YouDoIGuestWindow::inst()->SetDataAndShow(teams, sec, isRandom, isResetScore);
    });
    H::SetPlayerDatasNoSex::SetPlayers.Fill([](const GuestGamePlayerDatas& teams, const std::string& key) {
        SetPlayerDatasNoSex::inst().SetPlayers(teams, key);
    });
    // The lambda's deduced return type is not a reference, so it returns a copy of datas as it
    // stands at the call.
    H::SetPlayerDatasNoSex::datas.Fill([] { return SetPlayerDatasNoSex::inst().datas; });
    // The defaults travel with the key on each call; this lambda keeps neither, and the manager
    // decides which teams come back.
    H::GuestGameMgr::GetPlayerSets.Fill([](const std::string& key, const GuestGamePlayerDatas& defaults) {
        return GuestGameMgr::inst().GetPlayerSets(key, defaults);
    });
    H::GuestGameMgr::SetQuesions.Fill([](const GuestGameAnswerDatas& deck) { GuestGameMgr::inst().SetQuesions(deck); });
    // Read at call time, so a count kept from an earlier call can be out of date.
    H::GuestGameMgr::playTimes.Fill([] { return GuestGameMgr::inst().playTimes; });
}
