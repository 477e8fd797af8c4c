// The math games' layouts name only what is packaged: every picture is a sprite of its sheet, every sound a
// clip, every text key a row of the language table; and the effects the game views play exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

const std::vector<std::string> kLayouts = {"othergamepanel", "calothergameoverpanel", "gameWeight", "gameSort",
                                           "gameCube",       "gameMulNums",           "gameFind"};

bool SpriteExists(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    if (std::filesystem::exists(ContentFiles::Root() / (path + ".png"))) return true;
    const auto sheet = ContentFiles::LoadJson(path.substr(0, slash) + ".sheet.json");
    if (!sheet) return false;
    for (const json& s : sheet->value("sprites", json::array()))
        if (s.value("name", "") == path.substr(slash + 1)) return true;
    return false;
}

bool ClipExists(const std::string& path) {
    return std::filesystem::exists(ContentFiles::Root() / (path + ".ogg"));
}

std::set<std::string> LanguageKeys() {
    std::set<std::string> keys;
    if (auto table = ContentFiles::LoadJson("table/Language.json"))
        for (const json& row : table->value("list", json::array())) keys.insert(row.value("key", ""));
    return keys;
}

struct Names {
    std::vector<std::string> sprites, clips, keys;
};

void Collect(const json& object, Names& out) {
    for (const json& c : object.value("components", json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Image" && c.contains("sprite")) out.sprites.push_back(c["sprite"]);
        if (type == "ZinLanguageComponent") out.keys.push_back(c.value("key", ""));
        for (const char* list : {"icons", "srces"})
            for (const json& s : c.value(list, json::array())) out.sprites.push_back(s);
        if (type == "Balloon") out.clips.push_back(c.value("se", ""));
    }
    for (const json& child : object.value("children", json::array())) Collect(child, out);
}

TEST(MathLayouts, EveryPictureSoundAndTextTheyNameIsPackaged) {
    const auto keys = LanguageKeys();
    for (const std::string& name : kLayouts) {
        SCOPED_TRACE(name);
        const auto layout = ContentFiles::LoadJson(name + ".json");
        ASSERT_TRUE(layout);
        Names names;
        Collect(*layout, names);
        EXPECT_FALSE(names.sprites.empty());
        for (const std::string& s : names.sprites) EXPECT_TRUE(SpriteExists(s)) << s;
        for (const std::string& c : names.clips) EXPECT_TRUE(ClipExists(c)) << c;
        for (const std::string& k : names.keys) EXPECT_TRUE(keys.contains(k)) << k;
    }
    // Played by the game views: the right and wrong effects and the eight notes of the rising scale.
    for (const std::string& clip : {"se/right", "se/error", "se/0", "se/1", "se/2", "se/3", "se/4", "se/5", "se/6",
                                    "se/7"})
        EXPECT_TRUE(ClipExists(clip)) << clip;
    // The result titles and the difficulty titles.
    for (const std::string& key : {"游戏结束", "红方胜", "蓝方胜", "不分胜负", "Easy", "Normal", "Hard"})
        EXPECT_TRUE(keys.contains(key)) << key;
}

TEST(MathLayouts, TheWeightGameHasAPictureForEveryThingId) {
    const auto layout = ContentFiles::LoadJson("gameWeight.json");
    ASSERT_TRUE(layout);
    std::size_t icons = 0;
    for (const json& c : (*layout)["children"][0].value("components", json::array()))
        if (c.value("type", "") == "WeightGameUI") icons = c.value("icons", json::array()).size();
    // The level file's ids run below 12.
    EXPECT_EQ(icons, 12u);
}

}  // namespace
}  // namespace content_test
