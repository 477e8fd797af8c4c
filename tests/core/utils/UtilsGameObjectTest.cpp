/*
 * Runs the static game object helpers on small object trees, turns a tree of transforms into
 * nested point lists, and checks how the screen sleep timeout is saved and given back. The scene
 * tests share a fixture that holds one harness. The sleep test has no harness and works on
 * process-wide state, so it resets the singletons at both ends and restores the timeout it found.
 */
#include "core/utils/UtilsGameObject.h"

#include <gtest/gtest.h>

#include "core/gameplay/TransformToVector.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class UtilsGameObjectTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each body starts with its own harness
    // and no objects carry over through this member.
    engine::testing::Harness harness;
};

TEST_F(UtilsGameObjectTest, NoneAndDestroyedObjectsAreIgnored) {
    GameObject* go = GameObject::Create("thing");
    EXPECT_TRUE(UtilsGameObject::IsActive(go));
    engine::Destroy(go);
    // The same pointer goes in after Destroy, so the helper has to recognise a destroyed object,
    // not only a null one.
    EXPECT_FALSE(UtilsGameObject::IsActive(go));
    EXPECT_FALSE(UtilsGameObject::IsActive(nullptr));
    // SetActive is also called with a transform below, so the cast settles the pointer type that a
    // bare nullptr leaves open. These four calls have no expectation: returning without a crash is
    // the check.
    UtilsGameObject::SetActive(static_cast<GameObject*>(nullptr), true);
    UtilsGameObject::SetEnabled(nullptr, true);
    UtilsGameObject::SetParent(nullptr, nullptr, true, true);
    UtilsGameObject::SetPosition(nullptr, {1, 2, 3}, true);
    EXPECT_EQ(UtilsGameObject::Clone(nullptr, true), nullptr);
    EXPECT_EQ(UtilsGameObject::GetScenePath(nullptr), "");
    EXPECT_EQ(UtilsGameObject::MayComponent<engine::Transform>(nullptr), nullptr);
}

TEST_F(UtilsGameObjectTest, ClonePathAndActivation) {
    GameObject* root = GameObject::Create("UI");
    GameObject* panel = GameObject::Create("panel", root->transform());
    GameObject* item = GameObject::Create("item", panel->transform());
    EXPECT_EQ(UtilsGameObject::GetScenePath(item), "UI/panel/item");

    // With true the copy lands beside its source under the same parent. With false it has no
    // parent at all.
    GameObject* sibling = UtilsGameObject::Clone(item, true);
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(sibling->parentObject(), panel);
    GameObject* top = UtilsGameObject::Clone(item, false);
    EXPECT_EQ(top->parentObject(), nullptr);

    // Given a transform, the call switches the object that owns it.
    UtilsGameObject::SetActive(item->transform(), false);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(UtilsGameObject::MayComponent<engine::Transform>(item), item->transform());
}

TEST_F(UtilsGameObjectTest, SetParentKeepsLocalPlacementAndCanReset) {
    GameObject* parent = GameObject::Create("parent");
    // Position, scale and layer all differ from the defaults, so anything the child takes over
    // shows up. Keeping the world position instead of the local one would turn the child's x of 3
    // into (3 - 100) / 2 = -48.5.
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->SetLayer(5);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetLocalPosition({3, 4, 0});
    child->transform()->SetLocalScale({0.5f, 0.5f, 1});

    // The first flag passes on the parent's layer, the second resets the local placement. Here
    // only the layer changes, to 5. The second call swaps the flags: the layer stays 0 and (7, 7,
    // 7) becomes the origin.
    UtilsGameObject::SetParent(child, parent, true, false);
    EXPECT_EQ(child->parentObject(), parent);
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{3, 4, 0}));
    EXPECT_EQ(child->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(child->layer(), 5);

    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({7, 7, 7});
    UtilsGameObject::SetParent(other, parent, false, true);
    EXPECT_EQ(other->layer(), 0);
    EXPECT_EQ(other->transform()->localPosition(), (Vector3{}));
    EXPECT_EQ(other->transform()->localScale(), Vector3::one());
}

TEST_F(UtilsGameObjectTest, StrokePointsInChildOrder) {
    GameObject* layout = GameObject::Create("strokes");
    layout->transform()->SetLocalPosition({10, 20, 0});
    // The lengths differ so that swapped or merged strokes fail the size checks.
    const int pointCounts[] = {3, 4};
    for (int s = 0; s < 2; ++s) {
        GameObject* stroke = GameObject::Create("stroke", layout->transform());
        for (int p = 0; p < pointCounts[s]; ++p) {
            GameObject* point = GameObject::Create("p", stroke->transform());
            // Each point carries its stroke index in x and its own index in y, so a wrong order
            // shows in the values.
            point->transform()->SetLocalPosition({static_cast<float>(s), static_cast<float>(p), 0});
        }
    }
    // True reads local positions, false world positions. The last point of the second stroke is
    // (1, 3, 0) locally and, with the layout at (10, 20, 0), (11, 23, 0) in the world.
    auto local = TransformToVector::GetListListByTransforms(layout->transform(), true);
    auto world = TransformToVector::GetListListByTransforms(layout->transform(), false);
    ASSERT_EQ(local.size(), 2u);
    ASSERT_EQ(world.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        ASSERT_EQ(local[s].size(), static_cast<size_t>(pointCounts[s]));
        ASSERT_EQ(world[s].size(), static_cast<size_t>(pointCounts[s]));
        for (int p = 0; p < pointCounts[s]; ++p) {
            EXPECT_EQ(local[s][p], (Vector3{static_cast<float>(s), static_cast<float>(p), 0}));
            EXPECT_EQ(world[s][p], (Vector3{10.f + s, 20.f + p, 0}));
        }
    }
    EXPECT_TRUE(TransformToVector::GetListListByTransforms(nullptr, true).empty());
    // A null entry keeps its place as a zero vector, so results stay lined up with the input.
    std::vector<engine::Transform*> tfs{layout->transform(), nullptr};
    auto points = TransformToVector::GetByTransforms(tfs, false);
    EXPECT_EQ(points[0], (Vector3{10, 20, 0}));
    EXPECT_EQ(points[1], (Vector3{}));
}

}  // namespace

#include "core/entry/SingletonRegistry.h"
#include "core/utils/UtilsApplication.h"
#include "engine/render/Screen.h"

namespace {

TEST(UtilsApplicationTest, SleepTimeoutIsSavedOnceAndGivenBack) {
    SingletonRegistry::ResetForTests();
    const int before = engine::Screen::sleepTimeout();
    engine::Screen::SetSleepTimeout(30);
    UtilsApplication::ResetScreenSleep();  // nothing saved yet: untouched
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    UtilsApplication::ScreenNeverSleep();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    UtilsApplication::ScreenNeverSleep();  // the first saved value stays
    // Had the second ScreenNeverSleep saved again, it would have stored kNeverSleep, and this call
    // would give that back instead of 30.
    UtilsApplication::ResetScreenSleep();
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    UtilsApplication::ResetScreenSleep();
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    SingletonRegistry::ResetForTests();
    engine::Screen::SetSleepTimeout(before);
}

}  // namespace
