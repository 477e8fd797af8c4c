/*
 * Builds object trees from JSON layout text and fixture files, then checks the tree, its copies
 * and the errors logged. LayoutLoader turns text into an owned template outside the scene;
 * Instantiate makes live copies of it, whose lifecycle calls show up in the shared Recorder log.
 * Resources looks up layouts by path under a root that the fixture redirects, which is how nested
 * and cached layouts are reached. The last test goes the other way and writes a component back to
 * JSON.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The root's target names an object that comes later in the text, so it can be resolved only after
// the children exist. "hidden" is inactive but has its own Recorder, so an Awake on it would show
// in the log.
const char* kWindow = R"({
  "name": "window",
  "components": [ { "type": "Recorder", "tagName": "root", "value": 3, "target": "topMenu/top/btnBack" } ],
  "children": [
    { "name": "topMenu", "children": [ { "name": "top", "children": [
        { "name": "btnBack", "components": [ { "type": "Recorder", "tagName": "back" } ] } ] } ] },
    { "name": "hidden", "active": false, "components": [ { "type": "Recorder", "tagName": "hidden" } ] },
    { "name": "moved", "components": [ { "type": "Transform", "position": [10, 20], "scale": [2, 2, 1],
                                         "rotation": 90 } ] }
  ]
})";

class LayoutTest : public ::testing::Test {
protected:
    // The member h is built before this body runs, so the log is cleared after the harness has
    // been set up.
    LayoutTest() {
        Recorder::log().clear();
        Resources::SetRoot(BRAMBLY_SOURCE_DIR "/tests/engine/resources/fixtures");
    }
    // The root is static state that outlives the test, so it goes back to the content directory
    // for whatever runs next.
    ~LayoutTest() override { Resources::SetRoot(BRAMBLY_SOURCE_DIR "/content"); }
    Harness h;
};

TEST_F(LayoutTest, TemplateIsReadableAndInstancesAreLiveCopies) {
    auto templ = LayoutLoader::FromText(kWindow, "test/window");
    ASSERT_TRUE(templ);
    EXPECT_TRUE(Recorder::log().empty());  // a template gets no lifecycle
    EXPECT_FALSE(templ->inScene());
    auto* rootRec = templ->GetComponent<Recorder>();
    ASSERT_TRUE(rootRec);
    EXPECT_EQ(rootRec->value, 3);
    EXPECT_EQ(rootRec->target.Get(), templ->transform()->Find("topMenu/top/btnBack")->gameObject());
    auto* moved = templ->transform()->Find("moved");
    // The layout gives two numbers for the position; z is then 0.
    EXPECT_EQ(moved->localPosition(), Vector3(10, 20, 0));
    EXPECT_NEAR(moved->localEulerAngles().z, 90, 1e-3);

    GameObject* a = Instantiate(templ.get());
    GameObject* b = Instantiate(templ.get());
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->inScene());
    // References inside the tree point at each copy's own objects.
    EXPECT_EQ(a->GetComponent<Recorder>()->target.Get(), a->transform()->Find("topMenu/top/btnBack")->gameObject());
    EXPECT_EQ(b->GetComponent<Recorder>()->target.Get(), b->transform()->Find("topMenu/top/btnBack")->gameObject());
    EXPECT_EQ(a->transform()->Find("moved")->localScale(), Vector3(2, 2, 1));
    // Awake for the active parts only, parents first.
    std::vector<std::string> awakes;
    for (const auto& e : Recorder::log())
        if (e.ends_with(".Awake")) awakes.push_back(e);
    // Two copies with two active Recorders each make four entries. "hidden" adds none, being
    // inactive in both.
    EXPECT_EQ(awakes, (std::vector<std::string>{"root.Awake", "back.Awake", "root.Awake", "back.Awake"}));
    EXPECT_FALSE(a->transform()->Find("hidden")->gameObject()->activeSelf());

    // A component copied on its own comes back as the copy's matching component.
    auto* back = templ->transform()->Find("topMenu/top/btnBack")->gameObject()->GetComponent<Recorder>();
    Recorder* backCopy = Instantiate(back);
    ASSERT_TRUE(backCopy);
    EXPECT_EQ(backCopy->tagName, "back");
    EXPECT_NE(backCopy, back);
}

TEST_F(LayoutTest, ReferencesOutsideTheCopyStayAsTheyWere) {
    auto* outside = GameObject::Create("outside");
    auto* src = GameObject::Create("src");
    // outside is not under src, so the copy has no counterpart to switch to and keeps the same
    // pointer.
    src->AddComponent<Recorder>()->target = outside;
    auto* copy = Instantiate(src);
    EXPECT_EQ(copy->GetComponent<Recorder>()->target.Get(), outside);
}

TEST_F(LayoutTest, NestedLayoutsWithOverrides) {
    GameObject* panel = Resources::LoadLayout("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(Resources::LoadLayout("ui/panel"), panel);  // one template per path
    auto* ok = panel->transform()->Find("content/btnOk");
    auto* no = panel->transform()->Find("content/btnNo");
    ASSERT_TRUE(ok && no);
    EXPECT_EQ(ok->GetComponent<Recorder>()->value, 9);      // overridden
    EXPECT_EQ(ok->GetComponent<Recorder>()->tagName, "button");  // kept from the nested layout
    EXPECT_EQ(no->GetComponent<Recorder>()->value, 7);
    EXPECT_FALSE(no->gameObject()->activeSelf());
    // The override has to land in the Recorder that the nested layout already made, not add a
    // second one.
    EXPECT_EQ(ok->gameObject()->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(panel->GetComponent<Recorder>()->target.Get(), ok->Find("label")->gameObject());
}

TEST_F(LayoutTest, ErrorsAreLoggedAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* json;
        bool loads;
        const char* error;
    };
    // The first two rows have no usable root and give null. In the others a bad component,
    // property, reference or nested layout costs just that part, and the tree still loads.
    const Case cases[] = {
        {"malformed JSON", R"({"name": "x", )", false, "malformed JSON"},
        {"root not an object", R"([1, 2])", false, "root must be an object"},
        {"unknown class", R"({"components": [{"type": "NoSuchThing"}], "children": [{"name": "kid"}]})", true,
         "unknown component class"},
        {"unknown property", R"({"components": [{"type": "Recorder", "colour": 3}]})", true, "unknown property"},
        {"wrong type keeps the default", R"({"components": [{"type": "Recorder", "value": "seven"}]})", true,
         "expected a number"},
        {"bad reference path", R"({"components": [{"type": "Recorder", "target": "no/such"}]})", true,
         "no object at \"no/such\""},
        {"self-including layout", R"({"children": [{"layout": "ui/self"}]})", true, "includes itself"},
        {"missing nested layout", R"({"children": [{"layout": "ui/none", "name": "n"}]})", true,
         "no layout at \"ui/none\""},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that an error from an earlier row does not satisfy a
        // later check.
        LogCapture logs;
        auto go = LayoutLoader::FromText(c.json, "test/bad");
        EXPECT_EQ(static_cast<bool>(go), c.loads) << c.name;
        EXPECT_TRUE(logs.HasError(c.error)) << c.name << ": " << (logs.errors().empty() ? "" : logs.errors()[0]);
        if (go) {
            if (auto* r = go->GetComponent<Recorder>()) {
                // No row supplies a valid value, so the default 0 from Recorder must remain, also
                // after the rejected "seven".
                EXPECT_EQ(r->value, 0) << c.name;
            }
        }
    }
    LogCapture logs;
    EXPECT_EQ(Resources::LoadLayout("ui/missing"), nullptr);
    EXPECT_TRUE(logs.HasError("no layout"));
    EXPECT_EQ(Resources::LoadLayout("../secrets"), nullptr);
}

TEST_F(LayoutTest, WriteReportsPropertiesByName) {
    auto templ = LayoutLoader::FromText(kWindow, "test/window");
    auto json = ComponentRegistry::Write(*templ->GetComponent<Recorder>());
    EXPECT_EQ(json["type"], "Recorder");
    EXPECT_EQ(json["value"], 3);
    // The written path starts with the root's own name, "window", while the path in the layout
    // text started below it.
    EXPECT_EQ(json["target"], "window/topMenu/top/btnBack");
}

}  // namespace
