#pragma once
// A team of the party guessing game: a seat with its score and turn state.

#include <memory>
#include <vector>

#include "hub/records/ChessPlayerSet.h"

class GuestGamePlayerData : public ChessPlayerSet {
public:
    int round = 0;
    int score = 0;
    long long milsec = 0;
    int index = 0;
    int rank = 0;
};

using GuestGamePlayerDatas = std::vector<std::shared_ptr<GuestGamePlayerData>>;
