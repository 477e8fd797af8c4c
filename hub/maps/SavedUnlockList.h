#pragma once
// Reads and writes a saved unlock list: a preferences text holding a JSON object with one array member
// ({"unlockMap": [3, 7]}). Shared by the map and skin managers.
//
// Unreadable text (not JSON, not an object, the member missing or not an array) is logged and gives an empty
// list; entries of the wrong type are logged and left out, so the rest is kept.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

class SavedUnlockList {
public:
    template <typename T>
    static std::vector<T> Read(std::string_view key, std::string_view member, std::string_view owner) {
        std::vector<T> out;
        const std::string text = engine::Prefs::GetString(key, "");
        if (text.empty()) return out;
        const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        const auto it = j.is_object() ? j.find(member) : j.end();
        if (j.is_discarded() || !j.is_object() || it == j.end() || !it->is_array()) {
            engine::LogError(engine::Concat(owner, ": unreadable \"", key, "\", starting with no unlocks"));
            return out;
        }
        for (const auto& entry : *it) {
            if (IsOfType<T>(entry)) {
                out.push_back(entry.template get<T>());
            } else {
                engine::LogError(engine::Concat(owner, ": \"", key, "\" holds ", entry.dump(), ", left out"));
            }
        }
        return out;
    }

    // The whole record, members in declaration order; false (logged by the store) when it was not stored.
    template <typename T>
    static bool Write(std::string_view key, std::string_view member, const std::vector<T>& values) {
        nlohmann::ordered_json j;
        j[std::string(member)] = values;
        return engine::Prefs::SetString(key, j.dump());
    }

private:
    template <typename T>
    static bool IsOfType(const nlohmann::ordered_json& entry) {
        if constexpr (std::is_same_v<T, std::string>) {
            return entry.is_string();
        } else {
            // Whole numbers that fit an int.
            if (!entry.is_number_integer()) return false;
            const auto v = entry.template get<long long>();
            return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        }
    }
};
