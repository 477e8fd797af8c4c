/*
 * Reads the dot models from JSON, each level converting its members through Read.
 */
#include "games/puzzle/dots/LinkPoints.h"

#include <nlohmann/json.hpp>

namespace {

// A null counts as absent, but a string where a number belongs makes get_to throw.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}

}  // namespace

void from_json(const nlohmann::json& j, LinkPointBaseData& d) {
    d = {};
    if (!j.is_object()) return;
    Read(j, "x", d.x);
    Read(j, "y", d.y);
    Read(j, "id", d.id);
}

void from_json(const nlohmann::json& j, LinkPoints& d) {
    // Clears first, so a reused object keeps nothing from an earlier read.
    d = {};
    if (!j.is_object()) return;
    Read(j, "points", d.points);
    Read(j, "path", d.path);
    Read(j, "name", d.name);
    Read(j, "type", d.type);
    Read(j, "height", d.height);
    Read(j, "width", d.width);
}

void from_json(const nlohmann::json& j, LinkPointModels& d) {
    d = {};
    if (!j.is_object()) return;
    Read(j, "models", d.models);
}
