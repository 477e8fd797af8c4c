/*
 * Turns a seat into an ordered JSON object and fills a seat back from one. Read passes each field
 * to a typed helper, which assigns only after checking the value's kind, so one bad entry does not
 * stop the others from loading. Write and Read spell the keys separately, so a renamed key must
 * change in both.
 */
#include "hub/records/ChessPlayerSetJson.h"

#include <limits>
#include <string>

namespace {

void ReadString(const nlohmann::ordered_json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void ReadBool(const nlohmann::ordered_json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

void ReadInt(const nlohmann::ordered_json& j, const char* key, int& out) {
    auto it = j.find(key);
    // A number stored as 2.0 is a float to the parser and is ignored here.
    if (it == j.end() || !it->is_number_integer()) return;
    const long long v = it->get<long long>();
    // The range is checked before narrowing: 3000000000 does not fit a 32-bit int, so the old
    // value stays.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) out = static_cast<int>(v);
}

}  // namespace

nlohmann::ordered_json ChessPlayerSetJson::Write(const ChessPlayerSet& seat) {
    nlohmann::ordered_json j;
    j["name"] = seat.name;
    j["isRobot"] = seat.isRobot;
    j["spName"] = seat.spName;
    j["isSelect"] = seat.isSelect;
    j["robotIdx"] = seat.robotIdx;
    j["canNotSetRobot"] = seat.canNotSetRobot;
    j["mustSelect"] = seat.mustSelect;
    return j;
}

bool ChessPlayerSetJson::Read(const nlohmann::ordered_json& j, ChessPlayerSet& seat) {
    if (!j.is_object()) return false;
    ReadString(j, "name", seat.name);
    ReadBool(j, "isRobot", seat.isRobot);
    ReadString(j, "spName", seat.spName);
    ReadBool(j, "isSelect", seat.isSelect);
    ReadInt(j, "robotIdx", seat.robotIdx);
    ReadBool(j, "canNotSetRobot", seat.canNotSetRobot);
    ReadBool(j, "mustSelect", seat.mustSelect);
    return true;
}
