/*
 * Turns a seat list into JSON text and back, leaving the fields of a seat to ChessPlayerSetJson; a
 * bad seat is logged and dropped so that the others survive.
 */
#include "games/board/seats/ChessPlayerSetList.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "hub/records/ChessPlayerSetJson.h"

std::string ChessPlayerSetList::ToJson() const {
    nlohmann::ordered_json seats = nlohmann::ordered_json::array();
    for (const auto& seat : list) {
        if (seat) {
            seats.push_back(ChessPlayerSetJson::Write(*seat));
        } else {
            engine::LogError("ChessPlayerSetList: a missing seat is not saved");
        }
    }
    nlohmann::ordered_json j;
    j["list"] = std::move(seats);
    return j.dump();
}

std::optional<ChessPlayerSetList> ChessPlayerSetList::Parse(std::string_view text) {
    // The false turns exceptions off, so broken text comes back as a discarded value and ends as
    // nullopt.
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find("list");
    if (it == j.end() || !it->is_array()) return std::nullopt;
    ChessPlayerSetList out;
    for (const auto& entry : *it) {
        auto seat = std::make_shared<ChessPlayerSet>();
        if (ChessPlayerSetJson::Read(entry, *seat)) {
            out.list.push_back(std::move(seat));
        } else {
            engine::LogError(
                engine::Concat("ChessPlayerSetList: a seat that is not an object, left out: ", entry.dump()));
        }
    }
    // The list can be shorter than the saved array, or empty, so callers check for that; when the
    // second of three entries is dropped, the third becomes index 1.
    return out;
}
