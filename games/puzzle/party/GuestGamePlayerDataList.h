#pragma once
// The saved roster of the party game: {"list": [team, ...]}, each team the seat's members (ChessPlayerSetJson)
// followed by "round", "score", "milsec", "index", "rank".

#include <optional>
#include <string>
#include <string_view>

#include "hub/records/GuestGamePlayerData.h"

class GuestGamePlayerDataList {
public:
    GuestGamePlayerDatas list;

    std::string ToJson() const;
    // None for text that is not such an object; entries that are not objects are left out (logged); a missing
    // or mistyped key keeps the team's default.
    static std::optional<GuestGamePlayerDataList> Parse(std::string_view text);
};
