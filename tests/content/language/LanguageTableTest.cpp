// The Language table against everything that looks texts up in it: the authored tables' text-key fields and
// the literal keys of the app's code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = BRAMBLY_SOURCE_DIR;
const char* const kColumns[] = {"en", "HANT", "cn", "JPN", "KOR", "HL", "RUS", "ALB", "FLB", "YN", "PTY", "YD"};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::json Table(const std::string& name) {
    fs::path file = kRoot / "content" / "table" / (name + ".json");
    if (!fs::exists(file)) return nullptr;
    return nlohmann::json::parse(ReadText(file));
}

std::map<std::string, nlohmann::json> LanguageRows() {
    std::map<std::string, nlohmann::json> rows;
    nlohmann::json table = Table("Language");
    for (const auto& row : table.at("list")) rows[row.at("key").get<std::string>()] = row;
    return rows;
}

// "{0}", "{1}", ... in a text.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d+\})");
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
            ASSERT_TRUE(row.contains(column) && row[column].is_string()) << key << " lacks " << column;
            std::string text = row[column].get<std::string>();
            EXPECT_FALSE(text.empty()) << key << " " << column;
            EXPECT_EQ(Placeholders(text), Placeholders(key)) << key << " " << column << ": " << text;
        }
    }
}

TEST(LanguageTableTest, AuthoredTablesTextKeysHaveRows) {
    const std::map<std::string, std::vector<std::string>> textFields = {
        {"Item", {"name", "desc"}},      {"TaskClassify", {"desc", "desc2"}}, {"OtherGame", {"desc"}},
        {"OtherGameGroup", {"desc"}}, {"TavoBook", {"name_key"}},
    };
    auto rows = LanguageRows();
    for (const auto& [name, fields] : textFields) {
        nlohmann::json table = Table(name);
        if (table.is_null()) continue;  // written with its own issue
        for (const auto& row : table.at("list")) {
            for (const auto& field : fields) {
                if (!row.contains(field)) continue;
                std::string key = row[field].get<std::string>();
                if (!key.empty()) EXPECT_TRUE(rows.count(key)) << "table/" << name << " " << field << " \"" << key << "\"";
            }
        }
    }
}

TEST(LanguageTableTest, KeysLookedUpInCodeHaveRows) {
    auto rows = LanguageRows();
    // Keys the app reads by name; the literal lookups below find the rest.
    std::set<std::string> keys = {"分享标题", "分享内容", "English", "CN", "HANT"};
    static const std::regex kLookup(R"(GetTxt\(\s*"([^"]+)\")");
    for (const char* folder : {"core", "ui", "hub", "games", "services", "app"}) {
        fs::path dir = kRoot / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::string text = ReadText(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kLookup); it != std::sregex_iterator(); ++it)
                keys.insert((*it)[1].str());
        }
    }
    for (const auto& key : keys) EXPECT_TRUE(rows.count(key)) << "no Language row for \"" << key << "\"";
}

}  // namespace
