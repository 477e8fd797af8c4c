/*
 * Loads layouts, sprites, sounds and text through AssetsManager and the AssetsManagerEx helpers
 * and checks what comes back for present, missing and malformed resources. Resources come from the
 * fixture folder that AssetsFixture sets as root. The bundle test also writes CBOR files into the
 * harness's data folder, which the manager turns to when the packaged resources have nothing.
 * Synchronous loads are checked on return, while LoadAsync needs a harness step before its
 * callbacks run.
 */
#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "AssetsTestSupport.h"
#include "core/assets/AssetsManager.h"
#include "core/assets/AssetsManagerEx.h"
#include "core/assets/SpriteGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::GameObject;

class AssetsManagerTest : public AssetsFixture {
protected:
    AssetsManager& mgr() { return AssetsManager::inst(); }

    // Writes a bundle file at <data>/resources/<path>.
    static std::filesystem::path WriteBundle(const std::string& path, const nlohmann::json& entries) {
        auto file = engine::DataFolder::Get() / "resources" / path;
        // An ofstream does not create folders, so a path such as "downloads/extra" needs its
        // parent made first.
        std::filesystem::create_directories(file.parent_path());
        auto bytes = nlohmann::json::to_cbor(entries);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the caller loads from it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // Wraps the file as a JSON binary value, so to_cbor stores it as one byte string instead of an
    // array of numbers. This is how a picture gets into a bundle entry.
    static nlohmann::json::binary_t FileBytes(const std::string& fixture) {
        std::ifstream in(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/assets/fixtures" / fixture,
                         std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return nlohmann::json::binary_t(bytes);
    }
};

TEST_F(AssetsManagerTest, LayoutsAsTemplatesOrNewInstances) {
    GameObject* parent = GameObject::Create("parent");

    // Without the instance flag, the manager hands out one shared template that stays outside the
    // scene. The next two loads must return this same pointer, even when a parent is passed.
    GameObject* tmpl = mgr().Load<GameObject>("layouts/box");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->inScene());
    EXPECT_EQ(mgr().Load<GameObject>("layouts/box", false), tmpl);
    EXPECT_EQ(mgr().Load<GameObject>("layouts/box", false, parent->transform()), tmpl);

    // With the flag set, the result is a copy in the scene, with its children: "lid" must be found
    // under it. Without a parent it sits at the top level.
    GameObject* top = mgr().Load<GameObject>("layouts/box", true);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->inScene());
    EXPECT_EQ(top->transform()->parent(), nullptr);
    EXPECT_NE(top->transform()->Find("lid"), nullptr);

    GameObject* child = mgr().Load<GameObject>("layouts/box", true, parent->transform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // An explicit null parent means the same as leaving the argument out.
    GameObject* plain = mgr().Load<GameObject>("layouts/box", true, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->parent(), nullptr);

    // The component of a layout's root.
    EXPECT_EQ(mgr().Load<engine::Transform>("layouts/box"), tmpl->transform());
}

TEST_F(AssetsManagerTest, MissingPathsGiveNone) {
    engine::testing::LogCapture log;
    EXPECT_EQ(mgr().Load<GameObject>("layouts/none", true), nullptr);
    EXPECT_EQ(mgr().Load<engine::Sprite>("nothing/here", true), nullptr);
    EXPECT_EQ(mgr().Load<engine::AudioClip>("sound/none"), nullptr);
    EXPECT_EQ(mgr().Load<GameObject>(""), nullptr);
    EXPECT_EQ(mgr().Load<engine::TextAsset>(""), nullptr);
    // The three-argument form does not even ask.
    int loads = engine::Resources::loadCount();
    EXPECT_EQ(mgr().Load<engine::TextAsset>("", true, nullptr), nullptr);
    EXPECT_EQ(engine::Resources::loadCount(), loads);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    // A missing text gives the caller's fallback. One that exists comes back verbatim, including
    // its final newline, as the next check shows.
    EXPECT_EQ(mgr().LoadText("languageSet", "0"), "0");
    EXPECT_EQ(mgr().LoadText("groups/other", ""),
              "{ \"groups\": [ { \"key\": \"k\", \"spNames\": [\"m\", \"n\"] } ] }\n");
}

TEST_F(AssetsManagerTest, BundleFallbackUsesTheLastSegmentAndOpensEachFileOnce) {
    // One entry can hold several kinds of content under the same name, and the requested type
    // picks between them: LoadText reads "text", a Sprite load "image" and a GameObject load
    // "layout".
    nlohmann::json entries = {
        {"extra",
         {{"text", "from the bundle"},
          {"image", FileBytes("sheets/green.png")},
          {"layout", {{"name", "bundled"}, {"children", {{{"name", "inner"}}}}}}}},
        {"other", {{"text", "another name"}}},
    };
    // The whole path names the file, but the entry inside is looked up by the last segment:
    // "downloads/extra" opens that file and takes the entry "extra", not "other".
    auto file = WriteBundle("downloads/extra", entries);

    EXPECT_EQ(mgr().LoadText("downloads/extra", "none"), "from the bundle");
    // The file is read once and kept: removing it changes nothing for later loads.
    std::filesystem::remove(file);
    auto sprite = mgr().Load<engine::Sprite>("downloads/extra");
    ASSERT_NE(sprite, nullptr);
    // The green pixel shows that the picture was decoded from the bytes stored in the bundle,
    // after the file itself was removed.
    EXPECT_EQ(sprite->texture()->GetPixel32(0, 0), (engine::Color32{0, 255, 0, 255}));
    GameObject* copy = mgr().Load<GameObject>("downloads/extra", true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "bundled");
    EXPECT_TRUE(copy->inScene());
    EXPECT_EQ(mgr().Load<engine::AudioClip>("downloads/extra"), nullptr);  // no sound of that name

    // The packaged resource wins over a bundle of the same path.
    WriteBundle("groups/other", {{"other", {{"text", "shadowed"}}}});
    EXPECT_NE(mgr().LoadText("groups/other", ""), "shadowed");

    // A file that is not a bundle is logged and ignored.
    engine::testing::LogCapture log;
    // The "resources" folder already exists, because WriteBundle created it above, so the stream
    // can open this file directly.
    auto junk = engine::DataFolder::Get() / "resources" / "junk";
    std::ofstream(junk) << "not cbor at all";
    EXPECT_EQ(mgr().LoadText("junk", "fallback"), "fallback");
    EXPECT_TRUE(log.HasError("is not a bundle"));
    EXPECT_EQ(mgr().LoadText("../escape", "fallback"), "fallback");
}

TEST_F(AssetsManagerTest, LoadSerializableObjAnswersNoneForBadText) {
    engine::testing::LogCapture log;
    struct Case {
        // A null means the case makes no claim about the log. The capture is shared by all cases,
        // so messages pile up, but the two expected texts differ and one cannot stand in for the
        // other.
        const char* path;
        bool found;
        const char* logged;
    };
    // A missing or empty text is simply no record. Text that does not parse and JSON of the wrong
    // shape also give none, but each logs its own message.
    const Case cases[] = {
        {"groups/abc", true, nullptr},
        {"records/missing", false, nullptr},
        {"records/empty", false, nullptr},
        {"groups/broken", false, "is not valid JSON"},
        {"records/wrongtype", false, "does not fit its record"},
    };
    for (const auto& c : cases) {
        auto data = AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(mgr(), c.path);
        EXPECT_EQ(data.has_value(), c.found) << c.path;
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged)) << c.path;
        }
    }
    auto data = AssetsManagerEx::LoadSerializableObj<SpriteGroupsData>(mgr(), "groups/abc");
    // Stops the test here when there is no record, since the lines below dereference it. The size
    // check likewise guards the index.
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->groups.size(), 4u);
    EXPECT_EQ(data->groups[0].spNames, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(AssetsManagerTest, LoadAsyncAnswersOnALaterFrameAlsoWhenMissing) {
    engine::testing::LogCapture log;
    // The flag tells "answered with nothing" apart from "not answered yet"; a null pointer alone
    // would look the same in both cases.
    struct Answer {
        bool called = false;
        GameObject* go = nullptr;
        std::shared_ptr<engine::Sprite> sprite;
        int data = 0;
    };
    // The callbacks hold references to these locals, so they must run before the test returns. The
    // harness step below sees to that.
    Answer clone, missingClone, missingPlain, sprite, missingSprite;
    auto onObject = [](Answer& a) {
        return [&a](GameObject* go, const std::any& data) {
            a.called = true;
            a.go = go;
            // Data left out of the LoadAsync call arrives as an empty any and is recorded as -1,
            // which differs from the numbers passed below.
            a.data = data.has_value() ? std::any_cast<int>(data) : -1;
        };
    };
    auto onSprite = [](Answer& a) {
        return [&a](std::shared_ptr<engine::Sprite> s, const std::any& data) {
            a.called = true;
            a.sprite = std::move(s);
            a.data = data.has_value() ? std::any_cast<int>(data) : -1;
        };
    };
    AssetsManagerEx::LoadAsync<GameObject>(mgr(), "layouts/box", onObject(clone), 7, true);
    AssetsManagerEx::LoadAsync<GameObject>(mgr(), "layouts/none", onObject(missingClone), 8, true);
    AssetsManagerEx::LoadAsync<GameObject>(mgr(), "layouts/none", onObject(missingPlain), 9, false);
    AssetsManagerEx::LoadAsync<engine::Sprite>(mgr(), "sheets/pair/blue", onSprite(sprite), 10);
    AssetsManagerEx::LoadAsync<engine::Sprite>(mgr(), "sheets/pair/ghost", onSprite(missingSprite));
    // No callback may run inside LoadAsync itself, not even for a path that does not exist.
    EXPECT_FALSE(clone.called || missingClone.called || missingPlain.called || sprite.called || missingSprite.called);

    // One step is enough for all five requests. Those with a missing path still get their
    // callback, with null and their own data.
    harness->Step();
    ASSERT_TRUE(clone.called);
    ASSERT_NE(clone.go, nullptr);
    EXPECT_TRUE(clone.go->inScene());
    EXPECT_EQ(clone.data, 7);
    EXPECT_TRUE(missingClone.called);
    EXPECT_EQ(missingClone.go, nullptr);
    EXPECT_EQ(missingClone.data, 8);
    EXPECT_TRUE(missingPlain.called);
    EXPECT_EQ(missingPlain.go, nullptr);
    ASSERT_NE(sprite.sprite, nullptr);
    EXPECT_EQ(sprite.sprite->name(), "blue");
    EXPECT_EQ(sprite.data, 10);
    EXPECT_TRUE(missingSprite.called);
    EXPECT_EQ(missingSprite.sprite, nullptr);
    EXPECT_EQ(missingSprite.data, -1);
    EXPECT_TRUE(log.HasError("nothing to load at \"layouts/none\""));
}

}  // namespace
