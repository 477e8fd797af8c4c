#pragma once
// The saved form of a seat: a JSON object with "name", "isRobot", "spName", "isSelect", "robotIdx",
// "canNotSetRobot", "mustSelect" in that order (extObj is a run-time link and never written). Reading goes by
// key: a missing key, or one of the wrong type, keeps the seat's value. The party game's team record writes
// and reads its seat part the same way.

#include <nlohmann/json.hpp>

#include "hub/records/ChessPlayerSet.h"

class ChessPlayerSetJson {
public:
    static nlohmann::ordered_json Write(const ChessPlayerSet& seat);
    // False when j is not an object (the seat is left as it was).
    static bool Read(const nlohmann::ordered_json& j, ChessPlayerSet& seat);
};
