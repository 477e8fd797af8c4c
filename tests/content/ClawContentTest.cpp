// The claw machine's content holds together: every picture its layouts name is in its sheet, every egg and
// machine row leads to a template of that id, and the claw heads start with a free one, each with a picture
// and a price in an item that has an icon. (Sounds and texts are checked for every layout elsewhere.)

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

const std::vector<std::string> kLayouts = {"catchdollwindow",      "dollcollectionwindow", "dollheadselectwindow",
                                           "clawmachine/mechine1", "clawmachine/egg1",     "clawmachine/egg2",
                                           "clawmachine/egg3",     "clawmachine/egg4"};

json Rows(const std::string& table) {
    auto root = ContentFiles::LoadJson("table/" + table + ".json");
    EXPECT_TRUE(root && root->contains("list")) << table;
    return root ? root->value("list", json::array()) : json::array();
}

// Whether "sheet/path/name" names a sprite of the sheet "sheet/path".
bool SpriteExists(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    auto sheet = ContentFiles::LoadJson(path.substr(0, slash) + ".sheet.json");
    if (!sheet) return false;
    for (const json& s : sheet->value("sprites", json::array()))
        if (s.value("name", "") == path.substr(slash + 1)) return true;
    return false;
}

void EachComponent(const json& node, const std::function<void(const json&)>& visit) {
    for (const json& c : node.value("components", json::array())) visit(c);
    for (const json& child : node.value("children", json::array())) EachComponent(child, visit);
}

// The first component of that type in a layout; null when none (or no layout).
json FirstComponent(const std::string& layout, const std::string& type) {
    json found;
    if (auto root = ContentFiles::LoadJson(layout + ".json"))
        EachComponent(*root, [&](const json& c) {
            if (found.is_null() && c.value("type", "") == type) found = c;
        });
    return found;
}

TEST(ClawContent, EveryPictureTheLayoutsNameIsInItsSheet) {
    for (const std::string& layout : kLayouts) {
        auto root = ContentFiles::LoadJson(layout + ".json");
        ASSERT_TRUE(root) << layout;
        int pictures = 0;
        EachComponent(*root, [&](const json& c) {
            const std::string sprite = c.value("sprite", "");
            if (sprite.empty()) return;
            ++pictures;
            EXPECT_TRUE(SpriteExists(sprite)) << layout << ": " << sprite;
        });
        EXPECT_GT(pictures, 0) << layout;
    }
}

TEST(ClawContent, EggAndMachineRowsLeadToTheirTemplates) {
    for (const json& egg : Rows("DollEgg")) {
        const json c = FirstComponent(egg.value("path", ""), "DollEggComponent");
        ASSERT_FALSE(c.is_null()) << egg;
        EXPECT_EQ(c.value("id", 0), egg.value("id", -1)) << egg.value("path", "");
        for (const char* body : {"Rigidbody2D", "PolygonCollider2D"})
            EXPECT_FALSE(FirstComponent(egg.value("path", ""), body).is_null()) << egg.value("path", "") << body;
    }
    for (const json& machine : Rows("DollMechine")) {
        const json c = FirstComponent(machine.value("path", ""), "DollMechineComponent");
        ASSERT_FALSE(c.is_null()) << machine;
        EXPECT_EQ(c.value("mechineId", 0), machine.value("id", -1));
        EXPECT_FALSE(FirstComponent(machine.value("path", ""), "PhysicsWorld2D").is_null());
        EXPECT_FALSE(FirstComponent(machine.value("path", ""), "EdgeCollider2D").is_null());
    }
}

TEST(ClawContent, ClawHeadsStartFreeEachWithAPictureAndAPrice) {
    std::set<int> items;
    for (const json& row : Rows("Item")) items.insert(row.value("id", 0));
    int heads = 0;
    for (const json& skin : Rows("OtherGameSkins")) {
        if (skin.value("group", 0) != 101) continue;
        const int id = skin.value("id", 0);
        const int value = skin.value("unlock_value", -1);
        if (heads++ == 0) EXPECT_EQ(value, 0) << "the first head is not free: " << id;
        const json ext = json::parse(skin.value("ext", ""), nullptr, false);
        ASSERT_TRUE(ext.is_object()) << id;
        EXPECT_TRUE(SpriteExists(ext.value("path", "") + "/" + ext.value("sp", ""))) << id;
        if (value == 0) continue;
        // Priced in an item with an icon; no video rows (a head cell shows an item and "x" + value).
        const int item = skin.value("unlock_item", 0);
        EXPECT_TRUE(items.contains(item)) << id;
        EXPECT_TRUE(ContentFiles::PngSize(ContentFiles::Root() / ("Item/" + std::to_string(item) + ".png"))) << id;
    }
    EXPECT_EQ(heads, 6);
}

}  // namespace
}  // namespace content_test
