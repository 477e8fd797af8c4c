// The Language table against everything that looks texts up in it: the authored tables' text-key fields, the
// literal keys of the app's code and the keys its layouts give.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../CodeScan.h"
#include "../ContentFiles.h"

namespace {

namespace fs = std::filesystem;
// Taken from a build-time definition, so the tests read the source tree whatever folder they are
// started in.
const fs::path kRoot = BRAMBLY_SOURCE_DIR;
const char* const kColumns[] = {"en", "HANT", "cn", "JPN", "KOR", "HL", "RUS", "ALB", "FLB", "YN", "PTY", "YD"};

// A missing file gives a JSON null that callers can test for, while a file that exists but does
// not parse throws and fails the test.
nlohmann::json Table(const std::string& name) {
    fs::path file = kRoot / "content" / "table" / (name + ".json");
    if (!fs::exists(file)) return nullptr;
    return nlohmann::json::parse(content_test::ContentFiles::ReadText(file));
}

std::map<std::string, nlohmann::json> LanguageRows() {
    std::map<std::string, nlohmann::json> rows;
    nlohmann::json table = Table("Language");
    // A repeated key keeps its last row here; EveryRowHasTwelveTextsWithTheKeysPlaceholders is
    // what reports the repeat.
    for (const auto& row : table.at("list")) rows[row.at("key").get<std::string>()] = row;
    return rows;
}

// "{0}", "{1}", ... in a text.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not again for each text.
    static const std::regex kPlaceholder(R"(\{\d+\})");
    // A multiset ignores order but keeps the count: a translation may put {1} before {0}, but
    // using {0} twice where the key has it once is a difference.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LanguageTableTest, EveryRowHasTwelveTextsWithTheKeysPlaceholders) {
    nlohmann::json table = Table("Language");
    ASSERT_TRUE(table.is_object());
    std::set<std::string> keys;
    for (const auto& row : table.at("list")) {
        std::string key = row.at("key").get<std::string>();
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
        for (const char* column : kColumns) {
            // Ends the test at once, because the read of the column below relies on a string being
            // there.
            ASSERT_TRUE(row.contains(column) && row[column].is_string()) << key << " lacks " << column;
            std::string text = row[column].get<std::string>();
            EXPECT_FALSE(text.empty()) << key << " " << column;
            // The key is itself a text with placeholders, so it serves as the reference for all
            // its translations. For a key with {0} and {1}, a text that has only {0} fails.
            EXPECT_EQ(Placeholders(text), Placeholders(key)) << key << " " << column << ": " << text;
        }
    }
}

TEST(LanguageTableTest, AuthoredTablesTextKeysHaveRows) {
    const auto textFields = content_test::CodeScan::TableTextKeyFields();
    ASSERT_FALSE(textFields.empty());
    auto rows = LanguageRows();
    for (const auto& [name, fields] : textFields) {
        nlohmann::json table = Table(name);
        if (table.is_null()) continue;  // written with its own issue
        for (const auto& row : table.at("list")) {
            for (const auto& field : fields) {
                // A row may leave a text field out or keep it empty; only a key that is really
                // given needs a Language row.
                if (!row.contains(field)) continue;
                std::string key = row[field].get<std::string>();
                if (key.empty()) continue;
                EXPECT_TRUE(rows.count(key)) << "table/" << name << " " << field << " \"" << key << "\"";
            }
        }
    }
}

TEST(LanguageTableTest, KeysTheCodeAndLayoutsLookUpHaveRows) {
    auto rows = LanguageRows();
    const auto keys = content_test::CodeScan::TextKeys();
    // Guards against a scan that finds no keys, which would let the loop pass with nothing
    // checked.
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, where] : keys)
        EXPECT_TRUE(rows.count(key)) << where << ": no Language row for \"" << key << "\"";
}

}  // namespace
