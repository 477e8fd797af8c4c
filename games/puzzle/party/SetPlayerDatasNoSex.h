#pragma once
// The party game's teams: one set of records shared by the saved roster, the random order, the play window
// and the panels (a turn's score is the roster's). The turn order goes through the roster, or a shuffled list
// of the same records, once; the call after the last team reports round 2, the end of the game.

#include <functional>
#include <memory>
#include <string>

#include "core/entry/SingerObject.h"
#include "hub/records/GuestGamePlayerData.h"

class SetPlayerDatasNoSex : public SingerObject<SetPlayerDatasNoSex> {
public:
    using Team = std::shared_ptr<GuestGamePlayerData>;

    SetPlayerDatasNoSex();

    // A random child or parent head for a new team (injected; tests pass fakes).
    std::function<std::string()> randomHead;
    // (team, round): a team's turn is due.
    std::function<void(const Team&, int)> OnNextPlayer;
    GuestGamePlayerDatas datas;
    GuestGamePlayerDatas datasRandom;
    GuestGamePlayerDatas datasRank;
    bool isRandom = false;
    Team curPlayer;
    int round = 0;
    int orderIndex = -1;
    std::string cacheKey;

    void SetPlayers(const GuestGamePlayerDatas& list, const std::string& key);
    void AddPlayer();
    // False, changing nothing, with one team or none; otherwise removes it and renumbers every index.
    bool RemovePlayer(const Team& team);
    void SavePlayer();
    void ResetScore();
    // Names unnamed teams "Player" + (index + 1), then hands out the first turn.
    void Start(bool random);
    void SetNextPlayer();
    // Score down, then time used up; equal scores share a dense rank, written into the records.
    void FreshRank();
    // The shown name of a team: its name, or "Player" + (index + 1) while it has none.
    static std::string ShownName(const GuestGamePlayerData& team);
};
