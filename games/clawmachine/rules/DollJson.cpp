/*
 * Turns the claw machine's records into JSON text and back, reporting bad input through return
 * values instead of exceptions. A reader parses with ParseObject and then pulls members out
 * through the typed helpers, which leave their output untouched when a member is absent or null,
 * so the struct initialisers serve as defaults. The first helper that fails fills `error` and
 * returns false, which travels up as nullopt: the caller gets a whole record or none. Lists are
 * handled as pointers into the parsed Json, which has to stay alive while they are used.
 */
#include "games/clawmachine/rules/DollJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Ordered members and float numbers: a float written as a float comes back as the same float and text.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::optional<Json> ParseObject(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty text";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value to test
    // for instead of a throw.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return json;
}

// The member, or null when absent or null.
const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// The unsigned test must come first, because is_number_integer() is true for unsigned values too
// and 9223372036854775808 would then slip past the range check. The parser stores 5 as unsigned
// and -7 as signed; 5.0 is a float and is refused.
bool WholeNumber(const Json& j, std::int64_t& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return true;
}

// True means that nothing was wrong, not that the member was there: `out` keeps its value when it
// is absent.
bool ReadInt64(const Json& object, const char* name, std::int64_t& out, std::string& error) {
    const Json* j = Member(object, name);
    if (!j) return true;
    if (WholeNumber(*j, out)) return true;
    error = std::string("\"") + name + "\" is not a whole number";
    return false;
}

bool ReadInt(const Json& object, const char* name, int& out, std::string& error) {
    // Seeded with the caller's default, so an absent member passes the range check and is written
    // back unchanged.
    std::int64_t v = out;
    if (!ReadInt64(object, name, v, error)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error = std::string("\"") + name + "\" is out of range";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool ReadFloat(const Json& object, const char* name, float& out, std::string& error) {
    const Json* j = Member(object, name);
    if (!j) return true;
    if (j->is_number()) {
        // Whole numbers are accepted as well: 40 and 40.0 both give 40.
        out = j->get<float>();
        return true;
    }
    error = std::string("\"") + name + "\" is not a number";
    return false;
}

bool ReadString(const Json& object, const char* name, std::string& out, std::string& error) {
    const Json* j = Member(object, name);
    if (!j) return true;
    if (j->is_string()) {
        out = j->get<std::string>();
        return true;
    }
    error = std::string("\"") + name + "\" is not a text";
    return false;
}

// The objects of an array member; absent gives an empty list.
bool ReadObjects(const Json& object, const char* name, std::vector<const Json*>& out, std::string& error) {
    // The collected pointers refer to elements inside `object`, so it must be neither changed nor
    // destroyed while they are in use.
    const Json* j = Member(object, name);
    if (!j) return true;
    if (!j->is_array()) {
        error = std::string("\"") + name + "\" is not a list";
        return false;
    }
    for (const Json& item : *j) {
        if (!item.is_object()) {
            error = std::string("an entry of \"") + name + "\" is not an object";
            return false;
        }
        out.push_back(&item);
    }
    return true;
}

// `json` stays in scope for the whole loop because the entries point into it. An entry without
// "num" or "rate" counts 0 for it, while one of the wrong type rejects the list.
std::optional<std::vector<RateInt>> ReadRates(std::string_view text, const char* listName, std::string& error) {
    auto json = ParseObject(text, error);
    if (!json) return std::nullopt;
    std::vector<const Json*> entries;
    if (!ReadObjects(*json, listName, entries, error)) return std::nullopt;
    std::vector<RateInt> list;
    for (const Json* entry : entries) {
        RateInt rate;
        if (!ReadInt(*entry, "num", rate.num, error) || !ReadInt(*entry, "rate", rate.rate, error)) return std::nullopt;
        list.push_back(rate);
    }
    return list;
}

}  // namespace

std::string DollJson::WriteSaveData(const DollMechineSaveData& data) {
    Json json = Json::object();
    // An absent list writes no member and an empty one writes [], so the two are still told apart
    // when read back.
    if (data.eggs) {
        Json eggs = Json::array();
        for (const DollMechineEggData& egg : *data.eggs) {
            Json e = Json::object();
            e["eggId"] = egg.eggId;
            e["pos"]["x"] = egg.pos.x;
            e["pos"]["y"] = egg.pos.y;
            e["rot"] = egg.rot;
            eggs.push_back(std::move(e));
        }
        json["eggs"] = std::move(eggs);
    }
    json["prevTime"] = data.prevTime;
    return json.dump();
}

std::optional<DollMechineSaveData> DollJson::ReadSaveData(std::string_view text, std::string& error) {
    auto json = ParseObject(text, error);
    if (!json) return std::nullopt;
    DollMechineSaveData data;
    // Asked here because ReadObjects gives an empty list for an absent member, which would turn
    // "never saved" into "saved with no eggs".
    if (Member(*json, "eggs")) {
        std::vector<const Json*> entries;
        if (!ReadObjects(*json, "eggs", entries, error)) return std::nullopt;
        std::vector<DollMechineEggData> eggs;
        for (const Json* entry : entries) {
            DollMechineEggData egg;
            if (!ReadInt(*entry, "eggId", egg.eggId, error) || !ReadInt(*entry, "rot", egg.rot, error))
                return std::nullopt;
            if (const Json* pos = Member(*entry, "pos")) {
                // find() on a list or a number finds nothing, so without this test a malformed
                // position would pass as 0, 0.
                if (!pos->is_object()) {
                    error = "\"pos\" is not an object";
                    return std::nullopt;
                }
                if (!ReadFloat(*pos, "x", egg.pos.x, error) || !ReadFloat(*pos, "y", egg.pos.y, error))
                    return std::nullopt;
            }
            eggs.push_back(egg);
        }
        data.eggs = std::move(eggs);
    }
    if (!ReadInt64(*json, "prevTime", data.prevTime, error)) return std::nullopt;
    return data;
}

// "rate" names both the list and the weight inside each of its entries.
std::optional<std::vector<RateInt>> DollJson::ReadRateGroup(std::string_view text, std::string& error) {
    return ReadRates(text, "rate", error);
}

std::optional<std::vector<RateInt>> DollJson::ReadMechineEggRate(std::string_view text, std::string& error) {
    return ReadRates(text, "eggs", error);
}

std::optional<DollHeadSpriteData> DollJson::ReadHeadSprite(std::string_view text, std::string& error) {
    auto json = ParseObject(text, error);
    if (!json) return std::nullopt;
    DollHeadSpriteData head;
    // Absent members are no failure: {} gives a head with two empty strings.
    if (!ReadString(*json, "path", head.path, error) || !ReadString(*json, "sp", head.sp, error)) return std::nullopt;
    return head;
}
