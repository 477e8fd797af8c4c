/*
 * Keeps the party game's teams and their turn order. The lists hold shared pointers to the same
 * records, so a score, name or rank written through one list is seen through the others. Start
 * sets the order and hands out the first turn; each later SetNextPlayer moves one team on and
 * reports through OnNextPlayer, while FreshRank rebuilds datasRank on request.
 */
#include "games/puzzle/party/SetPlayerDatasNoSex.h"

#include <algorithm>

#include "core/utils/UtilsCollections.h"
#include "games/puzzle/party/GuestGameMgr.h"
#include "hub/slots/HubSlots.h"

SetPlayerDatasNoSex::SetPlayerDatasNoSex()
    : randomHead([] { return HubSlots::ChessHeadMgr::GetRandomHeadSpriteName(false); }) {}

void SetPlayerDatasNoSex::SetPlayers(const GuestGamePlayerDatas& list, const std::string& key) {
    datas = list;
    cacheKey = key;
}

void SetPlayerDatasNoSex::AddPlayer() {
    auto team = std::make_shared<GuestGamePlayerData>();
    team->index = static_cast<int>(datas.size());
    if (randomHead) team->spName = randomHead();
    datas.push_back(std::move(team));
}

bool SetPlayerDatasNoSex::RemovePlayer(const Team& team) {
    if (datas.size() <= 1) return false;
    // Compares pointers, so another record with the same name stays.
    std::erase(datas, team);
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i]) datas[i]->index = static_cast<int>(i);
    return true;
}

void SetPlayerDatasNoSex::SavePlayer() {
    GuestGameMgr::inst().SavePlayerSets(cacheKey, datas);
}

void SetPlayerDatasNoSex::ResetScore() {
    for (const auto& team : datas)
        if (team) team->score = 0;
}

std::string SetPlayerDatasNoSex::ShownName(const GuestGamePlayerData& team) {
    return team.name.empty() ? "Player" + std::to_string(team.index + 1) : team.name;
}

void SetPlayerDatasNoSex::Start(bool random) {
    isRandom = random;
    orderIndex = -1;
    round = 1;
    if (isRandom) {
        // Copies the pointers, not the records, so shuffling leaves the roster's order and indexes
        // alone.
        datasRandom = datas;
        UtilsCollections::getRandomFromArray(datasRandom);
    }
    for (const auto& team : datas)
        if (team && team->name.empty()) team->name = ShownName(*team);
    SetNextPlayer();
}

void SetPlayerDatasNoSex::SetNextPlayer() {
    const GuestGamePlayerDatas& order = isRandom ? datasRandom : datas;
    if (order.empty()) return;
    orderIndex = std::max(0, orderIndex + 1);
    // With three teams the calls give positions 0, 1, 2 in round 1; the fourth wraps to 0 and
    // reports round 2.
    if (orderIndex >= static_cast<int>(order.size())) {
        orderIndex = 0;
        ++round;
    }
    curPlayer = order[static_cast<std::size_t>(orderIndex)];
    if (OnNextPlayer) OnNextPlayer(curPlayer, round);
}

void SetPlayerDatasNoSex::FreshRank() {
    datasRank.clear();
    for (const auto& team : datas)
        if (team) datasRank.push_back(team);
    std::stable_sort(datasRank.begin(), datasRank.end(), [](const Team& a, const Team& b) {
        if (a->score != b->score) return a->score > b->score;
        return a->milsec < b->milsec;
    });
    int rank = 0;
    for (std::size_t i = 0; i < datasRank.size(); ++i) {
        // Scores 5, 5, 3 get ranks 1, 1, 2: time used orders equal scores but does not split their
        // rank.
        if (i == 0 || datasRank[i]->score < datasRank[i - 1]->score) ++rank;
        datasRank[i]->rank = rank;
    }
}
