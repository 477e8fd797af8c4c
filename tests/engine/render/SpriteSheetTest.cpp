/*
 * Checks sprite sheets at two levels: parsing JSON against a texture already in memory, and
 * loading sheets, sprites and textures by path through Resources. The second part writes its
 * pictures and sheet into a temporary folder and makes that the content root for the length of
 * each test. Resources keeps global state, so the fixture has to put it back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

TEST(SpriteSheet, ParsesRowsWithDefaultsAndSkipsBadOnes) {
    auto texture = Texture::Create(64, 32);
    testing::LogCapture log;
    auto sheet = SpriteSheet::Parse(R"({ "texture": "s.png", "pixelsPerUnit": 50, "sprites": [
        { "name": "a", "rect": [0, 0, 16, 16] },
        { "name": "b", "rect": [16, 8, 32, 24], "pivot": [0, 1], "border": [4, 5, 6, 7] },
        { "rect": [0, 0, 4, 4] },
        { "name": "c", "rect": [0, 0, 0, 4] },
        { "name": "wide", "rect": [60, 0, 16, 8] } ] })",
                                    texture);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sprites().size(), 3u);
    // The row without a name and the one of zero width are dropped; "wide" is kept but cut, and
    // warns too.
    EXPECT_EQ(log.warnings().size(), 3u);  // two malformed rows, one rect clipped

    auto a = sheet->Find("a");
    EXPECT_EQ(a->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_TRUE(a->border().IsZero());
    EXPECT_FLOAT_EQ(a->pixelsPerUnit(), 50.0f);
    // Pixels divided by the texture size: 16 / 64 and 16 / 32.
    EXPECT_EQ(a->uvRect(), Rect(0, 0, 0.25f, 0.5f));

    auto b = sheet->sprites()[1];
    EXPECT_EQ(b->name(), "b");
    EXPECT_EQ(b->rect(), Rect(16, 8, 32, 24));
    // The normalised pivot (0, 1) times the size 32 x 24.
    EXPECT_EQ(b->pivot(), Vector2(0, 24));  // pixels from the rect's corner
    EXPECT_FLOAT_EQ(b->border().top, 7.0f);
    EXPECT_EQ(b->nativeSize(), Vector2(32, 24));

    // 60 + 16 reaches past the width of 64, so 4 pixels remain.
    EXPECT_EQ(sheet->Find("wide")->rect(), Rect(60, 0, 4, 8));  // clipped to the texture
    EXPECT_FALSE(sheet->Find("c"));

    std::string error;
    EXPECT_FALSE(SpriteSheet::Parse("{ nope", texture, &error));
    EXPECT_EQ(error, "not JSON");
    // Faults in the sheet itself refuse all of it, unlike a bad row.
    EXPECT_FALSE(SpriteSheet::Parse(R"({"sprites": 3})", texture, &error));
    EXPECT_FALSE(SpriteSheet::Parse(R"({"sprites": [], "pixelsPerUnit": 0})", texture, &error));
}

// Content on disk through Resources: sheets by path, sprites by "sheet/name", lone pictures as one sprite.
class SpriteResources : public ::testing::Test {
protected:
    SpriteResources() {
        std::filesystem::create_directories(dir.path() / "UI");
        Texture image(32, 32);
        image.Fill({10, 20, 30, 255});
        image.SavePng((dir.path() / "UI/common.png").string());
        image.SavePng((dir.path() / "UI/bg.png").string());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(dir.path() / "UI/common.sheet.json") << R"({ "texture": "common.png", "sprites": [
            { "name": "star", "rect": [0, 0, 8, 8] }, { "name": "panel", "rect": [8, 0, 24, 24] } ] })";
        Resources::SetRoot(dir.path());
    }
    // Drops what was loaded from the temporary folder and restores the root, so later tests don't
    // see this content. The folder member is destroyed only after this body has run.
    ~SpriteResources() override {
        Resources::UnloadAll();
        Resources::SetRoot(BRAMBLY_SOURCE_DIR "/content");
    }
    testing::TempDir dir;
};

TEST_F(SpriteResources, OneLoadPerPathAndTheSameSprite) {
    auto star = Resources::Load<Sprite>("UI/common/star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name(), "star");
    EXPECT_EQ(Resources::Load<Sprite>("UI/common/star"), star);
    auto all = Resources::LoadAll<Sprite>("UI/common");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], star);  // the sheet's own sprite, not a second copy
    EXPECT_EQ(all[1]->name(), "panel");
    EXPECT_EQ(all[1]->texture(), star->texture());
    // The same path serves as a sheet or as a texture, depending on the type asked for.
    EXPECT_EQ(Resources::Load<Texture>("UI/common"), star->texture());

    // No sheet file lies beside this picture, so the sprite takes the file's name and covers all
    // 32 x 32 pixels.
    auto bg = Resources::Load<Sprite>("UI/bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->name(), "bg");
    EXPECT_EQ(bg->rect(), Rect(0, 0, 32, 32));

    testing::LogCapture log;
    // An unknown name in an existing sheet and an unknown path each log one error.
    EXPECT_FALSE(Resources::Load<Sprite>("UI/common/nothing"));
    EXPECT_FALSE(Resources::Load<Sprite>("UI/none"));
    EXPECT_EQ(log.errors().size(), 2u);
}

}  // namespace
}  // namespace engine
