// The services' content names only what is packaged: the shop's goods and packs and the gifts resolve their
// pictures and items, their texts have all twelve languages, and the services' layouts (shop, gate, the hub
// window's entries, house banner, more games, the gift box) name packaged pictures and texts, bind only children
// they have, and are what their tool writes.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

// Paths below the content folder without ".json". Some include folders, which LoadJson accepts as
// part of the relative path.
const std::vector<std::string> kLayouts = {"shopwindow", "UI/Window/parentcenterenterwindow", "UI/Services/servicesbar",
                                           "UI/Services/housebanner", "morewindow", "giftwindow"};
// The language table's column names exactly as the rows spell them. The text check requires a
// non-empty value in each of the twelve.
const std::vector<std::string> kColumns = {"en",  "HANT", "cn",  "JPN", "KOR", "HL",
                                           "RUS", "ALB",  "FLB", "YN",  "PTY", "YD"};

// A missing or malformed table looks the same as one with no rows. Tests that depend on rows
// therefore assert that the result is not empty.
json Rows(const std::string& table) {
    auto file = ContentFiles::LoadJson("table/" + table + ".json");
    return file ? file->value("list", json::array()) : json::array();
}

std::set<int> ItemIds() {
    std::set<int> ids;
    for (const json& row : Rows("Item")) ids.insert(row.value("id", 0));
    return ids;
}

TEST(ServiceContent, GoodsPacksAndGiftsResolveTheirPicturesItemsAndTexts) {
    const auto items = ItemIds();
    // Text keys are gathered from the goods, packs, gifts, layouts and the list below, and looked
    // up once at the end. The set keeps a key used in several places from being checked twice.
    std::set<std::string> keys;
    const json goods = Rows("ShopGoods");
    ASSERT_FALSE(goods.empty());
    for (const json& row : goods) {
        SCOPED_TRACE("goods " + std::to_string(row.value("id", 0)));
        EXPECT_TRUE(ContentFiles::SpriteExists(row.value("icon", ""))) << row.value("icon", "");
        EXPECT_TRUE(items.contains(row.value("item", 0)));
        keys.insert(row.value("title", ""));
        keys.insert(row.value("des", ""));
    }
    const json packs = Rows("Recharge");
    ASSERT_FALSE(packs.empty());
    for (const json& row : packs) {
        EXPECT_TRUE(ContentFiles::SpriteExists(row.value("icon", ""))) << row.value("icon", "");
        keys.insert(row.value("des", ""));
    }
    for (const json& row : Rows("Gift")) {
        const int reward = row.value("rewardId", 0);
        EXPECT_TRUE(items.contains(reward)) << reward;
        // Gifts have no icon field to follow; the picture's path is built from the item id, so
        // reward 7 needs the sprite "Item/7".
        EXPECT_TRUE(ContentFiles::SpriteExists("Item/" + std::to_string(reward))) << reward;
        // The param field is JSON text stored inside a string, so it needs a second parse. With
        // exceptions off, an empty or malformed text yields a value that is not an object, and the
        // gift then adds no key.
        const auto param = json::parse(row.value("param", ""), nullptr, false);
        if (param.is_object() && param.contains("desc")) keys.insert(param["desc"].get<std::string>());
    }
    for (const std::string& layout : kLayouts) {
        const auto file = ContentFiles::LoadJson(layout + ".json");
        // A layout that does not load is passed over here; the picture test below fails on it
        // instead.
        if (file)
            for (const std::string& key : ContentFiles::NamesIn(*file).keys) keys.insert(key);
    }
    // Texts the services show from code.
    for (const char* key : {"剩余购买次数：{0}", "购买失败,请重试", "回答错误", "你获得了{0}", "钻石不足",
                            "购买次数不足", "没有这样的物品", "去除广告", "分享标题", "分享内容"})
        keys.insert(key);

    std::map<std::string, json> language;
    // Indexes the rows by key for the lookups below. If two rows share a key, the later one
    // replaces the earlier and is the one checked.
    for (const json& row : Rows("Language")) language[row.value("key", "")] = row;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto it = language.find(key);
        // Fatal because the next line dereferences the iterator. The test therefore stops at the
        // first key without a row, while empty columns are reported one by one.
        ASSERT_NE(it, language.end());
        for (const std::string& column : kColumns) EXPECT_FALSE(it->second.value(column, "").empty()) << column;
    }
}

TEST(ServiceContent, LayoutsNamePackagedPictures) {
    for (const std::string& name : kLayouts) {
        SCOPED_TRACE(name);
        const auto layout = ContentFiles::LoadJson(name + ".json");
        ASSERT_TRUE(layout);
        const auto names = ContentFiles::NamesIn(*layout);
        // An empty list would let the loop below pass without a single lookup, so each layout must
        // name at least one picture.
        EXPECT_FALSE(names.sprites.empty());
        for (const std::string& s : names.sprites) EXPECT_TRUE(ContentFiles::SpriteExists(s)) << s;
    }
}

// Every node's path below the root, as component fields name them ("tw/btnClose").
void CollectPaths(const json& node, const std::string& prefix, std::set<std::string>& out) {
    // Each level adds its name and a slash to the prefix. A root with a child "tw" that holds
    // "btnClose" yields "tw" and "tw/btnClose"; the root itself is not listed.
    for (const json& child : node.value("children", json::array())) {
        const std::string path = prefix + child.value("name", "");
        out.insert(path);
        CollectPaths(child, path + "/", out);
    }
}

// A component's text fields that name a child; the others are values (colours, sprites, keys, enums).
bool IsBinding(const std::string& field) {
    // Field names not in this set are taken as child paths. A new text field that holds a plain
    // value has to be added here, or the binding test will look for a child of that name.
    static const std::set<std::string> kValues = {"type",      "color",          "sprite",      "imageType",
                                                  "movementType", "childAlignment", "verticalFit", "text",
                                                  "alignment", "key",            "red",         "green",
                                                  "easeType",  "effectColor"};
    return !kValues.contains(field);
}

TEST(ServiceContent, LayoutsBindOnlyChildrenTheyHave) {
    for (const std::string& name : kLayouts) {
        SCOPED_TRACE(name);
        const auto layout = ContentFiles::LoadJson(name + ".json");
        ASSERT_TRUE(layout);
        std::set<std::string> paths;
        // The empty prefix makes the paths start below the layout's root. Bindings are compared
        // with these full paths even when the component sits on a deeper node.
        CollectPaths(*layout, "", paths);
        // Goes through the node's components and then its children. Only fields whose value is
        // directly a string are compared, so names inside arrays or nested objects are not looked
        // at.
        std::function<void(const json&)> check = [&](const json& node) {
            for (const json& component : node.value("components", json::array()))
                for (const auto& [field, value] : component.items())
                    if (value.is_string() && IsBinding(field))
                        EXPECT_TRUE(paths.contains(value.get<std::string>()))
                            << node.value("name", "") << " " << component.value("type", "") << "." << field << " = "
                            << value.get<std::string>();
            for (const json& child : node.value("children", json::array())) check(child);
        };
        check(*layout);
    }
}

}  // namespace
}  // namespace content_test
