// The picture puzzles' packaged content: the dot models (pictures in the catalogue, 8-20 dots in order, none
// closer than 60 units, inside their picture's box), the picture groups of matching and drag-to-match, the
// Schulte layout rows against the table, and every sprite and sound the puzzle windows name.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

// Layout names without their extension; the sprite test appends ".json" and also uses the bare
// name in its messages.
const char* const kLayouts[] = {"sudokuwindow", "schultcubewindow", "kidfindgameeasywindow", "kidmemorygamewindow",
                                "kidmatchwindow", "linknumberwindow", "draglinewindow"};

// If the catalogue cannot be loaded the set stays empty, and the dot model test then reports each
// model's path as not in the catalogue.
std::set<std::string> CatalogueNames() {
    std::set<std::string> names;
    if (auto cat = ContentFiles::LoadJson("findOut/findOut_sprites.json"))
        for (const auto& sp : (*cat)["sps"]) names.insert(sp["name"].get<std::string>());
    return names;
}

TEST(PuzzleContent, DotModelsAreCataloguePicturesWithSpreadOrderedDots) {
    const auto models = ContentFiles::LoadJson("LinkPoint/models.json");
    ASSERT_TRUE(models);
    const auto names = CatalogueNames();
    const auto& list = (*models)["models"];
    EXPECT_GE(list.size(), 20u);
    for (const auto& m : list) {
        const std::string path = m["path"].get<std::string>();
        EXPECT_TRUE(names.count(path)) << path << " is not in the catalogue";
        const auto& pts = m["points"];
        EXPECT_GE(pts.size(), 8u) << path;
        EXPECT_LE(pts.size(), 20u) << path;
        // Dot positions are measured from the picture's centre, so the limits are half the size: a
        // width of 400 allows x from -200 to 200.
        const float w = m["width"].get<float>() / 2, h = m["height"].get<float>() / 2;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // The ids must equal the array positions, 0, 1, 2 and so on, so the stored order and
            // the numbering cannot drift apart.
            EXPECT_EQ(pts[i]["id"].get<int>(), static_cast<int>(i)) << path;
            const float x = pts[i]["x"].get<float>(), y = pts[i]["y"].get<float>();
            EXPECT_LE(std::fabs(x), w) << path;
            EXPECT_LE(std::fabs(y), h) << path;
            // Starting at i + 1 compares each pair once and never a dot with itself. Dots at (0,
            // 0) and (36, 48) are exactly 60 apart and still pass.
            for (std::size_t j = i + 1; j < pts.size(); ++j)
                EXPECT_GE(std::hypot(x - pts[j]["x"].get<float>(), y - pts[j]["y"].get<float>()), 60.0f)
                    << path << " dots " << i << " and " << j;
        }
        // Clockwise from the topmost.
        for (const auto& p : pts) EXPECT_LE(p["y"].get<float>(), pts[0]["y"].get<float>()) << path;
    }
}

TEST(PuzzleContent, PictureGroupsAreLargeEnoughForTheirGames) {
    const auto match = ContentFiles::LoadJson("match/spriteGroup_data.json");
    ASSERT_TRUE(match);
    EXPECT_FALSE((*match)["groups"].empty());
    for (const auto& g : (*match)["groups"]) EXPECT_GE(g["spNames"].size(), 15u) << g["key"];
    const auto pairs = ContentFiles::LoadJson("dragLink/spriteGroup_data.json");
    ASSERT_TRUE(pairs);
    const auto& groups = (*pairs)["groups"];
    // Fatal on purpose of the lines below, which index both groups directly. Their order in the
    // file matters as well, since the keys are compared by position.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]["key"], "group1");
    EXPECT_EQ(groups[1]["key"], "group2");
    // Both groups must hold the same number of pictures, so checking the first one against the
    // minimum covers the second too.
    EXPECT_EQ(groups[0]["spNames"].size(), groups[1]["spNames"].size());
    EXPECT_GE(groups[0]["spNames"].size(), 4u);
}

TEST(PuzzleContent, SchulteLayoutRowsMatchTheTableAndTheirSidesAddUp) {
    const auto table = ContentFiles::LoadJson("table/SchultCube.json");
    const auto layout = ContentFiles::LoadJson("schultcubewindow.json");
    ASSERT_TRUE(table && layout);
    // Points into the loaded layout instead of copying the rows, so it is valid only while that
    // layout lives. It stays null when no "game" child has a UISeriableComponent, and the
    // assertion after the loop catches that.
    const json* rows = nullptr;
    for (const auto& child : (*layout)["children"])
        if (child["name"] == "game")
            for (const auto& c : child["components"])
                if (c["type"] == "UISeriableComponent") rows = &c["datas"];
    ASSERT_TRUE(rows);
    const auto& cubes = (*table)["list"];
    // Row i of the layout is paired with entry i of the table by position alone, so the counts
    // must agree before the loop indexes both.
    ASSERT_EQ(rows->size(), cubes.size());
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const auto& v = (*rows)[i]["argInts"];
        ASSERT_GE(v.size(), 5u);
        const int cr = cubes[i]["cr"].get<int>();
        const int side = v[0].get<int>(), cell = v[1].get<int>(), spacing = v[2].get<int>();
        // A side is cr cells plus the gaps between them, one fewer than the cells. With cr 5, cell
        // 100 and spacing 10, the side must be 5 * 100 + 4 * 10 = 540.
        EXPECT_EQ(cr * cell + (cr - 1) * spacing, side) << "row " << i;
        EXPECT_GT(v[3].get<int>(), 0);
        EXPECT_GT(v[4].get<int>(), 0);
    }
}

TEST(PuzzleContent, EverySpriteAndSoundThePuzzlesNameIsPackaged) {
    // The walk calls itself for the children, which needs a named std::function because a lambda
    // assigned to auto cannot refer to itself.
    std::function<void(const json&, const std::string&)> walk = [&](const json& n, const std::string& file) {
        for (const auto& c : n["components"]) {
            if (!c.contains("sprite")) continue;
            const std::string path = c["sprite"].get<std::string>();
            const auto slash = path.rfind('/');
            const auto sheet = ContentFiles::LoadJson(path.substr(0, slash) + ".sheet.json");
            // Stays false when the sheet does not load, so a missing sheet is reported the same
            // way as a missing sprite. Only sheet entries count here; a single picture file does
            // not satisfy this check.
            bool found = false;
            if (sheet)
                for (const auto& s : (*sheet)["sprites"]) found = found || s["name"] == path.substr(slash + 1);
            EXPECT_TRUE(found) << file << " names " << path;
        }
        if (n.contains("children"))
            for (const auto& c : n["children"]) walk(c, file);
    };
    for (const char* name : kLayouts) {
        const auto layout = ContentFiles::LoadJson(std::string(name) + ".json");
        ASSERT_TRUE(layout) << name;
        walk(*layout, name);
    }
    // ReadText gives an empty string for a file it cannot read, so this one check covers both a
    // missing clip and one with no bytes.
    for (const char* clip : {"21.ogg", "sound/11.ogg", "se/right.ogg", "se/error.ogg", "se/win.ogg"})
        EXPECT_FALSE(ContentFiles::ReadText(ContentFiles::Root() / clip).empty()) << clip;
}

}  // namespace
}  // namespace content_test
