/*
 * Drives groups of tweens on a stepped clock and checks at which frame each tween starts and when
 * the group reports its end. A test builds a group, sets its end callback to raise the fixture's
 * flag, calls play, then lets Run step frames until that flag is seen. Expected frames come from
 * FrameOf, so spacing and durations in milliseconds must be converted before they are compared.
 * The flag and the frame variable outlive a single run and have to be reset before the next play.
 */
#include <any>
#include <vector>

#include "tests/ui/effects/EffectsFixture.h"
#include "ui/facade/Laya.h"
#include "ui/facade/TweenGroupCtrl.h"
#include "ui/facade/TweenGroupPosition.h"
#include "ui/facade/TweenGroupScale.h"
#include "ui/tween/ZinTweenPos.h"

namespace {

using engine::Vector3;

// The end callbacks write to ended and endData, and Run only reads ended, so a test that forgets
// to hook onTweensEnd runs out its whole frame budget.
class TweenGroupTest : public EffectsFixture {
protected:
    TweenGroupTest() { Laya::Init(); }

    // Steps until the group ended (or frames ran out); per tween, the frame its play began (-1: never).
    std::vector<int> Run(const std::vector<ZinTweenBase*>& tweens, int frames, int& endFrame) {
        // endFrame must come in as -1. It is both the result and part of the loop condition, so a
        // value left from an earlier run would end the loop before its first step.
        std::vector<int> started(tweens.size(), -1);
        auto look = [&](int frame) {
            for (std::size_t i = 0; i < tweens.size(); ++i)
                if (started[i] < 0 && tweens[i] && tweens[i]->isPlaying()) started[i] = frame;
        };
        // Frame 0 is looked at before any step, which catches a tween that play started
        // synchronously.
        look(0);
        for (int f = 1; f <= frames && endFrame < 0; ++f) {
            Step();
            look(f);
            if (ended && endFrame < 0) endFrame = f;
        }
        return started;
    }

    // The 0.5 s duration is what the tests express as FrameOf(500), so changing it here moves
    // their expected end frames.
    ZinTweenPos* MakeTween(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* tw = go->AddComponent<ZinTweenPos>();
        tw->from = {0, 0, 0};
        tw->to = {100, 0, 0};
        tw->duration = 0.5f;
        return tw;
    }

    bool ended = false;
    std::any endData;
};

// Timer frames: a timer of t ms fires on the first frame whose whole-millisecond count (16 a frame) reaches it.
int FrameOf(int ms) { return (ms + 15) / 16; }

TEST_F(TweenGroupTest, TweenListChainsForwardAndBackward) {
    std::vector<ZinTweenBase*> tweens = {MakeTween("a"), MakeTween("b"), MakeTween("c")};
    auto* ctrl = engine::GameObject::Create("group")->AddComponent<TweenGroupCtrl>();
    for (auto* tw : tweens) ctrl->tws.emplace_back(tw);
    ctrl->onTweensEnd = [this](const std::any& d) {
        ended = true;
        endData = d;
    };

    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "backward" : "forward");
        ended = false;
        // The same three tweens serve both directions, and one still playing would be recorded by
        // Run as started at frame 0.
        for (auto* tw : tweens) tw->Stop();
        int endFrame = -1;
        // The payload is wrapped in std::string because any_cast below asks for exactly that type;
        // a bare literal would be stored as const char* and the cast would throw.
        ctrl->play(std::string(back ? "back" : "fwd"), back);
        // Each starts from its own start (forward) or end (backward) value.
        EXPECT_TRUE(Near(tweens[1]->transform()->localPosition(), back ? Vector3{100, 0, 0} : Vector3{0, 0, 0}));
        std::vector<int> started = Run(tweens, 200, endFrame);
        // The starts are 0, 32 and 63. The third is 63 and not 2 * 32 = 64, so delays count from
        // play and do not add up rounded steps.
        std::vector<int> expected = {0, FrameOf(500), FrameOf(1000)};
        if (back) expected = {FrameOf(1000), FrameOf(500), 0};
        EXPECT_EQ(started, expected);
        // The end is 63 + 32 = 95, while one timer of 1500 ms would give 94: the last wait is
        // rounded separately, from the last start.
        EXPECT_EQ(endFrame, FrameOf(1000) + FrameOf(500));
        EXPECT_EQ(std::any_cast<std::string>(endData), back ? "back" : "fwd");
        for (auto* tw : tweens) EXPECT_EQ(tw->isRever, back);
    }
}

TEST_F(TweenGroupTest, TweenListWithFixedSpacingAndAMissingFinalTween) {
    std::vector<ZinTweenBase*> tweens = {MakeTween("a"), MakeTween("b"), MakeTween("c")};
    auto* ctrl = engine::GameObject::Create("group")->AddComponent<TweenGroupCtrl>();
    for (auto* tw : tweens) ctrl->tws.emplace_back(tw);
    ctrl->twSpace = 100;
    ctrl->onTweensEnd = [this](const std::any&) { ended = true; };
    int endFrame = -1;
    ctrl->play({}, false);
    // A spacing of 100 ms replaces the chaining by duration, so the tweens overlap: starts at 0, 7
    // and 13, end at 13 + 32 = 45.
    EXPECT_EQ(Run(tweens, 100, endFrame), (std::vector<int>{0, FrameOf(100), FrameOf(200)}));
    EXPECT_EQ(endFrame, FrameOf(200) + FrameOf(500));

    engine::Destroy(tweens[2]->gameObject());
    // Clearing the local pointer keeps Run from touching the destroyed tween, while the group's
    // own list keeps its entry.
    tweens[2] = nullptr;
    ended = false;
    endFrame = -1;
    ctrl->play({}, false);
    Run(tweens, 120, endFrame);
    EXPECT_FALSE(ended);
}

TEST_F(TweenGroupTest, ObjectGroupsEndAtTheLastStartOrTwTimeLater) {
    struct Case {
        bool scale;
        int expectedEnd;
    };
    // The scale group ends with its last start at frame 13; the position group waits twTime more,
    // 13 + 19 = 32.
    for (Case c : {Case{true, FrameOf(200)}, Case{false, FrameOf(200) + FrameOf(300)}}) {
        SCOPED_TRACE(c.scale ? "scale" : "position");
        Restart({});
        Laya::Init();
        ended = false;
        engine::GameObject* host = engine::GameObject::Create("group");
        TweenGroupBase* group = c.scale ? static_cast<TweenGroupBase*>(host->AddComponent<TweenGroupScale>())
                                        : static_cast<TweenGroupBase*>(host->AddComponent<TweenGroupPosition>());
        if (c.scale) {
            static_cast<TweenGroupScale*>(group)->start = {0, 0, 0};
            static_cast<TweenGroupScale*>(group)->end = {1, 1, 1};
        } else {
            static_cast<TweenGroupPosition*>(group)->start = {0, -50, 0};
            static_cast<TweenGroupPosition*>(group)->end = {0, 0, 0};
        }
        engine::GameObject* topObj = engine::GameObject::Create("top");
        // Starts inactive, so the check after play shows that play itself switched it on.
        topObj->SetActive(false);
        group->top = topObj;
        group->twTime = 300;
        group->twSpace = 100;
        std::vector<engine::GameObject*> objs;
        for (const char* n : {"o1", "o2", "o3"}) {
            objs.push_back(engine::GameObject::Create(n));
            group->addTweenObj(objs.back());
        }
        group->addTweenObj(objs[0]);  // listed once
        ASSERT_EQ(group->tws.size(), 3u);
        group->onTweensEnd = [this](const std::any&) { ended = true; };
        group->play({});
        EXPECT_TRUE(topObj->activeSelf());
        // Every object stands at its start at once.
        for (auto* o : objs)
            EXPECT_TRUE(Near(c.scale ? o->transform()->localScale() : o->transform()->localPosition(),
                             c.scale ? Vector3{0, 0, 0} : Vector3{0, -50, 0}));
        int endFrame = -1;
        Run({}, 120, endFrame);
        EXPECT_EQ(endFrame, c.expectedEnd);
        EXPECT_FALSE(topObj->activeSelf());
        // The scale group reports its end while its last object has only just started, so the
        // final values are read after another second.
        StepSeconds(1.0);
        for (auto* o : objs)
            EXPECT_TRUE(Near(c.scale ? o->transform()->localScale() : o->transform()->localPosition(),
                             c.scale ? Vector3{1, 1, 1} : Vector3{0, 0, 0}));
    }
}

TEST_F(TweenGroupTest, EmptyGroupsEndAtOnce) {
    auto* ctrl = engine::GameObject::Create("g1")->AddComponent<TweenGroupCtrl>();
    ctrl->onTweensEnd = [this](const std::any&) { ended = true; };
    // No frame is stepped in this test, so the callback has to come from inside play itself.
    ctrl->play({}, true);
    EXPECT_TRUE(ended);
    ended = false;
    auto* scale = engine::GameObject::Create("g2")->AddComponent<TweenGroupScale>();
    scale->onTweensEnd = [this](const std::any&) { ended = true; };
    scale->play({});
    EXPECT_TRUE(ended);
}

}  // namespace
