// The English games' window layouts: every picture they name is packaged, and the find board's area gives
// the 20 to 30 places a board is dealt over (at least the 5 copies a board can ask for).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "ContentFiles.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A failed load is recorded as a non-fatal failure and a null value is returned, so the caller
// still has to check what it got before using it as an object.
json Read(const std::string& relPath) {
    auto j = ContentFiles::LoadJson(relPath);
    EXPECT_TRUE(j) << relPath;
    return j.value_or(json());
}

// A sprite path "sheet/name" of a packed sheet, or a one-picture file.
bool Packaged(const std::string& path) {
    // Tries the single picture first and the sheet second. For "a/b" that means a/b.png, then an
    // entry "b" in a.sheet.json. A path with no slash can only be a single picture.
    const auto slash = path.rfind('/');
    if (fs::exists(ContentFiles::Root() / (path + ".png"))) return true;
    if (slash == std::string::npos) return false;
    const std::string sheet = path.substr(0, slash) + ".sheet.json";
    if (!fs::exists(ContentFiles::Root() / sheet)) return false;
    const std::string name = path.substr(slash + 1);
    const json listed = Read(sheet);
    for (const json& s : listed.value("sprites", json::array()))
        if (s.value("name", "") == name) return true;
    // An alias is another name the sheet lists for a picture, so it counts as packaged just like
    // an entry under "sprites".
    for (const json& a : listed.value("aliases", json::array()))
        if (a.value("name", "") == name) return true;
    return false;
}

// Visits a node's own components before going down into its children. The owning node is passed
// along with each component so that a failure message can name it.
void Walk(const json& node, const std::function<void(const json&, const json&)>& onComponent) {
    for (const json& c : node.value("components", json::array())) onComponent(node, c);
    for (const json& child : node.value("children", json::array())) Walk(child, onComponent);
}

// Searches direct children only and returns the first match. The pointer refers into the given
// node, so the document it came from must stay alive and unchanged while the pointer is used.
const json* Child(const json& node, const std::string& name) {
    const auto children = node.find("children");
    if (children == node.end()) return nullptr;
    for (const json& child : *children)
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

TEST(EnglishLayouts, EveryPictureTheyNameIsPackaged) {
    for (const char* layout : {"englishlistenwindow", "englishpicguestwindow", "englishgamepasswindow",
                               "elementfindwindow", "alphabetlearnwindow", "wordlearnwindow", "englishlistitems"}) {
        const json root = Read(std::string(layout) + ".json");
        ASSERT_TRUE(root.is_object()) << layout;
        // Counts the sprite fields that were visited. Without the count, a layout whose structure
        // the walk no longer matched would pass with nothing checked.
        int pictures = 0;
        Walk(root, [&](const json& node, const json& c) {
            if (c.contains("sprite")) {
                ++pictures;
                EXPECT_TRUE(Packaged(c["sprite"])) << layout << " " << node.value("name", "") << " " << c["sprite"];
            }
            // Answer list items hold their pictures in a "head" array instead of a "sprite" field,
            // so they need their own loop.
            if (c.value("type", "") == "EnGameAnswerListItem") {
                for (const json& head : c.value("head", json::array())) {
                    EXPECT_TRUE(Packaged(head)) << head;
                }
            }
        });
        EXPECT_GT(pictures, 0) << layout;
    }
}

TEST(EnglishLayouts, TheFindBoardGivesTwentyToThirtyPlaces) {
    const json root = Read("elementfindwindow.json");
    const json* board = Child(root, "Image");
    ASSERT_TRUE(board);
    const json* elements = Child(*board, "elements");
    ASSERT_TRUE(elements);
    double w = 0, h = 0;
    json scatter;
    // The board's size is assigned here and the next loop adds to it, so this loop has to run
    // first. A stretched child has a negative sizeDelta: a 1000 wide board with a child of -40
    // leaves 960.
    for (const json& c : board->at("components"))
        if (c.value("type", "") == "RectTransform") w = c["sizeDelta"][0], h = c["sizeDelta"][1];
    for (const json& c : elements->at("components")) {
        // The places' area is the board less the inset of its stretched child.
        if (c.value("type", "") == "RectTransform") w += c["sizeDelta"][0].get<double>(), h += c["sizeDelta"][1].get<double>();
        if (c.value("type", "") == "ScatterComponent") scatter = c;
    }
    ASSERT_TRUE(scatter.is_object());
    const int xSpace = scatter["xSpace"], ySpace = scatter["ySpace"], xOffset = scatter["xOffset"],
              yOffset = scatter["yOffset"];
    // Integer division drops a partial column. With a width of 960, xSpace 150 and xOffset 10,
    // (960 - 150 - 20) / 150 = 790 / 150 gives 5 columns. Rows follow the same formula with the
    // vertical values.
    const int columns = (static_cast<int>(w) - xSpace - 2 * xOffset) / xSpace;
    const int rows = (static_cast<int>(h) - ySpace - 2 * yOffset) / ySpace;
    EXPECT_GE(columns * rows, 20) << columns << " x " << rows;
    EXPECT_LE(columns * rows, 30) << columns << " x " << rows;
    // Four or more colours, so every board can use its four.
    const json* colors = Child(root, "colors");
    ASSERT_TRUE(colors);
    // The component is taken by position, so the one that carries the colours has to stay second
    // on its node.
    EXPECT_GE(colors->at("components")[1].value("colors", json::array()).size(), 4u);
}

}  // namespace
}  // namespace content_test
