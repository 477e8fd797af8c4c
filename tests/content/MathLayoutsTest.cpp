// The math games' layouts name only what is packaged: every picture is a sprite of its sheet, every sound a
// clip, every text key a row of the language table; and the effects the game views play exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_test {
namespace {

using nlohmann::json;

const std::vector<std::string> kLayouts = {"othergamepanel", "calothergameoverpanel", "gameWeight", "gameSort",
                                           "gameCube",       "gameMulNums",           "gameFind"};

TEST(MathLayouts, EveryPictureSoundAndTextTheyNameIsPackaged) {
    const auto keys = ContentFiles::LanguageKeys();
    for (const std::string& name : kLayouts) {
        SCOPED_TRACE(name);
        const auto layout = ContentFiles::LoadJson(name + ".json");
        ASSERT_TRUE(layout);
        const auto names = ContentFiles::NamesIn(*layout);
        EXPECT_FALSE(names.sprites.empty());
        for (const std::string& s : names.sprites) EXPECT_TRUE(ContentFiles::SpriteExists(s)) << s;
        for (const std::string& c : names.clips) EXPECT_TRUE(ContentFiles::ClipExists(c)) << c;
        for (const std::string& k : names.keys) EXPECT_TRUE(keys.contains(k)) << k;
    }
    // Played by the game views: the right and wrong effects and the eight notes of the rising scale.
    for (const std::string& clip :
         {"se/right", "se/error", "se/0", "se/1", "se/2", "se/3", "se/4", "se/5", "se/6", "se/7"})
        EXPECT_TRUE(ContentFiles::ClipExists(clip)) << clip;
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
