/*
 * Turns the roster into JSON text and back, with ChessPlayerSetJson handling the shared seat
 * members and this code the five round results. Reading is lenient per team and per number but
 * strict about the outer shape, so one bad entry does not cost the whole roster.
 */
#include "games/puzzle/party/GuestGamePlayerDataList.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "hub/records/ChessPlayerSetJson.h"

namespace {

template <typename T>
void ReadInt(const nlohmann::ordered_json& j, const char* key, T& out) {
    // A missing, fractional or out-of-range value leaves out as it was; for a 32-bit field,
    // 3000000000 is ignored and not cut down.
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return;
    const long long v = it->get<long long>();
    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) out = static_cast<T>(v);
}

}  // namespace

std::string GuestGamePlayerDataList::ToJson() const {
    nlohmann::ordered_json teams = nlohmann::ordered_json::array();
    for (const auto& team : list) {
        if (!team) {
            engine::LogError("GuestGamePlayerDataList: a missing team is not saved");
            continue;
        }
        nlohmann::ordered_json j = ChessPlayerSetJson::Write(*team);
        j["round"] = team->round;
        j["score"] = team->score;
        j["milsec"] = team->milsec;
        j["index"] = team->index;
        j["rank"] = team->rank;
        teams.push_back(std::move(j));
    }
    nlohmann::ordered_json j;
    j["list"] = std::move(teams);
    return j.dump();
}

std::optional<GuestGamePlayerDataList> GuestGamePlayerDataList::Parse(std::string_view text) {
    // The false turns exceptions off: bad text gives a discarded value, which the next line
    // checks.
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find("list");
    // An empty array passes and gives an empty roster, which a caller can tell apart from
    // unreadable text.
    if (it == j.end() || !it->is_array()) return std::nullopt;
    GuestGamePlayerDataList out;
    for (const auto& entry : *it) {
        auto team = std::make_shared<GuestGamePlayerData>();
        if (!ChessPlayerSetJson::Read(entry, *team)) {
            engine::LogError(engine::Concat("GuestGamePlayerDataList: a team that is not an object, left out: ",
                                            entry.dump()));
            continue;
        }
        ReadInt(entry, "round", team->round);
        ReadInt(entry, "score", team->score);
        ReadInt(entry, "milsec", team->milsec);
        ReadInt(entry, "index", team->index);
        ReadInt(entry, "rank", team->rank);
        out.list.push_back(std::move(team));
    }
    return out;
}
