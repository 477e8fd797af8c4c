#pragma once
// The seats of each board and party game, saved as one JSON list per game key in the preferences, and the
// name a seat goes by.

#include <string>
#include <string_view>

#include "core/entry/SingerObject.h"
#include "hub/records/ChessPlayerSet.h"

class ChessPlayerSetMgr : public SingerObject<ChessPlayerSetMgr> {
public:
    static constexpr std::string_view kDefaultKey = "DefaultChessKey";

    // The list saved under key; the defaults themselves when nothing is saved, and also (logged) when the
    // saved text does not read as a seat list or holds no seat, since no game can start without seats.
    // Defaults are not saved here.
    ChessPlayerSets GetPlayerSets(std::string_view key, const ChessPlayerSets& defaultPs);
    // False (logged by the store) when it was not stored.
    bool SavePlayerSets(std::string_view key, const ChessPlayerSets& ps);
    // A computer seat is "AI Robot"; a person its name, or "玩家" and the seat number when it has none
    // (index from 0), localised.
    static std::string GetPlayerName(const ChessPlayerSet* player, int index);
};
