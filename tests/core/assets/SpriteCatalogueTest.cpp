#include <string>
#include <vector>

#include "AssetsTestSupport.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/assets/SpriteDataMgr.h"
#include "core/assets/SpriteGroupMgr.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LogCapture.h"

namespace {

using Names = std::vector<std::string>;

class SpriteCatalogueTest : public AssetsFixture {
protected:
    SpriteDataMgr& data() { return SpriteDataMgr::inst(); }
    SpriteGroupMgr& groups() { return SpriteGroupMgr::inst(); }
};

TEST_F(SpriteCatalogueTest, CatalogueRowsLaterReplaceEarlier) {
    engine::testing::LogCapture log;
    data().Reset("cat/sprites");
    EXPECT_EQ(data().sps.size(), 5u);
    EXPECT_EQ(data().GetSpriteGroup("blue"), "cold");
    data().Add("cat/more");
    EXPECT_EQ(data().loadPath, "cat/more");
    EXPECT_EQ(data().GetSpriteGroup("red"), "hot");
    EXPECT_EQ(data().GetSpriteGroup("nobody"), std::nullopt);
    EXPECT_TRUE(log.HasError("has no name"));

    // Missing, malformed or foreign files add nothing.
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {{"cat/absent", nullptr}, {"cat/broken", "is not a sprite catalogue"}, {"cat/nosps", nullptr}};
    for (const auto& c : cases) {
        data().Add(c.path);
        EXPECT_EQ(data().sps.size(), 5u) << c.path;
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged)) << c.path;
        }
    }
    data().Reset("cat/absent");
    EXPECT_TRUE(data().sps.empty());
}

TEST_F(SpriteCatalogueTest, GetSpriteLoadsEachSheetOnceAndResolvesEachNameOnce) {
    data().Reset("cat/sprites");
    auto red = data().GetSprite("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name(), "red");
    EXPECT_EQ(red->rect().x, 0.0f);
    EXPECT_EQ(data().sps["red"].sp, red);
    EXPECT_EQ(data().GetSprite("red"), red);

    // The sheet stays with the catalogue: freeing the engine's cache does not make the next name reload it.
    engine::Resources::UnloadUnusedAssets();
    int loads = engine::Resources::loadCount();
    auto blue = data().GetSprite("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->rect().x, 4.0f);
    EXPECT_EQ(engine::Resources::loadCount(), loads);
    EXPECT_EQ(data().spRes.size(), 1u);

    // A name the sheet lacks gives none and leaves its row empty; so does a row whose sheet is missing.
    EXPECT_EQ(data().GetSprite("ghost"), nullptr);
    EXPECT_EQ(data().sps["ghost"].sp, nullptr);
    EXPECT_EQ(data().GetSprite("lost"), nullptr);
    EXPECT_TRUE(data().spRes["sheets/missing"].empty());
    EXPECT_EQ(data().GetSprite("nobody"), nullptr);
    // A picture without a sheet is one sprite named after its file.
    EXPECT_NE(data().GetSprite("green"), nullptr);

    data().Clean();
    EXPECT_TRUE(data().sps.empty());
    EXPECT_TRUE(data().spRes.empty());
}

TEST_F(SpriteCatalogueTest, SpriteAtlaToolFindsByNameEveryCall) {
    engine::testing::LogCapture log;
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("sheets/pair", "blue")->rect().x, 4.0f);
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("sheets/pair", "ghost"), nullptr);
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("sheets/missing", "blue"), nullptr);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("sheets/pair", ""), nullptr);
    EXPECT_EQ(SpriteAtlaTool::LoadSprite("", "blue"), nullptr);
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(log.errors()[0], "错误，找不到路径或名称");
}

TEST_F(SpriteCatalogueTest, UnshuffledCopiesMapEveryNameToItself) {
    groups().Init("groups/abc", true);
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(groups().GetSpriteName(name, "g"), name);  // no copy yet
    groups().ResetCopy(false, nullptr);
    for (const char* name : {"A", "B", "C", "Z"}) EXPECT_EQ(groups().GetSpriteName(name, "g"), name);
    EXPECT_EQ(groups().GetSpriteName("A", "nogroup"), "A");
    EXPECT_EQ(*groups().GetGroup("twice"), (Names{"new", "newer"}));
    EXPECT_EQ(groups().GetAllKeys(), (Names{"g", "h", "twice"}));
    EXPECT_EQ(groups().GetGroup("nogroup"), nullptr);
}

TEST_F(SpriteCatalogueTest, ShuffledCopySubstitutesByPosition) {
    groups().Init("groups/abc", true);
    const Names keys = {"g", "absent"};
    // Find a seed whose shuffle of A, B, C gives C, A, B.
    bool found = false;
    for (std::uint32_t seed = 1; seed < 500 && !found; ++seed) {
        engine::Random::InitState(seed);
        groups().ResetCopy(true, &keys);
        found = *groups().GetGroup("g") == Names{"C", "A", "B"};
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(groups().GetSpriteName("A", "g"), "B");
    EXPECT_EQ(groups().GetSpriteName("B", "g"), "C");
    EXPECT_EQ(groups().GetSpriteName("C", "g"), "A");
    EXPECT_EQ(groups().GetSpriteName("Z", "g"), "Z");
    EXPECT_EQ(groups().GetAllKeys(), (Names{"g"}));  // only keys with a loaded group get a copy

    // The copy handed out is the working copy itself.
    groups().GetGroup("g")->assign({"A", "B", "C"});
    EXPECT_EQ(groups().GetSpriteName("B", "g"), "B");
}

TEST_F(SpriteCatalogueTest, InitLoadsOncePerPathUnlessForced) {
    engine::testing::LogCapture log;
    groups().Init("groups/abc");
    engine::Resources::UnloadUnusedAssets();
    int loads = engine::Resources::loadCount();
    groups().Init("groups/abc");
    EXPECT_EQ(engine::Resources::loadCount(), loads);
    groups().Init("groups/abc", true);
    EXPECT_EQ(engine::Resources::loadCount(), loads + 1);

    // Another file keeps the old copies; a copy whose group is gone maps names to themselves (logged).
    groups().ResetCopy(false, nullptr);
    groups().Init("groups/other");
    EXPECT_EQ(groups().path(), "groups/other");
    EXPECT_EQ(groups().GetSpriteName("A", "g"), "A");
    EXPECT_TRUE(log.HasError("has a working copy but is not loaded"));
    groups().ResetCopy(false, nullptr);
    EXPECT_EQ(groups().GetAllKeys(), (Names{"g", "h", "twice", "k"}));

    // A malformed file loads nothing but is recorded as loaded.
    groups().Init("groups/broken");
    EXPECT_EQ(groups().path(), "groups/broken");
    EXPECT_TRUE(log.HasError("is not valid JSON"));
    groups().ResetCopy(false, nullptr);
    EXPECT_EQ(groups().GetSpriteName("m", "k"), "m");
}

}  // namespace
