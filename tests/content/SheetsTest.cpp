// Sprite sheets, catalogues, sprite groups and item icons: everything a picture name leads to exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ContentFiles.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Clearing the lowest set bit leaves zero only when one bit was set: 64 & 63 is 0, while 48 & 47
// is 32. The check for v > 0 comes first because 0 would pass the bit test too.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The packer's two free rows below the lowest sprite plus up to three of rounding.
constexpr int kFreeRowsBelow = 5;

// Puts a line break before each entry, so the list starts on a line of its own below the test's
// failure message.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += "\n  " + s;
    return out;
}

// Sprite names of the sheet at resource path `path`; empty when the sheet is missing.
std::set<std::string> SheetSprites(const std::string& path) {
    std::set<std::string> names;
    if (auto sheet = ContentFiles::LoadJson(path + ".sheet.json")) {
        // A sprite without a name goes in as an empty string, so callers that ask the set for a
        // name must reject the empty one themselves.
        for (const json& s : sheet->value("sprites", json::array())) names.insert(s.value("name", ""));
    }
    return names;
}

// Every catalogue row, name -> sheet path, as the hub merges them (a later row replaces an earlier one).
std::map<std::string, std::string> Catalogue() {
    std::map<std::string, std::string> rows;
    for (const std::string& file : ContentFiles::CatalogueFiles()) {
        auto cat = ContentFiles::LoadJson(file);
        // An unreadable catalogue is passed over here because
        // EveryCatalogueRowResolvesToASpriteInItsSheet already reports it.
        if (!cat) continue;
        // Assigning through the key is what lets the later row win, so the result depends on the
        // order CatalogueFiles gives.
        for (const json& row : cat->value("sps", json::array())) rows[row.value("name", "")] = row.value("path", "");
    }
    return rows;
}

// Faults are gathered and printed together at the end, so one run names each bad sheet instead of
// stopping at the first.
TEST(ContentSheets, EverySheetIsWellFormed) {
    std::vector<std::string> faults;
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ContentFiles::Root())) {
        const std::string file = entry.path().string();
        // The length is tested first because the suffix is 11 characters long: for a shorter path,
        // size() - 11 would wrap round and compare would throw.
        if (file.size() < 11 || file.compare(file.size() - 11, 11, ".sheet.json") != 0) continue;
        ++sheets;
        const std::string rel = fs::relative(entry.path(), ContentFiles::Root()).string();
        auto sheet = ContentFiles::LoadJson(rel);
        if (!sheet || !sheet->contains("texture") || !sheet->contains("sprites")) {
            faults.push_back(rel + ": not a sheet");
            continue;
        }
        // The texture name is taken relative to the folder the sheet file lies in, not to the
        // content root.
        auto size = ContentFiles::PngSize(entry.path().parent_path() / (*sheet)["texture"].get<std::string>());
        if (!size) {
            faults.push_back(rel + ": texture missing or not a PNG");
            continue;
        }
        const auto [w, h] = *size;
        // Heights are cut to the sprites' rows, so only the width stays a power of two.
        if (!IsPowerOfTwo(w) || h % 4 != 0) {
            faults.push_back(rel + ": texture width not a power of two or height not a multiple of 4");
        }
        // Starts at the full height, so a sheet without one usable rect counts all its rows as
        // empty and is reported below.
        int lowest = h;
        std::set<std::string> names;
        for (const json& s : (*sheet)["sprites"]) {
            const std::string name = s.value("name", "");
            // insert gives false in .second when the name is already there, which catches the
            // repeat without a separate lookup.
            if (name.empty() || !names.insert(name).second) faults.push_back(rel + ": empty or repeated name " + name);
            const auto r = s.value("rect", std::vector<int>{});
            const auto b = s.value("border", std::vector<int>{0, 0, 0, 0});
            const auto p = s.value("pivot", std::vector<double>{0.5, 0.5});
            // The rect is x, y, width, height, with y counted from the bottom row. Testing the
            // element count first keeps the indexing inside the vector. On a texture 64 wide, x 50
            // with width 16 ends at 66 and fails. The continue below keeps such a rect out of the
            // lowest-row measure and out of the border check, which needs its width and height.
            if (r.size() != 4 || r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > w || r[1] + r[3] > h) {
                faults.push_back(rel + ": " + name + " rect outside the texture");
                continue;
            }
            lowest = std::min(lowest, r[1]);
            // Entries 0 and 2 share the width and entries 1 and 3 the height; together they may
            // fill the rect but not overlap. Borders of 16 and 15 on a rect 30 wide add up to 31
            // and fail.
            if (b.size() != 4 || b[0] + b[2] > r[2] || b[1] + b[3] > r[3]) faults.push_back(rel + ": " + name + " border");
            if (p.size() != 2 || p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1) faults.push_back(rel + ": " + name + " pivot");
        }
        // Empty rows below the lowest sprite cost decoded memory for nothing: at most the free ring and the
        // rounding to four rows.
        if (lowest > kFreeRowsBelow) {
            faults.push_back(rel + ": " + std::to_string(lowest) + " empty rows at the bottom");
        }
    }
    // Without this, a walk that finds no sheet at all would leave the fault list empty and pass.
    EXPECT_GT(sheets, 0);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSheets, EveryCatalogueRowResolvesToASpriteInItsSheet) {
    std::vector<std::string> faults;
    // Keeps the names of each sheet already read, since many rows can point at the same path and
    // each would otherwise parse the file again.
    std::map<std::string, std::set<std::string>> sheets;
    for (const std::string& file : ContentFiles::CatalogueFiles()) {
        auto cat = ContentFiles::LoadJson(file);
        if (!cat || !cat->contains("sps")) {
            faults.push_back(file + ": missing or without \"sps\"");
            continue;
        }
        for (const json& row : (*cat)["sps"]) {
            const std::string path = row.value("path", ""), name = row.value("name", "");
            if (!row.contains("g") || !row["g"].is_string()) faults.push_back(file + ": " + name + " has no \"g\"");
            if (!sheets.count(path)) sheets[path] = SheetSprites(path);
            // A missing sheet is stored as an empty set, so each row that points at it is reported
            // here with its path.
            if (name.empty() || !sheets[path].count(name)) faults.push_back(file + ": " + name + " not in sheet " + path);
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSheets, EveryGroupNameIsInTheCatalogue) {
    const auto catalogue = Catalogue();
    std::vector<std::string> faults;
    int files = 0;
    for (const std::string& file : ContentFiles::GroupFiles()) {
        // A listed file that does not exist is no fault by itself; the count of files found is
        // what guards against too many being absent.
        if (!fs::exists(ContentFiles::Root() / file)) continue;
        ++files;
        auto groups = ContentFiles::LoadJson(file);
        if (!groups || !groups->contains("groups")) {
            faults.push_back(file + ": malformed");
            continue;
        }
        for (const json& g : (*groups)["groups"]) {
            // A group without "spNames" yields an empty array and passes; only names that are
            // given must be in the catalogue.
            for (const json& n : g.value("spNames", json::array())) {
                if (!catalogue.count(n.get<std::string>())) faults.push_back(file + ": " + n.get<std::string>());
            }
        }
    }
    EXPECT_GE(files, 2);  // the hub's groups and the avatars
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(ContentSheets, AvatarGroupsHoldTheSeatDefaults) {
    auto groups = ContentFiles::LoadJson("chess/spriteGroup_data.json");
    ASSERT_TRUE(groups);
    std::map<std::string, std::vector<std::string>> byKey;
    for (const json& g : (*groups)["groups"]) byKey[g["key"]] = g["spNames"].get<std::vector<std::string>>();
    // Checked before the lookup below, because operator[] on the map would quietly add an empty
    // list for a missing key.
    ASSERT_TRUE(byKey.count("child") && byKey.count("parent") && byKey.count("robot"));
    // A robot head's index is the computer player's level: the default seats use level 0 and 1,
    // tic-tac-toe reads levels 2 and 3.
    const auto& robot = byKey["robot"];
    // Levels 0 to 3 need four heads. The assertion ends the test on a shorter list, so the two
    // index reads that follow stay in range.
    ASSERT_GE(robot.size(), 4u);
    EXPECT_EQ(robot[0], "head2_0");
    EXPECT_EQ(robot[1], "head2_8");
    const auto catalogue = Catalogue();
    for (const char* head : {"head1_0", "head1_1", "head2_0", "head2_3", "head2_8"}) {
        EXPECT_TRUE(catalogue.count(head)) << head;
    }
}

TEST(ContentSheets, EveryItemRowHasAnIcon) {
    auto table = ContentFiles::LoadJson("table/Item.json");
    ASSERT_TRUE(table && table->contains("list"));
    std::set<int> ids;
    for (const json& row : (*table)["list"]) {
        // Ends the test on a bad id, since the conversion to int on the next line relies on it;
        // the row is dumped because it has no id to be named by.
        ASSERT_TRUE(row.contains("id") && row["id"].is_number_integer()) << row.dump();
        const int id = row["id"];
        EXPECT_TRUE(ids.insert(id).second) << "item " << id << " twice";
        EXPECT_TRUE(row.value("name", "") != "" && row.value("desc", "") != "") << "item " << id;
        // Ids up to 10000 and from 20001 to 30000 pass; 10001 to 20000 is the gap that fails, with
        // 20000 itself still in it.
        EXPECT_TRUE(id < 10001 || (id > 20000 && id <= 30000)) << "item " << id << " outside the item and money ranges";
        EXPECT_TRUE(ContentFiles::PngSize(ContentFiles::Root() / ("Item/" + std::to_string(id) + ".png")))
            << "no picture Item/" << id;
    }
    // The range check above accepts any id it covers, so these three rows are asked for by number.
    for (int currency : {20001, 20002, 20003}) EXPECT_TRUE(ids.count(currency)) << currency;
}

}  // namespace
}  // namespace content_test
