// The hint hands on the guide layer and the idle-hint timer, on the virtual clock.

#include <vector>

#include "core/entry/SingletonRegistry.h"
#include "engine/base/Random.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogCapture.h"
#include "engine/time/Time.h"
#include "gtest/gtest.h"
#include "ui/hints/GuideShowTimeOG.h"
#include "ui/window/UIManager.h"
#include "ui/hints/ZinClickFinger.h"
#include "ui/hints/ZinDragFinger.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each axis on its own with a strict bound, so the default accepts a difference just
// under 0.01 on all three at once.
bool Near(Vector3 a, Vector3 b, float eps = 1e-2f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

class HintsTest : public ::testing::Test {
protected:
    HintsTest() {
        // Singletons are cleared before the harness is built, and UIManager is initialised last
        // because it needs the running engine; the hands later hang under its guideParent.
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(engine::testing::HarnessOptions{.width = 540, .height = 960});
        UIManager::inst().Init();
    }
    ~HintsTest() override {
        // The harness goes first, while the singletons still exist, and only then is the registry
        // cleared for the next test.
        harness.reset();
        SingletonRegistry::ResetForTests();
    }
    void Step(int frames = 1) { harness->Step(frames); }
    GuideShowTimeOG* MakeTimer() {
        GameObject* go = GameObject::Create("window");
        return go->AddComponent<GuideShowTimeOG>();
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

TEST_F(HintsTest, HandsLiveOnTheGuideLayerAndComeBackAfterDestruction) {
    ZinClickFinger* tap = ZinClickFinger::inst();
    ZinDragFinger* slide = ZinDragFinger::inst();
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(slide, nullptr);
    EXPECT_NE(tap, static_cast<engine::Component*>(nullptr));
    GameObject* guide = UIManager::inst().guideParent.Get();
    EXPECT_EQ(tap->transform()->parent(), guide->transform());
    EXPECT_EQ(slide->transform()->parent(), guide->transform());
    EXPECT_EQ(ZinClickFinger::inst(), tap);
    // Destroying the hand from outside must not leave inst() handing out the dead object. After
    // one frame the next call has to give a live one, which is checked through inScene, since a
    // new object could reuse the old address.
    engine::Destroy(tap->gameObject());
    Step();
    ZinClickFinger* again = ZinClickFinger::inst();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject()->inScene());
}

TEST_F(HintsTest, TapScalesFadesAndHidesAfterOnePointThreeSeconds) {
    GameObject* target = GameObject::Create("btn");
    target->transform()->SetPosition({200, 300, 0});
    ZinClickFinger* tap = ZinClickFinger::inst();
    tap->Show(target);
    GameObject* hand = tap->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(Near(hand->transform()->position(), {200, 300, 0}));
    EXPECT_TRUE(Near(hand->transform()->localScale(), {2, 2, 2}));
    auto* group = hand->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    // Steps are 1/60 s and add up over the test: 36 frames are 0.6 s, 61 are about 1.02 s, and 81
    // are 1.35 s, just past the 1.3 s at which the hand hides.
    Step(36);  // 0.6 s: faded in
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
    Step(25);  // 1.02 s: at the middle scale
    EXPECT_NEAR(hand->transform()->localScale().x, 0.9f, 0.01f);
    EXPECT_TRUE(hand->activeSelf());
    Step(20);  // 1.35 s
    EXPECT_FALSE(hand->activeSelf());
    // The hidden hand is back at scale 1, so neither the opening 2 nor the middle 0.9 stays on it.
    EXPECT_NEAR(hand->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(HintsTest, SlideScalesInMovesAndARestartBeginsAgain) {
    GameObject* from = GameObject::Create("piece");
    GameObject* to = GameObject::Create("cell");
    from->transform()->SetPosition({100, 100, 0});
    to->transform()->SetPosition({400, 500, 0});
    ZinDragFinger* slide = ZinDragFinger::inst();
    slide->Play(from, to);
    GameObject* hand = slide->gameObject();
    Step(38);  // scaling in for 0.6 s; the objects are read again when the move starts
    to->transform()->SetPosition({400, 700, 0});
    EXPECT_TRUE(Near(hand->transform()->localScale(), {1, 1, 1}));
    Step(24);
    Vector3 mid = hand->transform()->position();
    EXPECT_GT(mid.y, 300);
    // A second slide stops the running one and starts from its own start.
    slide->Play(Vector3{10, 20, 0}, Vector3{30, 40, 0});
    EXPECT_TRUE(Near(hand->transform()->position(), {10, 20, 0}));
    // 90 frames are 1.5 s, a little more than the 1.4 s of scale-in and move together, so the hand
    // has arrived and hidden itself.
    Step(90);  // 0.6 + 0.8 s
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(Near(hand->transform()->position(), {30, 40, 0}));
}

TEST_F(HintsTest, ListSlideIsTheScaleInThenPointSixSecondLegs) {
    GuideShowTimeOG* timer = MakeTimer();
    timer->ShowDragGuide(std::vector<Vector3>{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}});
    GameObject* hand = ZinDragFinger::inst()->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(Near(hand->transform()->position(), {0, 0, 0}));
    // The position before any step is stored first, so an index into path equals the frame number.
    std::vector<Vector3> path{hand->transform()->position()};
    int hiddenAt = -1;
    for (int f = 1; f <= 150 && hiddenAt < 0; ++f) {
        Step();
        path.push_back(hand->transform()->position());
        if (!hand->activeSelf()) hiddenAt = f;
    }
    EXPECT_TRUE(Near(path[36], {0, 0, 0}));  // the scale-in holds the first point for 0.6 s
    // Frame 54 is 0.9 s, 0.3 s into a 0.6 s leg of 300 units, hence x = 150. One frame covers
    // about 8.3 units, so the tolerance of 10 allows for roughly one frame of shift.
    EXPECT_NEAR(path[36 + 18].x, 150, 10);   // half-way along the first leg 0.3 s later
    // Keeps the last frame at the corner, where the second leg takes over. That is expected at 0.6
    // + 0.6 = 1.2 s, or frame 72, give or take 2.5 frames.
    int corner = -1;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (Near(path[i], {300, 0, 0})) corner = static_cast<int>(i);
    EXPECT_NEAR(corner / 60.0, 1.2, 2.5 / 60);  // each leg takes 0.6 s
    EXPECT_TRUE(Near(path.back(), {300, 300, 0}));
    // Three points make two legs, so the hand hides at about 1.8 s, frame 108, well inside the
    // loop's limit of 150.
    EXPECT_NEAR(hiddenAt / 60.0, 0.6 + 2 * 0.6, 3.5 / 60);

    engine::testing::LogCapture log;
    // One point has no leg to travel. The call logs an error and leaves the hand hidden, as the
    // slide before had left it.
    timer->ShowDragGuide(std::vector<Vector3>{{1, 1, 0}});
    EXPECT_TRUE(log.HasError("ShowDragGuide参数不正确"));
    EXPECT_FALSE(hand->activeSelf());
}

// With the defaults the first hint after Replay comes 5 to 6 s later, then at most once a second and at
// least 5 s apart; Stop pauses it and Continue after a long stop fires at the first look.
TEST_F(HintsTest, IdleHintsFollowTheMonotonicClock) {
    GuideShowTimeOG* timer = MakeTimer();
    std::vector<double> hints;
    // Hints are stamped with real time since startup, so the gaps below can be compared in
    // seconds.
    timer->ShowGuideEvent = [&] { hints.push_back(engine::Time::realtimeSinceStartupAsDouble()); };
    Step(70);  // never armed: fires at the first look, about 1 s in
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_NEAR(hints[0], 1.0, 0.05);

    hints.clear();
    double replayed = engine::Time::realtimeSinceStartupAsDouble();
    timer->Replay();
    EXPECT_FALSE(ZinClickFinger::inst()->gameObject()->activeSelf());
    // Twelve seconds hold exactly two hints: the first falls between 5 and 6 s, the second at
    // least 5 s later at one of the once-a-second looks, and a third could not come before 15 s.
    harness->StepSeconds(12);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_GT(hints[0] - replayed, 5.0);
    EXPECT_LE(hints[0] - replayed, 6.05);
    EXPECT_GE(hints[1] - hints[0], 5.0);

    timer->Stop();
    std::size_t before = hints.size();
    // Twenty seconds would be enough for several hints if the timer were still running.
    harness->StepSeconds(20);
    EXPECT_EQ(hints.size(), before);
    timer->Continue();
    // Slightly more than one second, so that one look falls into it; the count then rises by one
    // and not by a hint for each interval missed.
    harness->StepSeconds(1.1);
    EXPECT_EQ(hints.size(), before + 1);
}

TEST_F(HintsTest, HandsWithoutTheirResourceDoNothing) {
    const std::filesystem::path root = engine::Resources::root();
    // The layout is unloaded before the root changes, so that a copy loaded by an earlier test
    // cannot satisfy the request.
    engine::Resources::UnloadLayout("UnForceGuide/finger");
    engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "no-content-here");
    engine::testing::LogCapture log;
    EXPECT_EQ(ZinDragFinger::inst(), nullptr);
    GuideShowTimeOG* timer = MakeTimer();
    timer->ShowClickGuide(Vector3{1, 2, 0});
    timer->ShowDragGuide(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}});
    timer->Replay();
    EXPECT_FALSE(log.errors().empty());
    // The root is shared by the whole process, so it is put back for later tests. The checks above
    // are EXPECTs, which do not return on failure, so this line is still reached.
    engine::Resources::SetRoot(root);
}

}  // namespace
