// Drag and drop: the drop test's table of groups, order and distance, drops found during the drag, the
// guide-mode gate, dragged copies, and the screen-wide drag detector on the mouse and touch paths.

#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/drag/DragDropManager.h"
#include "ui/drag/DragElement.h"
#include "ui/input/PointClickElement.h"
#include "ui/input/PointDownElement.h"
#include "ui/window/UIManager.h"
#include "ui/input/UtilsCoordinate.h"
#include "ui/drag/ZinDragChecker.h"
#include "ui/drag/ZinDragCloneComponent.h"
#include "ui/drag/ZinDragComponent.h"
#include "ui/drag/ZinDropComponent.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class DragDropTest : public UiHarnessFixture {
protected:
    // The windows layer is looked up after UIManager::Init. Boxes are placed under this layer,
    // which is why the pointer driver addresses them as "UIEngine/windows/<name>".
    DragDropTest() {
        UIManager::inst().Init();
        layer = harness->Find("UIEngine/windows");
    }

    // A 120 x 120 element whose centre is at the screen point (world units are screen pixels here).
    GameObject* Box(const std::string& name, Vector2 at) {
        GameObject* go = MakeUi(name, layer);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({120, 120});
        go->AddComponent<engine::Image>();
        rt->SetPosition({at.x, at.y, 0});
        return go;
    }
    // Leaves the target unregistered, so each test chooses how and in which order targets reach
    // the manager: through SetManager or AddDropper.
    ZinDropComponent* Target(const std::string& name, Vector2 at, int group) {
        auto* drop = Box(name, at)->AddComponent<ZinDropComponent>();
        drop->FillGroup = group;
        return drop;
    }
    // Unlike Target, this connects the piece to the manager at once; tests that call
    // CheckDropMulti themselves still pass the piece in.
    ZinDragComponent* Piece(const std::string& name, Vector2 at, int group) {
        auto* drag = Box(name, at)->AddComponent<ZinDragComponent>();
        drag->FillGroup = group;
        drag->SetManager(&DragDropManager::inst());
        return drag;
    }

    // Belongs to the engine made by the constructor, so it must not be used after Restart.
    GameObject* layer = nullptr;
};

TEST_F(DragDropTest, DropTestTable) {
    DragDropManager& mgr = DragDropManager::inst();
    struct Case {
        const char* name;
        int pieceGroup;
        int targetGroup;
        float distance;
        bool hit;
    };
    // Group -1 on a target takes any piece; otherwise the groups must be equal. The distance limit
    // is inclusive: a piece at x 600 still hits the target at 500, one at 600.5 does not.
    const Case cases[] = {
        {"any group", 0, -1, 50, true},         {"same group", 1, 1, 50, true},
        {"other group", 0, 1, 50, false},       {"exactly the limit", 0, -1, 100, true},
        {"just past it", 0, -1, 100.5f, false},
    };
    for (const Case& c : cases) {
        // Destroying a target does not take it off the manager's list, so each case starts by
        // emptying the list.
        mgr.CleanAllDrops();
        ZinDropComponent* t = Target("t", {500, 800}, c.targetGroup);
        t->SetManager(&mgr);
        int fills = 0;
        t->OnFill.Add([&](ZinDragComponent*) { ++fills; });
        ZinDragComponent* p = Piece("p", {500 + c.distance, 800}, c.pieceGroup);
        // CheckDropMulti both answers and acts: on a hit it fires the target's OnFill, and on a
        // miss it fires nothing.
        EXPECT_EQ(mgr.CheckDropMulti(p), c.hit) << c.name;
        EXPECT_EQ(fills, c.hit ? 1 : 0) << c.name;
        EXPECT_TRUE(t->CanFill) << c.name;  // the test changes no flag itself
        engine::Destroy(t->gameObject());
        engine::Destroy(p->gameObject());
    }
}

TEST_F(DragDropTest, FirstRegisteredWinsAndRegistryRules) {
    DragDropManager& mgr = DragDropManager::inst();
    // Both targets are within the limit of 100 from the piece at x 500: far is 90 away and near 5.
    // Only the order of registration can decide between them.
    ZinDropComponent* far = Target("far", {590, 800}, -1);
    ZinDropComponent* near = Target("near", {505, 800}, -1);
    std::vector<std::string> filled;
    far->OnFill.Add([&](ZinDragComponent*) { filled.push_back("far"); });
    near->OnFill.Add([&](ZinDragComponent*) { filled.push_back("near"); });
    // The repeated far, the second near and the null pointer are all dropped, which leaves two
    // entries.
    mgr.AddDropper(std::vector<ZinDropComponent*>{far, near, far});
    mgr.AddDropper(near);
    mgr.AddDropper(nullptr);
    EXPECT_EQ(mgr.droppers.size(), 2u);
    ZinDragComponent* p = Piece("p", {500, 800}, 0);
    EXPECT_TRUE(mgr.CheckDropMulti(p));
    EXPECT_EQ(filled, (std::vector<std::string>{"far"}));  // not the nearest

    // A target with CanFill cleared is passed over and the search goes on to the next one. With
    // both cleared nothing is hit, until CleanStatus sets the flags again.
    far->CanFill = false;
    EXPECT_TRUE(mgr.CheckDropMulti(p));
    EXPECT_EQ(filled.back(), "near");
    near->CanFill = false;
    EXPECT_FALSE(mgr.CheckDropMulti(p));
    mgr.CleanStatus();
    EXPECT_TRUE(far->CanFill && near->CanFill);

    // A destroyed target stays listed but is skipped; the group-blind check finds without firing.
    engine::Destroy(far->gameObject());
    // The piece has group 0, so group 3 makes near refuse it in CheckDropMulti, while
    // CheckCurrentDropper still finds it.
    near->FillGroup = 3;
    EXPECT_EQ(mgr.CheckCurrentDropper(p), near);
    EXPECT_FALSE(mgr.CheckDropMulti(p));
    EXPECT_EQ(mgr.droppers.size(), 2u);
    mgr.CleanAllDrops();
    EXPECT_EQ(mgr.CheckCurrentDropper(p), nullptr);
    // A null piece is answered with false, not dereferenced.
    EXPECT_FALSE(mgr.CheckDropMulti(nullptr));
}

TEST_F(DragDropTest, DragFollowsThePointerAndDropsAtTheEnd) {
    ZinDropComponent* t = Target("slot", {700, 1200}, -1);
    t->SetManager(&DragDropManager::inst());
    ZinDragComponent* p = Piece("piece", {300, 600}, 0);
    std::vector<std::string> events;
    p->OnDragStartEvent.Add([&](Vector2) { events.push_back("start"); });
    // Repeated drag events are folded into one entry, since their number depends on the steps of
    // the driver. Calling back() relies on the start event having come first; on an empty vector
    // it would be undefined.
    p->OnDragEvent.Add([&](Vector2) {
        if (events.back() != "drag") events.push_back("drag");
    });
    p->OnDragEndEvent.Add([&](Vector2, bool fill) { events.push_back(fill ? "end filled" : "end"); });
    int fills = 0;
    // Counts a fill only when the event hands over this very piece.
    t->OnFill.Add([&](ZinDragComponent* d) { fills += d == p; });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    EXPECT_TRUE(ui.Drag("UIEngine/windows/piece", "UIEngine/windows/slot"));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "drag", "end filled"}));
    EXPECT_EQ(fills, 1);
    EXPECT_NEAR(p->transform()->position().x, 700, 1);  // left where released
    EXPECT_NEAR(p->transform()->position().y, 1200, 1);
}

TEST_F(DragDropTest, DropDuringTheDragEndsItOnce) {
    ZinDropComponent* t = Target("slot", {700, 600}, -1);
    t->SetManager(&DragDropManager::inst());
    ZinDragComponent* p = Piece("piece", {300, 600}, 0);
    // With this set the drop test also runs while the piece moves, not just on release.
    p->IsDragingCheck = true;
    int ends = 0, filledEnds = 0;
    p->OnDragEndEvent.Add([&](Vector2, bool fill) {
        ++ends;
        filledEnds += fill;
    });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    ui.DragTo("UIEngine/windows/piece", {1000, 600}, 10);  // passes over the slot and beyond
    // The pointer is released later, at x 1000, and that release must not raise a second end
    // event.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(filledEnds, 1);
    // The drop found on the way clears CanDrag, so the rest of the pointer's movement leaves the
    // piece alone.
    EXPECT_FALSE(p->CanDrag);
    // The slot at 700 reaches 100 to each side, so 800 is the far end of its reach; a piece that
    // kept following would end near 1000.
    EXPECT_LT(p->transform()->position().x, 800);  // stopped following at the slot
}

TEST_F(DragDropTest, GateGovernsBeginAndStepsButNotTheEnd) {
    ZinDragComponent* p = Piece("piece", {300, 600}, 0);
    GameObject* other = Box("other", {900, 1500});
    // While a guide target is set, other elements are refused, so this one blocks the piece.
    UIManager::inst().TargetMutually = other;
    EXPECT_TRUE(UIManager::inst().IsGuiding());
    int starts = 0, steps = 0, ends = 0;
    p->OnDragStartEvent.Add([&](Vector2) { ++starts; });
    p->OnDragEvent.Add([&](Vector2) { ++steps; });
    p->OnDragEndEvent.Add([&](Vector2, bool) { ++ends; });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    ui.DragTo("UIEngine/windows/piece", {600, 600}, 5);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(steps, 0);
    // The end event comes even though the drag was refused, so a handler must cope with an end
    // that had no start.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(p->transform()->position().x, 300, 0.5f);  // refused: no movement

    UIManager::inst().TargetMutually = p->gameObject();  // the guide's own target moves
    ui.DragTo("UIEngine/windows/piece", {600, 600}, 5);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(steps, 0);
    // A destroyed target counts as no guide.
    UIManager::inst().TargetMutually = other;
    // TargetMutually is not reset here; IsGuiding has to notice by itself that the object is gone.
    engine::Destroy(other);
    EXPECT_FALSE(UIManager::inst().IsGuiding());
}

TEST_F(DragDropTest, RelaysAskTheGate) {
    GameObject* go = Box("relay", {540, 960});
    auto* click = go->AddComponent<PointClickElement>();
    auto* down = go->AddComponent<PointDownElement>();
    auto* drag = go->AddComponent<DragElement>();
    int clicks = 0, downs = 0, drags = 0, dragEnds = 0;
    click->OnClick.Add([&](engine::PointerEventData*) { ++clicks; });
    down->OnDown.Add([&](engine::PointerEventData*) { ++downs; });
    drag->OnDragEvent.Add([&](engine::PointerEventData*) { ++drags; });
    drag->OnDragEndEvent.Add([&](engine::PointerEventData*) { ++dragEnds; });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    // The guide points at another element, so none of the three relays may pass an event on, not
    // even the end of a drag.
    UIManager::inst().TargetMutually = Box("elsewhere", {100, 100});
    ui.Tap("UIEngine/windows/relay");
    ui.DragTo("UIEngine/windows/relay", {800, 960}, 4);
    EXPECT_EQ(clicks + downs + drags + dragEnds, 0);
    // The second guide target is allowed alongside the first, which is still set to the other box.
    UIManager::inst().TargetMutually2 = go;
    ui.Tap("UIEngine/windows/relay");
    ui.DragTo("UIEngine/windows/relay", {800, 960}, 4);
    EXPECT_EQ(clicks, 1);
    // The tap and the drag each begin with a press, which makes two downs. The release after the
    // drag is no click, so clicks stays at 1.
    EXPECT_EQ(downs, 2);
    EXPECT_GT(drags, 0);
    EXPECT_EQ(dragEnds, 1);
}

TEST_F(DragDropTest, DraggedCopiesAndTheirFlightHome) {
    engine::testing::LogCapture log;
    GameObject* tray = MakeUi("tray", layer);
    auto* src = Box("card", {300, 600})->AddComponent<ZinDragCloneComponent>();
    src->SetManager(&DragDropManager::inst());
    int starts = 0;
    src->OnDragStartEvent.Add([&](Vector2) { ++starts; });
    Step(2);
    engine::testing::UiDriver ui(*harness);
    // The card has no parent set for its copies, so the copy goes under the card's own parent, the
    // layer.
    ui.DragTo("UIEngine/windows/card", {600, 900}, 5);  // no parent for copies: its own, with a warning
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(src->cloner);
    EXPECT_TRUE(log.warnings().size() == 1 && log.warnings()[0].find("clonerParent == null") != std::string::npos);
    GameObject* copy = src->cloner.Get();
    EXPECT_EQ(copy->parentObject(), layer);
    EXPECT_EQ(copy->GetComponent<ZinDragCloneComponent>(), nullptr);  // its own drag component removed
    EXPECT_NEAR(copy->transform()->position().x, 600, 1);
    EXPECT_NEAR(src->transform()->position().x, 300, 0.5f);  // the card itself stays
    // While a copy exists GetPosition answers for the copy, at x 600, and not for the card, which
    // is still at 300.
    EXPECT_NEAR(src->GetPosition().x, 600, 1);

    int backs = 0;
    // The flight takes 0.25 s and the test steps 0.3 s, so it is over by then: the callback has
    // run once and cloner no longer holds a copy.
    src->ClonerBackAni(0.25f, [&] { ++backs; });
    harness->StepSeconds(0.3);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(src->cloner);
    Step();
    EXPECT_EQ(layer->transform()->Find("card") ? 1 : 0, 1);
    EXPECT_EQ(tray->transform()->childCount(), 0);

    // A copy that keeps its component knows where it came from; a new drag replaces an old copy.
    src->SetClonerParent(tray->transform());
    // Keeping the drag component on the copy is what makes cloneSrc available to lead back to the
    // card.
    src->clonerNoDragCom = false;
    ui.DragTo("UIEngine/windows/card", {600, 900}, 5);
    GameObject* first = src->cloner.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentObject(), tray);
    EXPECT_EQ(first->GetComponent<ZinDragCloneComponent>()->cloneSrc.Get(), src);
    ui.DragTo("UIEngine/windows/card", {700, 900}, 5);
    EXPECT_NE(src->cloner.Get(), first);
    // The replaced copy is counted after a frame has passed; the tray must then hold the new copy
    // alone.
    Step();
    EXPECT_EQ(tray->transform()->childCount(), 1);
    // With true the copy is destroyed as well as forgotten: the tray is empty a frame later.
    src->SetCloneNull(true);
    Step();
    EXPECT_EQ(tray->transform()->childCount(), 0);
    // Without a copy the callback is not called, so backs stays at 1. Code that waits for the
    // callback must first make sure there is a copy.
    src->ClonerBackAni(0.1f, [&] { ++backs; });  // no copy: nothing
    EXPECT_EQ(backs, 1);
}

TEST_F(DragDropTest, DragCheckerOnMouseAndTouch) {
    // Both input paths must give the same sequence of events, so the whole script runs once with
    // the mouse and once with touch.
    for (bool touch : {false, true}) {
        GameObject* go = MakeUi(touch ? "touchChecker" : "mouseChecker");
        auto* checker = go->AddComponent<ZinDragChecker>();
        std::vector<std::string> seen;
        checker->OnDragStart.Add([&](Vector2 p) { seen.push_back("start"); });
        checker->OnDrag.Add([&](Vector2 p) {
            if (seen.back() != "drag") seen.push_back("drag");
        });
        checker->OnDragEnd.Add([&](Vector2 p) { seen.push_back("end"); });
        checker->OnDragBreak.Add([&] { seen.push_back("break"); });
        engine::testing::UiDriver ui(*harness);
        ui.SetForcedTouch(touch);
        ui.DragBetween({100, 100}, {400, 400}, 4);
        EXPECT_EQ(seen, (std::vector<std::string>{"start", "drag", "end"})) << touch;
        // The id is still readable after the release, which lets the test tell which path took the
        // press.
        EXPECT_EQ(checker->downFingerId >= 0, touch);  // the mouse is -1

        // A refused press is not taken.
        seen.clear();
        // CheckDownLogic is asked about a press; answering false means no start, drag or end
        // follows. Once it is null again, presses are taken without asking.
        checker->CheckDownLogic = [] { return false; };
        ui.DragBetween({100, 100}, {400, 400}, 2);
        EXPECT_TRUE(seen.empty()) << touch;
        checker->CheckDownLogic = nullptr;

        // Switched off mid-press: the press breaks.
        engine::Input::PushMouse(engine::Input::PointerAction::Move, {200, 200});
        if (touch) {
            engine::Input::PushFinger(engine::Input::PointerAction::Down, 1, {200, 200});
        } else {
            engine::Input::PushMouse(engine::Input::PointerAction::Down, {200, 200});
        }
        // The press is left held on purpose, so that the checker is switched off in the middle of
        // it.
        Step(2);
        EXPECT_TRUE(checker->isDown);
        checker->isCanCheck = false;
        Step();
        // A press cut short ends with "break" in place of "end", so a listener that cleans up
        // after a drag needs both events.
        EXPECT_EQ(seen.back(), "break");
        EXPECT_FALSE(checker->isDown);
        // Releases the pointer that is still held, so the next press starts from a released state
        // on either path.
        if (touch) {
            engine::Input::PushFinger(engine::Input::PointerAction::Up, 1, {200, 200});
        } else {
            engine::Input::PushMouse(engine::Input::PointerAction::Up, {200, 200});
        }
        Step();
        checker->SetCanCheck(true);

        // Refused by the gate: off, and it stays off after the guide ends until switched on again.
        UIManager::inst().TargetMutually = MakeUi("guideTarget");
        // The checker finds the guide during its own frame update, without any press, and switches
        // itself off.
        Step();
        EXPECT_FALSE(checker->isCanCheck);
        UIManager::inst().TargetMutually = nullptr;
        Step();
        EXPECT_FALSE(checker->isCanCheck);
        seen.clear();
        ui.DragBetween({100, 100}, {400, 400}, 2);
        EXPECT_TRUE(seen.empty());
        // Clearing the guide target was not enough; this call is what makes the next drag start
        // again.
        checker->SetCanCheck(true);
        ui.DragBetween({100, 100}, {400, 400}, 2);
        EXPECT_EQ(seen.front(), "start");
        // Forced touch is undone before the harness is used again.
        ui.SetForcedTouch(false);
        // The handlers hold references to seen, which dies with this pass of the loop, so the
        // checker must go first. It would also react to the input of the next pass.
        engine::Destroy(go);
        Step();
    }
}

TEST_F(DragDropTest, ScreenToUiPositions) {
    // The overlay root: relative to its lower-left corner inside it, to its pivot outside.
    Vector2 inside = UtilsCoordinate::GetUIPosFromScreen({540, 960});
    EXPECT_NEAR(inside.x, 540, 0.01f);
    EXPECT_NEAR(inside.y, 960, 0.01f);
    // x 1200 lies outside the 1080 wide root, so the answer is measured from the pivot at (540,
    // 960): 1200 - 540 = 660 and 960 - 960 = 0.
    Vector2 outside = UtilsCoordinate::GetUIPosFromScreen({1200, 960});
    EXPECT_NEAR(outside.x, 660, 0.01f);
    EXPECT_NEAR(outside.y, 0, 0.01f);
    // A rectangle of its own.
    GameObject* box = MakeUi("box", layer);
    auto* rt = static_cast<engine::RectTransform*>(box->transform());
    rt->SetSizeDelta({200, 100});
    rt->SetPosition({540, 960, 0});
    // The box is 200 x 100 around (540, 960), so its lower-left corner is at (440, 910) and the
    // point lies 100 and 50 from it.
    Vector2 local = UtilsCoordinate::GetUIPosFromScreen({540, 960}, rt);
    EXPECT_NEAR(local.x, 100, 0.01f);
    EXPECT_NEAR(local.y, 50, 0.01f);

    // A smaller screen: UI units of the 1080-wide reference.
    engine::testing::HarnessOptions small;
    small.width = 720;
    small.height = 1280;
    // Throws away the engine and the singletons, so layer, box and rt are dead from here on and
    // UIManager has to be initialised again.
    Restart(small);
    UIManager::inst().Init();
    Step();
    // One pixel is 1080 / 720 = 1.5 UI units here: 360 becomes 540 and 640 becomes 960.
    Vector2 ui = UtilsCoordinate::GetUIPosFromScreen({360, 640});
    EXPECT_NEAR(ui.x, 540, 0.5f);
    EXPECT_NEAR(ui.y, 960, 0.5f);
    // The drag detector reports the same with IsEventUIPos.
    auto* checker = MakeUi("checker")->AddComponent<ZinDragChecker>();
    checker->IsEventUIPos = true;
    Vector2 started;
    checker->OnDragStart.Add([&](Vector2 p) { started = p; });
    engine::testing::UiDriver driver(*harness);
    // A tap without movement is enough, because the start event already comes with the press.
    driver.TapAt({360, 640});
    EXPECT_NEAR(started.x, 540, 0.5f);
    EXPECT_NEAR(started.y, 960, 0.5f);
}

}  // namespace
