#pragma once
// The saved seat list of one game: {"list": [seat, ...]}, each seat in the order of ChessPlayerSetJson.

#include <optional>
#include <string>
#include <string_view>

#include "hub/records/ChessPlayerSet.h"

class ChessPlayerSetList {
public:
    ChessPlayerSets list;

    std::string ToJson() const;
    // None for text that is not such an object; entries that are not objects are left out (logged).
    static std::optional<ChessPlayerSetList> Parse(std::string_view text);
};
