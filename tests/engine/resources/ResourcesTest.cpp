/*
 * Loads text assets by path from the fixture directory and checks sharing, unloading, failed
 * lookups, folder loads and delayed delivery. Assets are held through shared pointers, and an
 * unload pass drops those with no holder left. Asynchronous loads report through callbacks that
 * run when the harness steps a frame.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { Resources::SetRoot(BRAMBLY_SOURCE_DIR "/tests/engine/resources/fixtures"); }
    ~ResourcesTest() override { Resources::SetRoot(BRAMBLY_SOURCE_DIR "/content"); }
    Harness h;
};

TEST_F(ResourcesTest, SamePathGivesTheSameAssetUntilUnloaded) {
    // The counter is static and may already be above zero, so the checks are relative to this
    // value.
    int before = Resources::loadCount();
    auto a = Resources::Load<TextAsset>("note");
    auto b = Resources::Load<TextAsset>("note");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->text, "hello\n");
    EXPECT_EQ(a->name(), "note");
    EXPECT_EQ(Resources::loadCount(), before + 1);
    a.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(b);  // still held: not unloaded
    EXPECT_EQ(Resources::Load<TextAsset>("note"), b);
    b.reset();
    Resources::UnloadUnusedAssets();
    Resources::Load<TextAsset>("note");
    // The first load and the one after the unload count; the two repeats in between were served
    // from memory, hence 2 and not 4.
    EXPECT_EQ(Resources::loadCount(), before + 2);
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNull) {
    LogCapture logs;
    EXPECT_FALSE(Resources::Load<TextAsset>("nope"));
    EXPECT_TRUE(logs.HasError("no TextAsset at \"nope\""));
    EXPECT_FALSE(Resources::Load<TextAsset>("../CMakeLists"));
    EXPECT_FALSE(Resources::Load<TextAsset>("/etc/passwd"));
    EXPECT_FALSE(Resources::TryLoad<TextAsset>("quiet"));
}

TEST_F(ResourcesTest, LoadAllOfAFolderAndAsyncOnTheNextFrame) {
    auto all = Resources::LoadAll<TextAsset>("ui");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "button");

    std::shared_ptr<TextAsset> got;
    bool called = false, missingCalled = false;
    Resources::LoadAsync<TextAsset>("note", [&](std::shared_ptr<TextAsset> a) {
        got = a;
        called = true;
    });
    Resources::LoadAsync<TextAsset>("missing", [&](std::shared_ptr<TextAsset> a) {
        // A missing asset still gets its callback, with a null pointer.
        missingCalled = !a;
    });
    EXPECT_FALSE(called);
    h.Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(got);
    EXPECT_TRUE(missingCalled);
}

}  // namespace
