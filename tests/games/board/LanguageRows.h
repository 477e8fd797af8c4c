#pragma once
// The packaged text table read straight from its file, for content tests: every key a game looks up must have
// a row with all twelve language columns filled.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace language_rows {

inline void ExpectInTwelveLanguages(const std::vector<std::string>& keys) {
    std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "content/table/Language.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::map<std::string, nlohmann::json> rows;
    for (const auto& row : table.at("list")) rows[row.at("key").get<std::string>()] = row;
    for (const auto& key : keys) {
        auto it = rows.find(key);
        if (it == rows.end()) {
            ADD_FAILURE() << "no text row " << key;
            continue;
        }
        EXPECT_EQ(it->second.size(), 13u) << key;
        for (const auto& [column, text] : it->second.items())
            EXPECT_FALSE(text.get<std::string>().empty()) << key << " " << column;
    }
}

}  // namespace language_rows
