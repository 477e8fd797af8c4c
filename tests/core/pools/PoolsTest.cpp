/*
 * Checks the object pools: what a key hands out, in which order, and what returning and cleaning
 * do to it. GameObjectPoolManager clones scene objects, ObjectPoolManager makes plain shared
 * objects, and SimplePool works on a template or a factory given to its constructor. In the two
 * managers an object moves between a used and an idle list under its key, and idle objects are
 * handed out oldest first. Both managers are singletons, so PoolsTest resets the registry around
 * each test. ObjectCollecter, a keyed bag of mixed values, is tested here as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/GameObjectPoolManager.h"
#include "core/pools/ObjectCollecter.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/pools/SimplePool.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

// A picture record of the picture games, pooled by its plain name.
struct PicData {
    std::string path;
    int group = 0;
    int index = 0;
};

namespace {

using engine::GameObject;

class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
};
// Instantiate copies registered components only.
const bool kMarkerRegistered = engine::RegisterComponent<Marker>();

class PoolsTest : public ::testing::Test {
protected:
    PoolsTest() {
        // The registry outlives a single test, so pools filled by an earlier one are dropped
        // before the objects are made. The harness already exists here, because members are
        // constructed before this body runs.
        SingletonRegistry::ResetForTests();
        source = GameObject::Create("balloon");
        source->transform()->SetLocalPosition({5, 6, 0});
        source->AddComponent<Marker>();
        panel = GameObject::Create("panel");
        panel->transform()->SetLocalPosition({100, 0, 0});
    }
    // Runs before the members are destroyed, so the singletons go while the harness still stands.
    ~PoolsTest() override { SingletonRegistry::ResetForTests(); }

    GameObjectPoolManager& pools() { return *GameObjectPoolManager::inst(); }
    // The default key serves the tests that need just one pool; the parent is the panel in each
    // call.
    GameObject* Get(const char* key = "AirBall1") {
        return pools().GetGameObjectFromPool(source, key, panel->transform());
    }

    engine::testing::Harness harness;
    GameObject* source = nullptr;
    GameObject* panel = nullptr;
};

// Marker lives in the unnamed namespace and PicData outside it, yet both keys are the bare class
// name. Callers who pass the key as text, such as "PicData", rely on that.
TEST_F(PoolsTest, PoolTypeNames) {
    EXPECT_EQ(PoolTypeName<PicData>(), "PicData");
    EXPECT_EQ(PoolTypeName<Marker>(), "Marker");
    EXPECT_EQ(GameObjectPoolManager::inst()->gameObject()->name(), "GameObjectPoolManager");
}

// Without a key the caller still gets a working clone, but the pool keeps no record of it. Such an
// object cannot be returned or cleaned through the pool, so it stays the caller's to destroy.
TEST_F(PoolsTest, EmptyKeyGivesAnUnrecordedCloneUnderTheParent) {
    engine::testing::LogCapture log;
    GameObject* clone = pools().GetGameObjectFromPool(source, "", panel->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(log.HasError("key == null"));
    EXPECT_EQ(clone->parentObject(), panel);
    EXPECT_EQ(pools().usedCount(""), 0u);
    pools().ReturnGameObjectPool(clone, "");
    EXPECT_EQ(pools().idleCount(""), 0u);
    EXPECT_TRUE(clone->activeSelf());  // refused, so untouched

    GameObject* plain = pools().GetGameObjectFromPool(source, "", nullptr);
    EXPECT_EQ(plain->parentObject(), nullptr);
    EXPECT_EQ(pools().GetGameObjectFromPool(nullptr, "", panel->transform()), nullptr);
}

TEST_F(PoolsTest, NewClonesTakeTheParentAndKeepTheTemplatePlacement) {
    source->SetActive(false);
    GameObject* a = Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parentObject(), panel);
    EXPECT_TRUE(a->activeSelf());
    // The local position is kept, not the world position. Under the panel at x = 100 the clone
    // stands at world x = 105; keeping the world position would have given a local x of -95.
    EXPECT_EQ(a->transform()->localPosition(), (engine::Vector3{5, 6, 0}));
    EXPECT_EQ(pools().usedCount("AirBall1"), 1u);

    // A reused object stays where it was moved; the parent applies only to new clones.
    GameObject* other = GameObject::Create("other");
    a->transform()->SetParent(other->transform());
    pools().ReturnGameObjectPool(a, "AirBall1");
    EXPECT_FALSE(a->activeSelf());
    // Get passes the panel as parent again, and the reused object still stays under the other one.
    EXPECT_EQ(Get(), a);
    EXPECT_EQ(a->parentObject(), other);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolsTest, ReturningTwiceQueuesOnce) {
    GameObject* a = Get();
    pools().ReturnGameObjectPool(a, "AirBall1");
    // Switched on by hand to show that the second return still hides the object, although it does
    // not queue it again.
    a->SetActive(true);
    pools().ReturnGameObjectPool(a, "AirBall1");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pools().idleCount("AirBall1"), 1u);
    EXPECT_EQ(Get(), a);
    EXPECT_NE(Get(), a);  // the queue held it once

    // Objects never handed out, or handed out under another key, are accepted too.
    GameObject* stranger = GameObject::Create("stranger");
    pools().ReturnGameObjectPool(stranger, "BOMB");
    // A null template is enough as long as the key has an idle object, since nothing has to be
    // cloned.
    EXPECT_EQ(pools().GetGameObjectFromPool(nullptr, "BOMB", nullptr), stranger);
}

// b is returned first and so leads the queue. ReturnAllObjes then appends the ones still in use in
// the order they were handed out, a before c.
TEST_F(PoolsTest, ReturnAllThenHandOutOldestFirst) {
    GameObject* a = Get();
    GameObject* b = Get();
    GameObject* c = Get();
    pools().ReturnGameObjectPool(b, "AirBall1");
    pools().ReturnAllObjes("AirBall1");
    EXPECT_EQ(pools().usedCount("AirBall1"), 0u);
    EXPECT_EQ(pools().idleCount("AirBall1"), 3u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(Get(), b);
    EXPECT_EQ(Get(), a);
    EXPECT_EQ(Get(), c);
}

TEST_F(PoolsTest, DestroyedIdleObjectsAreSkipped) {
    GameObject* container = GameObject::Create("container");
    // Returning an object does not move it in the scene, so a stays a child of the container and
    // dies with it while it is idle. The pool has to drop such entries when it hands out: here it
    // passes over a and gives b.
    GameObject* a = pools().GetGameObjectFromPool(source, "BOMB", container->transform());
    GameObject* b = pools().GetGameObjectFromPool(source, "BOMB", panel->transform());
    pools().ReturnAllObjes("BOMB");
    engine::Destroy(container);  // takes a with it
    EXPECT_EQ(pools().GetGameObjectFromPool(source, "BOMB", panel->transform()), b);
    GameObject* fresh = pools().GetGameObjectFromPool(source, "BOMB", panel->transform());
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->parentObject(), panel);

    engine::testing::LogCapture log;
    // b and the fresh clone are both in use by now, so the queue is empty and there is no template
    // to clone.
    EXPECT_EQ(pools().GetGameObjectFromPool(nullptr, "BOMB", panel->transform()), nullptr);
    EXPECT_TRUE(log.HasError("sources is null"));
}

// One object in use and one idle are made for each flag value, and both must be destroyed either
// way. Code that still holds an object of the key must not use it after the call.
TEST_F(PoolsTest, CleanDestroysEverythingOfTheKeyWhateverTheFlag) {
    for (bool flag : {false, true}) {
        GameObject* used = Get("Tab1");
        GameObject* idle = Get("Tab1");
        pools().ReturnGameObjectPool(idle, "Tab1");
        pools().CleanAllObjs("Tab1", flag);
        EXPECT_TRUE(used->destroyed());
        EXPECT_TRUE(idle->destroyed());
        EXPECT_EQ(pools().idleCount("Tab1"), 0u);
        GameObject* next = Get("Tab1");
        EXPECT_NE(next, idle);
        // Clears the clone made just above, so the second round starts from an empty pool.
        pools().CleanAllObjs("Tab1", flag);
    }
    engine::testing::LogCapture log;
    pools().CleanAllObjs("", true);
    pools().ReturnAllObjes("");
    EXPECT_EQ(log.errors().size(), 2u);
}

// These overloads take a component and return the one on the clone; the key comes from the type
// argument, so Marker objects share the pool "Marker". With neither a template nor an idle object
// the answer is null.
TEST_F(PoolsTest, ComponentFormsKeyByClassName) {
    Marker* template_ = source->GetComponent<Marker>();
    Marker* a = pools().GetFromPool(template_);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, template_);
    EXPECT_EQ(a->gameObject()->parentObject(), nullptr);
    EXPECT_EQ(pools().usedCount("Marker"), 1u);
    pools().ReturnPool(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pools().GetFromPool(template_), a);
    pools().ReturnAllObjes<Marker>();
    pools().CleanAllObjs<Marker>(false);
    EXPECT_TRUE(a->destroyed());
    EXPECT_EQ(pools().GetFromPool<Marker>(nullptr), nullptr);
}

TEST_F(PoolsTest, PlainObjectsComeBackUnchanged) {
    ObjectPoolManager& pool = ObjectPoolManager::inst();
    std::shared_ptr<PicData> first = pool.GetFromPool<PicData>();
    first->path = "pic/cat";
    first->index = 3;
    std::shared_ptr<PicData> second = pool.GetFromPool<PicData>();
    EXPECT_NE(first, second);
    pool.ReturnPool(first);
    // The second return is ignored. Otherwise one record would be queued twice and two callers
    // could share it.
    pool.ReturnPool(first);
    EXPECT_EQ(pool.idleCount("PicData"), 1u);
    std::shared_ptr<PicData> again = pool.GetFromPool<PicData>();
    EXPECT_EQ(again, first);
    // The pool resets nothing: a reused record still carries the values of its last user, so
    // callers must set each field they read.
    EXPECT_EQ(again->path, "pic/cat");
    EXPECT_EQ(again->index, 3);

    // The picture games take everything back by name before each level.
    pool.ReturnAllObjes("PicData");
    EXPECT_EQ(pool.usedCount("PicData"), 0u);
    EXPECT_EQ(pool.idleCount("PicData"), 2u);
    // In hand-out order: first was handed out again after second.
    EXPECT_EQ(pool.GetFromPool<PicData>(), second);
    EXPECT_EQ(pool.GetFromPool<PicData>(), first);
    pool.CleanAllObjs<PicData>();
    // The test still holds first, so its address cannot be taken by a new record and the
    // comparison is reliable.
    EXPECT_NE(pool.GetFromPool<PicData>(), first);
}

// A later value replaces the earlier one under the same key, and an empty key stores nothing. A
// missing key gives the default value of the type asked for, and so does a value of another type,
// which is also logged.
TEST(ObjectCollecterTest, KeyedEntries) {
    ObjectCollecter bag;
    bag.AddObj("", 5);
    EXPECT_EQ(bag.count(), 0u);
    bag.AddObj("count", 5);
    bag.AddObj("count", 7);
    bag.AddObj("name", std::string("cat"));
    EXPECT_EQ(bag.GetObj<int>("count"), 7);
    EXPECT_EQ(bag.GetObj<std::string>("name"), "cat");
    EXPECT_EQ(bag.GetObj<int>("missing"), 0);
    EXPECT_EQ(bag.GetObj<int>(""), 0);
    {
        engine::testing::LogCapture log;
        EXPECT_EQ(bag.GetObj<std::string>("count"), "");
        EXPECT_TRUE(log.HasError("ObjectCollecter"));
    }
    bag.Clean();
    EXPECT_EQ(bag.GetObj<int>("count"), 0);
}

class SimplePoolTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
};

TEST_F(SimplePoolTest, TemplateFormClonesUnderTheParent) {
    GameObject* par = GameObject::Create("petals");
    GameObject* src = GameObject::Create("petal", par->transform());
    GameObject* sibling = GameObject::Create("sibling", par->transform());
    // Declared before the pool, so it outlives the callbacks that hold a reference to it.
    std::vector<std::string> calls;
    SimplePool pool(
        src, par->transform(), [&](const SimplePool::Item&) { calls.push_back("get"); },
        [&](const SimplePool::Item&) { calls.push_back("return"); }, true, true);
    // The constructor hides the template, so only clones are seen; a clone is switched on when it
    // is handed out.
    EXPECT_FALSE(src->activeSelf());
    auto a = pool.GetFromPool();
    ASSERT_TRUE(a->gameObject);
    EXPECT_TRUE(a->gameObject->activeSelf());
    EXPECT_EQ(a->gameObject->parentObject(), par);
    auto b = pool.GetFromPool();
    // needSort: a handed-out item is drawn on top of its siblings.
    pool.ReturnPool(a);
    EXPECT_FALSE(a->gameObject->activeSelf());
    EXPECT_EQ(pool.GetFromPool(), a);
    // The parent now holds the template, the sibling, a and b. The older clone a has to move
    // behind b to reach the last index, 3 of 4.
    EXPECT_EQ(a->gameObject->transform()->GetSiblingIndex(), par->transform()->childCount() - 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"get", "get", "return", "get"}));
    (void)sibling;
    (void)b;
}

TEST_F(SimplePoolTest, WithoutObjectFlagClonesStayInactive) {
    GameObject* src = GameObject::Create("smoke");
    SimplePool pool(src, nullptr, nullptr, nullptr, false, false);
    auto item = pool.GetFromPool();
    ASSERT_TRUE(item->gameObject);
    EXPECT_FALSE(item->gameObject->activeSelf());
}

// The return callback runs once for the two returns, so its side effects are not repeated. The
// free item covers the first request and the factory is needed only for the second, which makes
// two calls in all.
TEST_F(SimplePoolTest, ReturningAFreeItemAgainIsIgnored) {
    int made = 0;
    int returns = 0;
    SimplePool pool(
        [&] {
            ++made;
            return std::make_shared<SimplePoolObj>();
        },
        nullptr, [&](const SimplePool::Item&) { ++returns; }, false, false);
    auto a = pool.GetFromPool();
    pool.ReturnPool(a);
    pool.ReturnPool(a);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool.freeCount(), 1u);
    auto first = pool.GetFromPool();
    auto second = pool.GetFromPool();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_EQ(made, 2);
    // A null item is accepted and ignored.
    pool.ReturnPool(nullptr);
}

TEST_F(SimplePoolTest, ReturnPoolsInHandOutOrderAndClear) {
    // An item is never null even with no factory; it just has nothing inside.
    SimplePool pool(nullptr, nullptr, nullptr, false, false);  // no factory: empty items
    auto a = pool.GetFromPool();
    auto b = pool.GetFromPool();
    auto c = pool.GetFromPool();
    ASSERT_TRUE(a && b && c);
    pool.ReturnPools();
    EXPECT_EQ(pool.usedCount(), 0u);
    EXPECT_EQ(pool.GetFromPool(), a);
    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_EQ(pool.GetFromPool(), c);
    // All three items are in use again at this point, so the sum shows that Clear empties the used
    // list as well as the free one.
    pool.Clear();
    EXPECT_EQ(pool.freeCount() + pool.usedCount(), 0u);
}

}  // namespace
