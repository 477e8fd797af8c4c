/*
 * Checks when components get their lifecycle calls and how the object tree behaves when objects
 * are moved, deactivated or destroyed. Recorder components write each call into one shared log,
 * the harness advances frames, and Events drains the log for comparison with an expected list.
 * Creation and activation call back at once, Start and Update wait for a frame, and destruction
 * hides an object immediately but leaves its callbacks to the end of the frame. The log is static,
 * so it must be cleared before each scenario.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Log = std::vector<std::string>;

// Entries that are not per-frame noise, so the tables stay readable.
Log Events() {
    // Reading also empties the log, so a second call returns only what was written since the
    // first. Markers such as "--frame" pass the filter and stay in order with the calls.
    Log out;
    for (const auto& e : Recorder::log())
        if (e.find("FixedUpdate") == std::string::npos && e.find("LateUpdate") == std::string::npos) out.push_back(e);
    Recorder::log().clear();
    return out;
}

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { Recorder::log().clear(); }
    Harness h;
};

TEST_F(LifecycleTest, OrderTable) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> act;
        Log expected;
    };
    // Each act drives its own harness, and expected lists what is left in the log afterwards. In
    // the first row "a.Pause(false)" comes from the broadcast in a harness's first frame, ahead of
    // Start.
    const Case cases[] = {
        {"active object: Awake and OnEnable at once, Start and Update next frame",
         [](Harness& h) {
             GameObject::Create("a")->AddComponent<Recorder>();
             Recorder::log().push_back("--frame");
             h.Step();
         },
         {"a.Awake", "a.OnEnable", "--frame", "a.Pause(false)", "a.Start", "a.Update"}},
        {"created inactive: nothing until activated",
         [](Harness& h) {
             h.Step();  // start-up pause broadcast done
             auto* go = GameObject::Create("b");
             // Deactivated before the component is added; otherwise AddComponent would run Awake
             // and OnEnable right away.
             go->SetActive(false);
             go->AddComponent<Recorder>();
             h.Step();
             Recorder::log().push_back("--activate");
             go->SetActive(true);
             h.Step();
         },
         {"--activate", "b.Awake", "b.OnEnable", "b.Start", "b.Update"}},
        {"deactivate and reactivate: no second Awake or Start",
         [](Harness& h) {
             auto* go = GameObject::Create("c");
             go->AddComponent<Recorder>();
             h.Step();
             Recorder::log().clear();
             go->SetActive(false);
             h.Step();
             go->SetActive(true);
             h.Step();
         },
         {"c.OnDisable", "c.OnEnable", "c.Update"}},
        {"destroy a parent: absent at once, callbacks at the end of the frame, parent first",
         [](Harness& h) {
             auto* p = GameObject::Create("p");
             auto* c = GameObject::Create("c", p->transform());
             p->AddComponent<Recorder>();
             c->AddComponent<Recorder>();
             h.Step();
             Recorder::log().clear();
             // A Ref is needed here because it reads as null once its object is destroyed; the raw
             // pointer c would not change.
             Ref<GameObject> child = c;
             Destroy(p);
             Recorder::log().push_back(child ? "child alive" : "child gone");
             h.Step();
         },
         {"child gone", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        {"component added during Update: Awake/OnEnable at once, Start next frame",
         [](Harness& h) {
             auto* go = GameObject::Create("d");
             auto* r = go->AddComponent<Recorder>();
             h.Step();
             Recorder::log().clear();
             r->silent = true;
             r->onUpdate = [](Recorder& self) {
                 // The hook runs in both frames of Step(2); the size check makes it add a
                 // component in the first one only.
                 if (self.gameObject()->GetComponents<Recorder>().size() == 1) {
                     auto* added = self.gameObject()->AddComponent<Recorder>();
                     added->tagName = "added";
                 }
             };
             h.Step(2);
         },
         // The new component is named by its object until its tag is set after AddComponent returned.
         {"d.Awake", "d.OnEnable", "added.Start", "added.Update"}},
        {"destroyed during its own Update: the call finishes, no more updates",
         [](Harness& h) {
             auto* go = GameObject::Create("e");
             auto* r = go->AddComponent<Recorder>();
             h.Step();
             Recorder::log().clear();
             r->onUpdate = [](Recorder& self) {
                 Destroy(self.gameObject());
                 self.value = 42;  // still safe to touch: freed at the end of the frame
                 Recorder::log().push_back("after destroy");
             };
             h.Step(2);
         },
         {"e.Update", "after destroy", "e.OnDisable", "e.OnDestroy"}},
        {"disabled component: Awake only; OnEnable and Start once enabled",
         [](Harness& h) {
             h.Step();
             auto* go = GameObject::Create("f");
             go->SetActive(false);
             auto* r = go->AddComponent<Recorder>();
             // Both switches are off at this point. Activating the object then gives Awake alone,
             // and OnEnable waits for the component to be enabled.
             r->SetEnabled(false);
             go->SetActive(true);
             h.Step();
             Recorder::log().push_back("--enable");
             r->SetEnabled(true);
             h.Step();
         },
         {"f.Awake", "--enable", "f.OnEnable", "f.Start", "f.Update"}},
    };
    for (const auto& c : cases) {
        // A harness per row keeps objects and frame counts from carrying over, though the
        // fixture's own h exists beside it.
        Harness fresh;
        Recorder::log().clear();
        c.act(fresh);
        // Read while fresh is still alive, so nothing logged during its teardown can get into the
        // comparison.
        EXPECT_EQ(Events(), c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyedAndNeverResurrects) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> ref = go;
    Ref<Recorder> rref = r;
    // A handle converted to the base type refers to the same component, and RefCast brings back
    // the derived type.
    Ref<Component> asBase = rref;
    EXPECT_EQ(ref.Get(), go);
    EXPECT_EQ(RefCast<Recorder>(asBase).Get(), r);
    Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_FALSE(asBase);
    // Destroy alone already made the handles null; this frame carries out the real removal, so
    // that slots become free for the loop below.
    h.Step();
    // The freed slots are reused by new objects; the old handles must not see them.
    for (int i = 0; i < 8; ++i) GameObject::Create("y" + std::to_string(i))->AddComponent<Recorder>()->silent = true;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveTheTreeAtOnce) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p->transform());
    GameObject::Create("b", p->transform());
    Destroy(a);
    // No frame has been stepped since Destroy, so the child count and both lookups must already
    // leave "a" out.
    EXPECT_EQ(p->transform()->childCount(), 1);
    EXPECT_EQ(p->transform()->Find("a"), nullptr);
    EXPECT_NE(p->transform()->Find("b"), nullptr);
    EXPECT_EQ(GameObject::Find("p/a"), nullptr);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyIsCarriedOutTheSameFrame) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    Ref<GameObject> bref = b;
    h.Step();
    // bref is captured by value, and Destroy accepts the handle directly.
    a->GetComponent<Recorder>()->onDestroy = [bref](Recorder&) { Destroy(bref); };
    Destroy(a);
    // Called for its side effect: it drops the entries of the first frame, so the list below
    // starts at the next one.
    Events();
    h.Step();
    // "b" still gets its Update because it is destroyed only when a's OnDestroy runs at the end of
    // that frame. Its own callbacks follow in the same pass instead of a frame later.
    EXPECT_EQ(Events(), (Log{"b.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(bref);
}

TEST_F(LifecycleTest, PauseReachesAwakeComponents) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    auto* off = GameObject::Create("off");
    // Inactive before the component is added, so that Recorder never gets Awake and must not hear
    // the pause.
    off->SetActive(false);
    off->AddComponent<Recorder>();
    h.Step();
    Events();
    h.engine().SetPaused(true);
    h.engine().SetPaused(true);  // repeated: heard once
    h.engine().SetPaused(false);
    EXPECT_EQ(Events(), (Log{"a.Pause(true)", "a.Pause(false)"}));
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({100, 50, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    auto* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({10, 10, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(10, 10, 0));
    // The world position is kept by undoing the parent's placement: (10 - 100) / 2 = -45 and (10 -
    // 50) / 2 = -20.
    EXPECT_EQ(b->transform()->localPosition(), Vector3(-45, -20, 0));
    auto* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({10, 10, 0});
    c->transform()->SetParent(a->transform(), false);
    // With false the local values stay and the world position moves: 100 + 2 * 10 = 120 and 50 + 2
    // * 10 = 70.
    EXPECT_EQ(c->transform()->position(), Vector3(120, 70, 0));

    LogCapture logs;
    // c is already a child of a, so this would close a loop. The call is refused with an error and
    // a stays a root.
    a->transform()->SetParent(c->transform());
    EXPECT_TRUE(logs.HasError("own descendant"));
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndFindByPath) {
    auto* root = GameObject::Create("UI");
    auto* w = GameObject::Create("windows", root->transform());
    auto* a = GameObject::Create("a", w->transform());
    auto* b = GameObject::Create("b", w->transform());
    // b was created second; moving it to index 0 pushes a to index 1.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(w->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(GameObject::Find("UI/windows/a"), a);
    // A bare name also finds an object that is not a root.
    EXPECT_EQ(GameObject::Find("a"), a);
    // a itself stays active; its inactive parent is enough to hide it from GameObject::Find.
    w->SetActive(false);
    EXPECT_EQ(GameObject::Find("UI/windows/a"), nullptr);         // only active objects
    EXPECT_EQ(root->transform()->Find("windows/a"), a->transform());  // inactive included
    EXPECT_EQ(root->transform()->Find("windows/zz"), nullptr);
}

}  // namespace
