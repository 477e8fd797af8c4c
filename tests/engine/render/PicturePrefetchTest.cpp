/*
 * Compares loading a layout with and without the picture prefetch, which puts decoded textures in
 * the cache before the objects are built. The first test checks the scan that lists the assets a
 * layout names. The second builds a content folder with good, foreign, damaged and absent
 * pictures, loads the same layout both ways, and demands the same errors, the same number of loads
 * and the same pixels. Both loads start from an emptied resource cache, and the prefetch is a
 * replaceable hook in LayoutLoader that the test switches off, wraps and puts back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <map>

#include "engine/render/AssetProperty.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// NamedAsset and not in the unnamed one below. It makes a failed comparison print type and path.
void PrintTo(const NamedAsset& asset, std::ostream* out) { *out << asset.type << " " << asset.path; }

namespace {

// Holds every kind of property the prefetch looks at, and one it must not.
class PictureHolder : public Component {
    ENGINE_COMPONENT(PictureHolder)

public:
    std::shared_ptr<Sprite> sprite;
    std::vector<std::shared_ptr<Sprite>> frames;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<SpriteSheet> sheet;
    std::string caption;
};

// Registration runs while static objects are initialised, before any test. The field names are the
// keys used in the layout JSON, so a renamed field would no longer be found.
const bool kRegistered = RegisterComponent<PictureHolder>([](TypeBuilder<PictureHolder>& t) {
    t.Field("sprite", &PictureHolder::sprite);
    t.Field("frames", &PictureHolder::frames);
    t.Field("picture", &PictureHolder::picture);
    t.Field("sheet", &PictureHolder::sheet);
    t.Field("caption", &PictureHolder::caption);
});

// The argument is taken by value, so adding the type leaves the caller's JSON untouched.
nlohmann::json Holder(nlohmann::json properties) {
    properties["type"] = "PictureHolder";
    return properties;
}

TEST(LayoutAssets, TheScanFindsWhatPropertyReadsWouldLoad) {
    auto scan = [](nlohmann::json root) { return LayoutLoader::AssetsNamedBy(root); };
    using Found = std::vector<NamedAsset>;
    // The results come in the order of the sorted JSON keys, frames, picture, sheet, sprite, and
    // not in the order the fields were registered. The empty string and the number inside frames
    // are skipped, and caption yields nothing because it is a plain string field.
    EXPECT_EQ(scan({{"components",
                     {Holder({{"sprite", "UI/a/x"},
                              {"frames", {"UI/a/y", "", 3, "UI/b/z"}},
                              {"picture", "UI/card"},
                              {"sheet", "UI/b"},
                              {"caption", "UI/a/w"}})}}}),
              (Found{{"Sprite", "UI/a/y"}, {"Sprite", "UI/b/z"}, {"Texture", "UI/card"}, {"SpriteSheet", "UI/b"},
                     {"Sprite", "UI/a/x"}}));
    // Children are walked; each asset is named once.
    EXPECT_EQ(scan({{"components", {Holder({{"sprite", "UI/a/x"}})}},
                    {"children", {{{"name", "c"}, {"components", {Holder({{"sprite", "UI/a/x"}})}}},
                                  {{"name", "d"}, {"children", {{{"components", {Holder({{"sprite", "UI/d"}})}}}}}}}}}),
              (Found{{"Sprite", "UI/a/x"}, {"Sprite", "UI/d"}}));
    // What the build rejects loads nothing: wrong shapes, unknown classes, entries without a type.
    EXPECT_EQ(scan({{"components",
                     {Holder({{"sprite", {"UI/a/x"}}, {"frames", "UI/a/y"}, {"picture", ""}}),
                      {{"type", "NoSuchClass"}, {"sprite", "UI/a/x"}},
                      {{"sprite", "UI/a/x"}}}},
                    {"children", "UI/a/x"}}),
              Found{});
}

// A content folder with sheets, a lone picture, JPEG pictures, a broken picture and a sheet whose picture is
// missing; the layout "ui/home" names sprites of all of them.
class PicturePrefetchTest : public ::testing::Test {
protected:
    PicturePrefetchTest() {
        const auto ui = dir.path() / "UI";
        std::filesystem::create_directories(ui);
        // Where file names ignore case this is the same directory as the one above. That does no
        // harm, since create_directories accepts an existing one and the file names inside do not
        // collide.
        std::filesystem::create_directories(dir.path() / "ui");
        Picture(ui / "a.png", 64, 32, {200, 30, 30, 255});
        Sheet(ui / "a.sheet.json", "a.png", {"x", "y"});
        // Alpha 128 brings half-transparent pixels into the comparison, where a difference in
        // alpha handling between the two ways of loading would show.
        Picture(ui / "b.png", 32, 32, {30, 200, 30, 128});
        Sheet(ui / "b.sheet.json", "b.png", {"z"});
        Picture(ui / "card.png", 48, 16, {30, 30, 200, 255});
        Jpeg(ui / "photo.jpg");
        Jpeg(ui / "disguised.png");  // JPEG bytes under a PNG name
        // A PNG cut short in its pixel data.
        Texture big(64, 64);
        big.Fill({1, 2, 3, 255});
        big.SavePng((ui / "broken.png").string());
        std::filesystem::resize_file(ui / "broken.png", std::filesystem::file_size(ui / "broken.png") / 2);
        // Two sprites share the broken picture and are used by two objects, so the comparison also
        // covers a picture that fails and is asked for again.
        Sheet(ui / "broken.sheet.json", "broken.png", {"w", "v"});
        // No picture of this name is ever written, so the sheet itself can be read but its texture
        // cannot.
        Sheet(ui / "gone.sheet.json", "gone.png", {"u"});

        nlohmann::json children = nlohmann::json::array();
        const std::pair<const char*, nlohmann::json> objects[] = {
            {"x", Holder({{"sprite", "UI/a/x"}})},
            {"frames", Holder({{"frames", {"UI/a/y", "UI/b/z", "UI/card"}}})},
            {"photo", Holder({{"sprite", "UI/photo"}, {"picture", "UI/disguised"}})},
            {"broken", Holder({{"sprite", "UI/broken/w"}})},
            {"broken2", Holder({{"sprite", "UI/broken/v"}})},
            {"gone", Holder({{"sprite", "UI/gone/u"}, {"sheet", "UI/b"}})},
            {"missing", Holder({{"sprite", "UI/nothing/here"}})},
        };
        // Each holder gets an object of its own with a unique name. LoadHome files its results
        // under that name, and two equal names would run together into one list.
        for (const auto& [name, holder] : objects) children.push_back({{"name", name}, {"components", {holder}}});
        // The temporary stream is closed at the end of the statement, so the layout is complete on
        // disk before anything loads it.
        std::ofstream(dir.path() / "ui/home.json") << nlohmann::json{{"name", "home"}, {"children", children}}.dump();
        Resources::SetRoot(dir.path());
    }
    ~PicturePrefetchTest() override {
        // The cache is emptied before the root changes, so later tests cannot get assets that came
        // from this temporary folder.
        Resources::UnloadAll();
        Resources::SetRoot(BRAMBLY_SOURCE_DIR "/content");
    }

    static void Picture(const std::filesystem::path& file, int w, int h, Color32 colour) {
        Texture t(w, h);
        t.Fill(colour);
        t.SetPixel32(1, 2, {9, 8, 7, 255});  // one odd pixel: rows must not come out flipped
        ASSERT_TRUE(t.SavePng(file.string()));
    }
    // SDL writes JPEG data whatever the file is called, which is how the picture with the PNG name
    // comes about. The surface belongs to this function and is freed after saving.
    static void Jpeg(const std::filesystem::path& file) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 160, 220, 255));
        EXPECT_EQ(IMG_SaveJPG(s, file.string().c_str(), 90), 0);
        SDL_FreeSurface(s);
    }
    static void Sheet(const std::filesystem::path& file, const char* image, std::vector<std::string> names) {
        nlohmann::json sprites = nlohmann::json::array();
        int x = 0;
        // x is raised before it is used, so the first sprite starts at 8 and the second at 16. The
        // names {"x", "y"} give the rects {8, 0, 8, 8} and {16, 0, 8, 8}.
        for (const auto& n : names) sprites.push_back({{"name", n}, {"rect", {x += 8, 0, 8, 8}}});
        std::ofstream(file) << nlohmann::json{{"texture", image}, {"sprites", sprites}}.dump();
    }

    // What one load of the layout gave: the errors logged, the assets it read from disk, and every object's
    // sprites and textures.
    struct Outcome {
        std::vector<std::string> errors;
        int loads = 0;
        std::map<std::string, std::vector<std::shared_ptr<Asset>>> assets;
    };
    // Loads the layout from an empty cache, so both runs start alike. loadCount is a running
    // total, so only its growth during this load is kept. If the layout fails to load, the outcome
    // still carries the errors and the count, with no assets.
    Outcome LoadHome() {
        Resources::UnloadAll();
        Outcome out;
        testing::LogCapture log;
        const int before = Resources::loadCount();
        GameObject* home = Resources::LoadLayout("ui/home");
        out.loads = Resources::loadCount() - before;
        out.errors = log.errors();
        if (!home) return out;
        for (auto* holder : home->GetComponentsInChildren<PictureHolder>(true)) {
            // Properties are added in a fixed order, sprite, frames, picture, sheet, and null ones
            // are added too. That way the same index means the same property in both outcomes.
            auto& seen = out.assets[holder->gameObject()->name()];
            seen.push_back(holder->sprite);
            for (const auto& f : holder->frames) seen.push_back(f);
            seen.push_back(holder->picture);
            seen.push_back(holder->sheet);
        }
        return out;
    }

    // Gives null for a null asset, since dynamic_cast passes null through. The result is a bare
    // pointer, valid only while something still holds the asset.
    static const Texture* TextureOf(const std::shared_ptr<Asset>& asset) {
        if (auto* sprite = dynamic_cast<const Sprite*>(asset.get())) return sprite->texture().get();
        if (auto* sheet = dynamic_cast<const SpriteSheet*>(asset.get())) return sheet->texture().get();
        return dynamic_cast<const Texture*>(asset.get());
    }

    // Members are destroyed in reverse order, so the harness is gone before the temporary folder.
    testing::TempDir dir;
    testing::Harness h;
};

TEST_F(PicturePrefetchTest, GivesWhatASequentialLoadGivesDecodingEachPictureOnce) {
    // SetPrefetch returns the hook it replaces. Keeping it allows the sequential run to go without
    // a prefetch and the wrapper below to call the real one.
    auto prefetch = LayoutLoader::SetPrefetch(nullptr);
    const Outcome sequential = LoadHome();

    // Right before the build, the pictures that decode are cached, the others left to the build.
    std::map<std::string, bool> cachedBeforeBuild;
    LayoutLoader::SetPrefetch([&](const std::vector<NamedAsset>& assets) {
        prefetch(assets);
        for (const char* path : {"UI/a", "UI/b", "UI/card", "UI/photo", "UI/disguised", "UI/broken", "UI/gone"})
            cachedBeforeBuild[path] = Resources::IsLoaded(Texture::kAssetType, path);
        // Only textures are fetched ahead; the sheet is still absent here and is read by the
        // build.
        cachedBeforeBuild["sheet UI/a"] = Resources::IsLoaded(SpriteSheet::kAssetType, "UI/a");
    });
    const Outcome parallel = LoadHome();
    // The wrapper refers to locals of this test, so it must be replaced before they go out of
    // scope.
    LayoutLoader::SetPrefetch(prefetch);

    // Both JPEG files are left to the build, including the one named .png, so the file name alone
    // does not decide. The damaged and the absent picture are not cached either, which leaves
    // their errors to be raised by the build.
    EXPECT_EQ(cachedBeforeBuild, (std::map<std::string, bool>{{"UI/a", true},
                                                              {"UI/b", true},
                                                              {"UI/card", true},
                                                              {"UI/photo", false},
                                                              {"UI/disguised", false},
                                                              {"UI/broken", false},
                                                              {"UI/gone", false},
                                                              {"sheet UI/a", false}}));
    EXPECT_EQ(parallel.errors, sequential.errors);
    // Equal error lists could both be empty, so the expected messages are looked for as well.
    for (const char* expected : {"cannot decode", "broken.png", "names the missing image \"gone.png\"",
                                 "no Sprite at \"UI/nothing/here\""}) {
        EXPECT_TRUE(std::any_of(parallel.errors.begin(), parallel.errors.end(),
                                [&](const std::string& e) { return e.find(expected) != std::string::npos; }))
            << expected;
    }
    // Nothing read twice and nothing the build would not have read.
    EXPECT_EQ(parallel.loads, sequential.loads);

    // Equal sizes together with at() below, which throws on an unknown key, prove that both
    // outcomes hold the same objects.
    ASSERT_EQ(parallel.assets.size(), sequential.assets.size());
    for (const auto& [object, assets] : sequential.assets) {
        const auto& got = parallel.assets.at(object);
        ASSERT_EQ(got.size(), assets.size()) << object;
        for (std::size_t i = 0; i < assets.size(); ++i) {
            SCOPED_TRACE(object + " #" + std::to_string(i));
            // A property that could not be loaded must be null in both runs; such pairs are
            // skipped after this check because there is nothing more to compare.
            ASSERT_EQ(!got[i], !assets[i]);
            if (!assets[i]) continue;
            EXPECT_EQ(got[i]->path(), assets[i]->path());
            EXPECT_EQ(got[i]->name(), assets[i]->name());
            const Texture* want = TextureOf(assets[i]);
            const Texture* have = TextureOf(got[i]);
            ASSERT_TRUE(want && have);
            EXPECT_EQ(have->path(), want->path());
            EXPECT_EQ(have->name(), want->name());
            ASSERT_EQ(have->width(), want->width());
            ASSERT_EQ(have->height(), want->height());
            // This form of std::equal takes no end for the second range, so the sizes have to be
            // asserted first or it could read past the wanted pixels.
            EXPECT_TRUE(std::equal(have->pixels().begin(), have->pixels().end(), want->pixels().begin()));
            EXPECT_TRUE(have->OpaqueIn(0, 0, 1, 1) == want->OpaqueIn(0, 0, 1, 1));  // applied like a load
        }
    }
    // The layout's textures are the cache's: later loads share them.
    EXPECT_EQ(TextureOf(parallel.assets.at("x").front()), Resources::Load<Texture>("UI/a").get());
}

}  // namespace
}  // namespace engine
