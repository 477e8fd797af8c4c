// The English tables keep the rules the English data relies on, and every picture, sound and text they name
// is packaged: letters, words and their groups, the star settings and the dinosaurs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = fs::path(BRAMBLY_SOURCE_DIR) / "content";

// A file that can't be opened or parsed gives a discarded value instead of throwing. Callers that
// need an object have to test for it, as Rows does.
json Read(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return json::parse(in, nullptr, false);
}

json Rows(const std::string& table) {
    json root = Read(kContent / "table" / (table + ".json"));
    EXPECT_TRUE(root.is_object() && root.contains("list") && root["list"].is_array()) << table;
    return root.is_object() ? root.value("list", json::array()) : json::array();
}

// Sprite names of the sheet at a resource path; empty when there is no such sheet.
std::set<std::string> Sprites(const std::string& sheet) {
    // A missing sheet is answered before Read is called, so the failure shows up at the caller as
    // a missing sprite, with the caller's own message.
    std::set<std::string> names;
    if (!fs::exists(kContent / (sheet + ".sheet.json"))) return names;
    // value() returns a copy of the array, so the loop doesn't depend on the temporary document
    // that Read returned.
    for (const json& s : Read(kContent / (sheet + ".sheet.json")).value("sprites", json::array()))
        names.insert(s.value("name", ""));
    return names;
}

bool HasSprite(const std::string& sheet, const std::string& name) {
    // Each sheet is read once per process, however many names are asked of it. A missing sheet is
    // remembered too, as an empty set.
    static std::map<std::string, std::set<std::string>> cache;
    auto it = cache.find(sheet);
    if (it == cache.end()) it = cache.emplace(sheet, Sprites(sheet)).first;
    return it->second.contains(name);
}

// The path is relative to the content folder and has no extension: "se/A" looks for se/A.ogg. Only
// the file's existence is tested, not what it holds.
bool HasSound(const std::string& path) {
    return fs::exists(kContent / (path + ".ogg"));
}

std::set<std::string> LanguageKeys() {
    std::set<std::string> keys;
    for (const json& row : Rows("Language")) keys.insert(row.at("key").get<std::string>());
    return keys;
}

// Packs both numbers into one key: type 7 with small_type 1 gives 7001. Keys stay distinct as long
// as small_type lies between 0 and 999.
int GroupKey(const json& row) {
    return row.at("type").get<int>() * 1000 + row.at("small_type").get<int>();
}

// The word groups as the English data forms them: runs of one small_type within each type, types in order of
// first appearance; key -> number of words.
std::vector<std::pair<int, int>> GroupRuns(const json& words) {
    // The map sorts by type number, so the order of first appearance has to be kept in a vector of
    // its own.
    std::vector<int> types;
    std::map<int, std::vector<json>> byType;
    for (const json& w : words) {
        const int type = w.at("type").get<int>();
        if (!byType.contains(type)) types.push_back(type);
        byType[type].push_back(w);
    }
    std::vector<std::pair<int, int>> runs;
    for (int type : types) {
        // Starting afresh for each type makes its first word open a new run even when the type
        // before ended on the same small_type. Words (1,1), (1,1), (2,1) give {1001, 2} and {2001,
        // 1}.
        int last = -1;
        for (const json& w : byType[type]) {
            // A small_type that returns after another one opens a second run with the same key
            // instead of adding to the first. The words test relies on this to notice a split
            // group.
            if (runs.empty() || w.at("small_type").get<int>() != last) runs.emplace_back(GroupKey(w), 0);
            last = w.at("small_type").get<int>();
            ++runs.back().second;
        }
    }
    return runs;
}

// What the English word after the letter of a use_word is ("Aapple" -> "apple").
std::string ExampleWord(const std::string& useWord) {
    return useWord.size() > 1 ? useWord.substr(1) : std::string();
}

TEST(EnglishTables, LettersRunAToZInListenGroupsNumberedInOrder) {
    const json letters = Rows("EnglishAlphabet");
    // Fatal, because the loop works out the expected letters as 'A' + i and 'a' + i, which is only
    // meaningful for 26 rows.
    ASSERT_EQ(letters.size(), 26u);
    std::set<int> ids;
    int expectedGroup = 1, inGroup = 0;
    std::vector<int> groupSizes;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const json& row = letters[i];
        const std::string name = row.at("name"), small = row.at("small");
        const int id = row.at("id");
        EXPECT_TRUE(ids.insert(id).second && id > 0 && id < 100) << name << " id " << id;
        EXPECT_EQ(name, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(small, std::string(1, static_cast<char>('a' + i)));
        // The groups are consecutive runs numbered from 1 in table order.
        const int group = row.at("listen_group");
        // A new group must be one above the last. expectedGroup then takes whatever number was
        // found, so a single gap is reported once and not again for the following letters of that
        // group.
        if (group != expectedGroup) {
            EXPECT_EQ(group, expectedGroup + 1) << name;
            groupSizes.push_back(inGroup);
            expectedGroup = group;
            inGroup = 0;
        }
        ++inGroup;
        for (const char* sheet : {"alphabet", "alphabet_w"}) {
            EXPECT_TRUE(HasSprite(sheet, name)) << sheet << " " << name;
            EXPECT_TRUE(HasSprite(sheet, small)) << sheet << " " << small;
        }
        EXPECT_TRUE(HasSound("se/" + name)) << name;
        const std::string useWord = row.at("use_word");
        // For "Aapple" the first character must be the capital "A", and the rest, "apple", must
        // begin with the small letter. That rest also names the picture and the sound.
        EXPECT_EQ(useWord.substr(0, 1), name);
        const std::string example = ExampleWord(useWord);
        EXPECT_EQ(example.substr(0, 1), small) << useWord;
        EXPECT_TRUE(HasSprite("alphabet_word", example)) << example;
        EXPECT_TRUE(HasSound("se/en/" + example)) << example;
        for (const char* stars : {"listen_star_get", "write_star_get", "find_star_get"})
            EXPECT_GT(row.at(stars).get<int>(), 0) << name << " " << stars;
    }
    // A run is stored when the next one begins, so the last run has to be added after the loop.
    groupSizes.push_back(inGroup);
    EXPECT_EQ(groupSizes, (std::vector<int>{5, 5, 5, 5, 6}));
}

TEST(EnglishTables, WordsAreSimpleUniqueAndStandTogetherInTheirGroups) {
    const json words = Rows("EnglishWords");
    const json groups = Rows("EnglishWordsGroup");
    ASSERT_GE(words.size(), 150u);
    std::map<int, json> groupByKey;
    for (const json& g : groups) EXPECT_TRUE(groupByKey.emplace(GroupKey(g), g).second) << "group key " << GroupKey(g);
    const std::set<std::string> keys = LanguageKeys();
    // Small letters in words parted by single spaces: "ice cream" matches, while "Ice", a double
    // space or a space at either end does not.
    static const std::regex kSimple("[a-z]+( [a-z]+)*");
    std::set<int> ids;
    std::set<std::string> seen;
    std::vector<std::string> numbers;
    for (const json& w : words) {
        const std::string word = w.at("word");
        EXPECT_TRUE(ids.insert(w.at("id").get<int>()).second) << word;
        EXPECT_TRUE(std::regex_match(word, kSimple)) << '"' << word << '"';
        EXPECT_TRUE(seen.insert(word).second) << word << " twice";
        EXPECT_TRUE(keys.contains(w.at("name").get<std::string>())) << word << ": no text for its name";
        auto group = groupByKey.find(GroupKey(w));
        // Fatal, since the sound check below reads the sound folder through this iterator.
        ASSERT_NE(group, groupByKey.end()) << word << ": no group row for " << GroupKey(w);
        EXPECT_TRUE(HasSprite(w.at("path"), word)) << w.at("path") << " lacks " << word;
        EXPECT_TRUE(HasSound("se/" + group->second.at("seDir").get<std::string>() + "/" + word)) << word;
        // The order of the number words matters: each must stand at the position of its own value,
        // "zero" at 0 up to "nine" at 9.
        if (w.at("type") == 7) numbers.push_back(word);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
                                                 "nine"}));
    // One run per group: a (type, small_type) met again later would split a group in two.
    std::set<int> runKeys;
    for (const auto& [key, count] : GroupRuns(words)) EXPECT_TRUE(runKeys.insert(key).second) << key << " split";
    EXPECT_TRUE(runKeys.contains(7001));
}

TEST(EnglishTables, EveryGroupHoldsTheStarsItOffersAndHasItsIconAndPrice) {
    const json words = Rows("EnglishWords");
    const json settings = Rows("EnglishGameSetting");
    std::map<int, int> wordsOf;
    // Assigns rather than adds, so it counts on one run per key, the rule the words test checks.
    // For a split group only the last run's count would stand.
    for (const auto& [key, count] : GroupRuns(words)) wordsOf[key] = count;
    const std::set<std::string> keys = LanguageKeys();
    std::set<int> ids;
    int free = 0, video = 0;
    for (const json& g : Rows("EnglishWordsGroup")) {
        const int key = GroupKey(g);
        // A group row without words adds an entry of 0 here and fails the minimum of 4. The size
        // comparison after the loop is then left to find words whose group has no row.
        const int count = wordsOf[key];
        EXPECT_TRUE(ids.insert(g.at("id").get<int>()).second) << key;
        EXPECT_GE(count, 4) << "group " << key;
        // A bar step opens at most one star, so a group of n words can give at most n.
        for (const json& s : settings) {
            if (s.at("unit_type") != 2) continue;
            // A positive word_group_oriel_star is the group's whole yield; otherwise each word
            // gives one_unit_star. In a group of 6 words, 1 per word gives 6 and passes, while 2
            // per word gives 12 and fails.
            const int same = s.at("word_group_oriel_star"), perWord = s.at("one_unit_star");
            EXPECT_LE(same > 0 ? same : perWord * count, count) << "group " << key << ", game " << s.at("type");
        }
        EXPECT_TRUE(HasSprite(g.at("path"), g.at("spName"))) << "group " << key << " icon";
        EXPECT_TRUE(keys.contains(g.at("name").get<std::string>())) << "group " << key << " title";
        EXPECT_EQ(g.at("seDir"), "en");
        const int item = g.at("unlock_item"), value = g.at("unlock_value");
        // The order of the cases matters: a value of 0 or less is free whatever the item, and only
        // then does a negative item mean a video. What remains must cost 20 to 60 of item 20001.
        if (value <= 0) {
            ++free;
        } else if (item < 0) {
            ++video;
            EXPECT_EQ(value, 1) << "group " << key;
        } else {
            EXPECT_EQ(item, 20001) << "group " << key;
            EXPECT_TRUE(value >= 20 && value <= 60) << "group " << key << " costs " << value;
        }
    }
    EXPECT_EQ(ids.size(), wordsOf.size()) << "a group row for every group of words";
    EXPECT_EQ(free, 5);
    EXPECT_EQ(video, 2);
}

// Only the games that store stars have settings, each on the units it plays; the dinosaurs open one after
// another within the stars the games can give.
TEST(EnglishTables, StarSettingsAndDinosaurs) {
    const json settings = Rows("EnglishGameSetting");
    const int letters = static_cast<int>(Rows("EnglishAlphabet").size());
    const json words = Rows("EnglishWords");
    const int groups = static_cast<int>(GroupRuns(words).size());
    // Maps a game's type to its unit type. The sum below counts letters for unit type 1 and words
    // or groups for 2.
    const std::map<int, int> unitOf{{19, 1}, {20, 1}, {21, 1}, {23, 2}, {25, 2}, {26, 2}};
    std::set<int> games;
    int reachable = 0;
    for (const json& s : settings) {
        const int game = s.at("type");
        EXPECT_TRUE(games.insert(game).second) << game << " twice";
        // Fatal, because at() on the next line would throw for a game that isn't in the map.
        ASSERT_TRUE(unitOf.contains(game)) << "game " << game << " keeps no stars";
        EXPECT_EQ(s.at("unit_type"), unitOf.at(game)) << game;
        const int same = s.at("word_group_oriel_star"), perUnit = s.at("one_unit_star");
        // Adds up the most stars the games can give. A flat group amount counts once per group, so
        // 2 stars over 20 groups add 40; otherwise each unit counts, so 3 stars for each of 26
        // letters add 78. A flat amount on a letter game adds nothing.
        if (same > 0)
            reachable += s.at("unit_type") == 2 ? same * groups : 0;
        else
            reachable += perUnit * (s.at("unit_type") == 2 ? static_cast<int>(words.size()) : letters);
    }
    // The games are already known to be distinct and in the map, so equal sizes mean that none is
    // missing.
    EXPECT_EQ(games.size(), unitOf.size());

    const json dinosaurs = Rows("EnglishDiansours");
    ASSERT_EQ(dinosaurs.size(), 10u);
    const std::set<std::string> keys = LanguageKeys();
    std::set<int> ids;
    int last = 0;
    for (const json& d : dinosaurs) {
        const std::string name = d.at("name");
        EXPECT_TRUE(ids.insert(d.at("id").get<int>()).second) << name;
        // Prices must rise strictly from above 0, which leaves the last row with the highest price
        // for the two checks after the loop.
        EXPECT_GT(d.at("unlock").get<int>(), last) << name;
        last = d.at("unlock");
        EXPECT_TRUE(HasSprite(d.at("path"), name)) << name;
        EXPECT_TRUE(HasSound(d.at("sePath").get<std::string>() + "/" + name)) << name;
        EXPECT_TRUE(keys.contains(name) && keys.contains(d.at("desc").get<std::string>())) << name;
    }
    EXPECT_LE(last, reachable);
    // Both sides are scaled to stay in whole numbers. With 200 reachable stars the last price must
    // lie between 161 and 200: 160 gives 1600 > 1600 and fails, and 201 breaks the check before.
    EXPECT_GT(last * 10, reachable * 8) << "the last dinosaur asks for most of the " << reachable << " stars";
}

}  // namespace
