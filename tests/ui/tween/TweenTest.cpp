// Tween components on the virtual clock: the ease table, cycle times per play type, negative delays, stops,
// zero durations, number texts, starters and layout settings.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/resources/LayoutLoader.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/LogCapture.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/tween/UtilsTween.h"
#include "ui/tween/ZinTweenAlpha.h"
#include "ui/tween/ZinTweenColor.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/tween/ZinTweenRot.h"
#include "ui/tween/ZinTweenScale.h"
#include "ui/tween/ZinTweenSize.h"

using engine::GameObject;
using engine::Vector3;
using Ease = ZinTweenBase::EaseType;
using PlayType = ZinTweenBase::PlayType;
using Space = ZinTweenBase::SpaceType;

namespace {

// Adds nothing to the harness fixture but its own test group. The frame counts below rest on 60
// frames per second: a play of 1.0 second after a 0.5 second delay ends near frame 90.
class TweenTest : public UiHarnessFixture {};

// A plain TEST, since GetValueByProgress is static and needs neither a scene nor a clock.
TEST(TweenEase, TableAtQuarterPoints) {
    struct Row {
        Ease ease;
        float at[4];  // p = 0, 0.25, 0.5, 1
    };
    // The plain eases can be checked by hand. At p = 0.25, EaseIn gives 0.25 squared = 0.0625,
    // EaseOut gives 1 - 0.75 squared = 0.4375, and EaseInOut gives 2 * 0.0625 = 0.125. The Back
    // rows go below 0 or above 1 between their ends, so results must not be clamped.
    const Row rows[] = {
        {Ease::Line, {0, 0.25f, 0.5f, 1}},
        {Ease::EaseIn, {0, 0.0625f, 0.25f, 1}},
        {Ease::EaseOut, {0, 0.4375f, 0.75f, 1}},
        {Ease::EaseInOut, {0, 0.125f, 0.5f, 1}},
        {Ease::EaseInSine, {0, 0.0761205f, 0.2928932f, 1}},
        {Ease::EaseOutSine, {0, 0.3826834f, 0.7071068f, 1}},
        {Ease::EaseInOutSine, {0, 0.1464466f, 0.5f, 1}},
        {Ease::EaseInBounce, {0, 0.02734375f, 0.234375f, 1}},
        {Ease::EaseOutBounce, {0, 0.47265625f, 0.765625f, 1}},
        {Ease::EaseInOutBounce, {0, 0.1171875f, 0.5f, 1}},
        {Ease::BackIn, {0, -0.0641366f, -0.0876975f, 1}},
        {Ease::BackOut, {0, 0.8174097f, 1.0876975f, 1}},
        {Ease::BackInOut, {0, -0.0996818f, 0.5f, 1}},
        {Ease::CustomCurve, {0, 0, 0, 0}},  // no curve: the start value throughout
    };
    // The index links this array to Row::at, so both have to keep the same order and length.
    const float ps[4] = {0, 0.25f, 0.5f, 1};
    for (const Row& row : rows) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(ZinTweenBase::GetValueByProgress(ps[i], row.ease, nullptr, false), row.at[i], 1e-5f)
                << "ease " << static_cast<int>(row.ease) << " at p = " << ps[i];
            // Reversed play reads 1 - p.
            EXPECT_NEAR(ZinTweenBase::GetValueByProgress(1 - ps[i], row.ease, nullptr, true), row.at[i], 1e-5f);
        }
    }
    // The last key is 2, so a curve may end beyond the target. An ease value outside the enum
    // gives 0, the start value, and does not fail.
    engine::AnimationCurve curve{{0, 0}, {1, 2}};
    EXPECT_NEAR(ZinTweenBase::GetValueByProgress(1, Ease::CustomCurve, &curve, false), 2.0f, 1e-5f);
    EXPECT_EQ(ZinTweenBase::GetValueByProgress(0.5f, static_cast<Ease>(42), nullptr, false), 0.0f);
}

// Frame numbers at which OnEnd fired, over a number of frames.
std::vector<int> EndFrames(engine::testing::Harness& h, ZinTweenBase* tw, int frames) {
    std::vector<int> ends;
    int frame = 0;
    // The handler stays on the tween and refers to this function's locals, so the tween must not
    // end again once the function has returned. Callers destroy the object before they step
    // further.
    tw->OnEnd.Add([&](ZinTweenBase*) { ends.push_back(frame); });
    // The handler reads the loop counter itself, so an end raised in the first step is recorded as
    // frame 1.
    for (frame = 1; frame <= frames; ++frame) h.Step(1);
    return ends;
}

// Plays one second with a half second delay for each play type and compares the distance between
// ends. Within 400 frames Loop ends near 90, 180, 270 and 360, while the two types that wait once
// end near 90, 150, 210 and so on, so at least three ends are there to compare.
TEST_F(TweenTest, CycleTimesPerPlayType) {
    struct Case {
        PlayType type;
        int first;  // frames to the first end
        int later;  // frames between later ends (float time gathers a frame of error per cycle)
    };
    const Case cases[] = {
        {PlayType::Onece, 90, 0},
        {PlayType::Loop, 90, 90},             // every cycle waits the delay again
        {PlayType::LoopIgnoreDelay, 90, 60},  // only the first does
        {PlayType::Pingpong, 90, 60},         // turns at once, without the delay
    };
    for (const Case& c : cases) {
        GameObject* go = MakeUi("tw");
        auto* tw = go->AddComponent<ZinTweenPos>();
        tw->playType = c.type;
        tw->to = {100, 0, 0};
        tw->Play(1.0f, {}, 0.5f);
        std::vector<int> ends = EndFrames(*harness, tw, 400);
        // Stops the test here if nothing ended, since ends[0] is read next.
        ASSERT_FALSE(ends.empty());
        EXPECT_NEAR(ends[0], c.first, 2) << static_cast<int>(c.type);
        if (c.type == PlayType::Onece) {
            EXPECT_EQ(ends.size(), 1u);
            EXPECT_FALSE(tw->isPlaying());
            EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);
        } else {
            ASSERT_GE(ends.size(), 3u);
            for (std::size_t i = 1; i < ends.size(); ++i)
                EXPECT_NEAR(ends[i] - ends[i - 1], c.later, 2) << static_cast<int>(c.type) << " cycle " << i;
        }
        // The object is removed and a frame run so that the next case starts with a fresh tween.
        engine::Destroy(go);
        Step();
    }
}

// Half a second is 30 frames over 60 units, or 2 units a frame, so the tolerances of about 2 allow
// for one frame of drift. After 15, 30, 45 and 60 frames the object is halfway out, at the far
// end, halfway back and at the start again.
TEST_F(TweenTest, PingpongRunsForwardBackwardForward) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    tw->playType = PlayType::Pingpong;
    tw->to = {60, 0, 0};
    int ends = 0;
    tw->Play(
        0.5f, [&](ZinTweenBase*) { ++ends; }, 0);
    Step(15);
    EXPECT_NEAR(go->transform()->localPosition().x, 30, 2);
    Step(15);  // at the far end, turned
    EXPECT_EQ(ends, 1);
    // The direction flag flips with each end event, and the tween keeps playing after both turns.
    EXPECT_TRUE(tw->isRever);
    Step(15);
    EXPECT_NEAR(go->transform()->localPosition().x, 30, 2);
    Step(15);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(tw->isRever);
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 2.1f);
    EXPECT_TRUE(tw->isPlaying());
}

TEST_F(TweenTest, NegativeDelayStartsPartWay) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    tw->to = {100, 0, 0};
    // A delay of -0.5 on a play of 1.0 second counts as half a second already played. Progress is
    // 0.5 and x is 50 as soon as Play returns, before any frame.
    tw->Play(1.0f, {}, -0.5f);
    EXPECT_FLOAT_EQ(tw->curProgress(), 0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 50);
    int ends = 0;
    tw->OnEnd.Add([&](ZinTweenBase*) { ++ends; });
    // Half a second is left: after 0.45 the end must not have come, after 0.55 in total it must
    // have.
    harness->StepSeconds(0.45);
    EXPECT_EQ(ends, 0);
    harness->StepSeconds(0.1);
    EXPECT_EQ(ends, 1);

    // A positive delay holds the start value until it has passed.
    tw->from = {10, 0, 0};
    // With a positive delay, Play itself leaves the object at 100; the new start value of 10
    // appears once frames run, still inside the delay.
    tw->Play(1.0f, {}, 0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);  // nothing applied at once
    Step(10);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
}

TEST_F(TweenTest, StopContinueAndStopAndEnd) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    tw->to = {100, 0, 0};
    int ends = 0;
    tw->Play(
        1.0f, [&](ZinTweenBase*) { ++ends; }, 0);
    Step(30);
    // Without an argument Stop raises no end event; Stop(true) further down does.
    tw->Stop();
    EXPECT_EQ(ends, 0);
    float x = go->transform()->localPosition().x;
    Step(30);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, x);
    tw->Continue();  // from the same time
    // 30 frames before the stop and 15 after it make 45 of 60, hence 75. Had the pause counted,
    // the tween would already be over.
    Step(15);
    EXPECT_NEAR(go->transform()->localPosition().x, 75, 1);
    tw->Stop(true);
    EXPECT_EQ(ends, 1);

    // Halfway, StopAndEnd(false) jumps to `to` (to `from` reversed) without the end event.
    for (bool rever : {false, true}) {
        tw->isRever = rever;
        tw->from = {0, 0, 0};
        tw->Play(
            1.0f, [&](ZinTweenBase*) { ++ends; }, 0);
        // Reset after Play, because the counter still holds the end from Stop(true) or from the
        // previous round.
        ends = 0;
        Step(30);
        tw->StopAndEnd(false);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, rever ? 0 : 100);
        EXPECT_FALSE(tw->isPlaying());
        EXPECT_FLOAT_EQ(tw->curTime, 1.0f);
        Step(5);
        EXPECT_EQ(ends, 0);
        // The end event can be raised even though the tween has already stopped. The count is
        // exactly 1 although Play has been given several actions by now, so each Play replaces the
        // action of the one before.
        tw->StopAndEnd(true);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TweenTest, DisablingPausesWithoutStopping) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    tw->to = {100, 0, 0};
    tw->Play(1.0f, {}, 0);
    Step(30);
    // Disabling freezes curTime at half a second but leaves isPlaying true, unlike Stop, so
    // enabling the component is enough to go on.
    tw->SetEnabled(false);
    Step(30);
    EXPECT_TRUE(tw->isPlaying());
    EXPECT_NEAR(tw->curTime, 0.5f, 1e-3f);
    tw->SetEnabled(true);
    // 30 frames remain; the two extra ones allow for rounding in the summed time.
    Step(32);
    EXPECT_FALSE(tw->isPlaying());
}

// A zero duration has no progress to compute by dividing, so the tween jumps straight to its end
// value. Looping types then complete one cycle per frame, which gives ten ends in ten frames.
TEST_F(TweenTest, ZeroDurationPerPlayType) {
    struct Case {
        PlayType type;
        float delay;
        int endsIn10Frames;
    };
    const Case cases[] = {
        {PlayType::Onece, 0, 1},     {PlayType::Loop, 0, 10},     {PlayType::LoopIgnoreDelay, 0, 10},
        {PlayType::Pingpong, 0, 10}, {PlayType::Onece, 0.05f, 1},
    };
    for (const Case& c : cases) {
        GameObject* go = MakeUi("tw");
        auto* tw = go->AddComponent<ZinTweenPos>();
        tw->playType = c.type;
        tw->to = {100, 0, 0};
        std::vector<float> seen;
        // Added before Play, because without a delay the first update arrives inside that call.
        tw->OnUpdate.Add([&](ZinTweenBase*, float p, float v) { seen.push_back(p); });
        tw->Play(0.0f, {}, c.delay);
        if (c.delay <= 0) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.back(), 1.0f);  // no division by zero: the end value at once
            EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);
        }
        // The end handler is attached after Play, so the single end counted for Onece was raised
        // in a later frame, although the end value was already in place.
        std::vector<int> ends = EndFrames(*harness, tw, 10);
        EXPECT_EQ(static_cast<int>(ends.size()), c.endsIn10Frames) << static_cast<int>(c.type);
        // Progress may only be the start or the end. A NaN would equal neither and fail here as
        // well.
        for (float p : seen) EXPECT_TRUE(p == 0.0f || p == 1.0f);
        if (c.type == PlayType::Loop) {
            for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_EQ(ends[i], static_cast<int>(i) + 1);
        }
        if (c.delay > 0) {
            EXPECT_EQ(seen.front(), 0.0f);
        }
        engine::Destroy(go);
        Step();
    }
}

TEST_F(TweenTest, UpdateFrequencyThinsStepsButEndsOnTime) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    // Applies the tween on every third frame: 60 frames give about 20 updates, and the end can
    // come up to a few frames late because it waits for an applied step.
    tw->updateFrequency = 3;
    tw->to = {100, 0, 0};
    int updates = 0, endFrame = -1, frame = 0;
    tw->OnUpdate.Add([&](ZinTweenBase*, float, float) { ++updates; });
    tw->Play(
        1.0f, [&](ZinTweenBase*) { endFrame = frame; }, 0);
    // Play may already have caused an update, and only those from the stepped frames are to be
    // counted.
    updates = 0;
    // The end action records this counter. It starts at -1 in endFrame, so a tween that never
    // ended would fail the check.
    for (frame = 1; frame <= 70; ++frame) Step();
    EXPECT_NEAR(endFrame, 61, 3);  // on the first applied step at or past the end
    EXPECT_NEAR(updates, 20, 1);
}

// A number tween reads its start value out of the text on show. Despite its name, forwardSuffix is
// written in front of the number.
TEST_F(TweenTest, NumberTextsWithSuffix) {
    GameObject* go = MakeUi("num");
    auto* text = go->AddComponent<engine::Text>();
    // "x12" toward 20 runs 12..20 with the suffix; "abc" starts from 0.
    struct Case {
        const char* shown;
        float start;
    };
    for (Case c : {Case{"x12", 12}, Case{"abc", 0}}) {
        text->SetText(c.shown);
        // The prefix has to be set before To, which needs it to read 12 out of "x12". The second
        // pass finds the component in place and keeps it with its prefix.
        if (!go->GetComponent<ZinTweenNumber>()) go->AddComponent<ZinTweenNumber>()->forwardSuffix = "x";
        ZinTweenNumber* tw = ZinTweenNumber::To(text, 20.0f, 0.5f);
        ASSERT_NE(tw, nullptr);
        EXPECT_FLOAT_EQ(tw->from, c.start);
        EXPECT_EQ(text->text(), "x" + std::to_string(static_cast<int>(c.start)));
        std::vector<std::string> shown;
        for (int i = 0; i < 40; ++i) {
            Step();
            // Keeps each change of the text once. The loop runs 40 frames where the tween needs
            // 30, so the last entry is the final value.
            if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
        }
        EXPECT_EQ(text->text(), "x20");
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that each text begins with the prefix.
        for (const auto& s : shown) EXPECT_EQ(s.rfind("x", 0), 0u) << s;
    }
    // Truncation toward zero, and the plain form without isDefaultIntShow.
    auto* tw = go->GetComponent<ZinTweenNumber>();
    tw->forwardSuffix = "";
    EXPECT_EQ(tw->Format(12.9f), "12");
    EXPECT_EQ(tw->Format(-3.7f), "-3");
    tw->isDefaultIntShow = false;
    EXPECT_EQ(tw->Format(12.5f), "12.5");
    EXPECT_FLOAT_EQ(ZinTweenNumber::ParseShown(" 7.5 ", ""), 7.5f);
    // Spaces around a number are accepted, but trailing letters make the whole text count as 0 and
    // not as 12.
    EXPECT_FLOAT_EQ(ZinTweenNumber::ParseShown("12abc", ""), 0.0f);
}

TEST_F(TweenTest, StartersAndTheirStartValues) {
    // Set up first, because the errors checked at the end of the test are logged while it is in
    // scope.
    engine::testing::LogCapture log;
    EXPECT_EQ(ZinTweenPos::To(nullptr, Vector3{1, 2, 3}, 1.0f), nullptr);
    EXPECT_EQ(ZinTweenScale::Scale(nullptr, Vector3::one(), 1.0f), nullptr);
    EXPECT_EQ(ZinTweenNumber::To(static_cast<engine::Text*>(nullptr), 1.0f, 1.0f), nullptr);

    GameObject* parent = MakeUi("parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* go = MakeUi("child", parent);
    go->transform()->SetLocalPosition({5, 6, 0});

    // Positions start where the object is, in the space asked for.
    ZinTweenPos* pos = ZinTweenPos::To(go, Vector3{0, 0, 0}, 1.0f, {}, 0, Space::World);
    EXPECT_EQ(pos->from, (Vector3{105, 6, 0}));
    EXPECT_EQ(pos->spaceType, Space::World);
    EXPECT_EQ(ZinTweenPos::To(go, Vector3{0, 0, 0}, 1.0f), pos);  // the component is reused
    EXPECT_EQ(pos->from, (Vector3{5, 6, 0}));
    EXPECT_EQ(pos->spaceType, Space::Local);
    // Otherwise the position tween would go on moving the object during the frames stepped below.
    pos->Stop();

    go->transform()->SetLocalScale({2, 2, 2});
    EXPECT_EQ(ZinTweenScale::Scale(go, Vector3::one(), 1.0f)->from, (Vector3{2, 2, 2}));
    EXPECT_EQ(ZinTweenRot::RotateTo(go, Vector3{0, 0, 90}, 1.0f)->from, (Vector3{0, 0, 0}));

    auto* image = go->AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    ZinTweenColor* color = ZinTweenColor::To(go, engine::Color{0, 0, 1, 1}, 1.0f);
    EXPECT_EQ(color->from, (engine::Color{1, 0, 0, 1}));
    // Half of the one second play: red has gone from 1 to about 0.5 on its way to 0.
    Step(30);
    EXPECT_NEAR(image->color().r, 0.5f, 0.02f);

    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({40, 20});
    ZinTweenSize* size = ZinTweenSize::Size(go, engine::Vector2{80, 40}, 1.0f);
    EXPECT_FLOAT_EQ(size->from.x, 40);
    size->StopAndEnd(false);
    EXPECT_FLOAT_EQ(rt->rect().width, 80);

    // Opacity starts from the last number applied, not the group's present alpha; the group is added.
    GameObject* fade = MakeUi("fade");
    // The tween has applied nothing yet, so it starts from 0 and sets the newly added group to 0
    // at once. After the jump to 1, that is the last number applied, so the fade out further down
    // starts from 1.
    ZinTweenAlpha* alpha = ZinTweenAlpha::To(fade, 1.0f, 1.0f);
    ASSERT_NE(fade->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(alpha->from, 0.0f);
    EXPECT_FLOAT_EQ(fade->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    alpha->StopAndEnd(false);
    EXPECT_FLOAT_EQ(fade->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ZinTweenAlpha::To(fade, 0.0f, 1.0f)->from, 1.0f);

    // The text starters do not apply to opacity: logged, null.
    auto* label = MakeUi("label")->AddComponent<engine::Text>();
    EXPECT_EQ(ZinTweenAlpha::To(label, 1.0f, 1.0f), nullptr);
    EXPECT_TRUE(log.HasError("TweenAlpha不适用该方法"));
    // The base class has no value to apply.
    go->AddComponent<ZinTweenBase>()->ResetToFrom();
    EXPECT_TRUE(log.HasError("错误，子类未实现"));
}

TEST_F(TweenTest, BackOutOvershootsUnclamped) {
    GameObject* go = MakeUi("tw");
    float peak = 0;
    ZinTweenScale* tw = ZinTweenScale::Scale(go, Vector3{0, 0, 0}, Vector3{1, 1, 1}, 0.5f, {}, 0, Ease::BackOut);
    // The handler receives the eased value as its last argument. BackOut is already near 1.088
    // halfway, so a peak above 1.05 proves that nothing clamps it at 1, while the last step still
    // lands exactly on the target.
    tw->OnUpdate.Add([&](ZinTweenBase*, float, float v) { peak = std::max(peak, v); });
    Step(40);
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

// autoPlay starts a tween once, on the component's first start; autoPlayEnabled starts it each
// time the object is enabled. One child of the layout uses each setting.
TEST_F(TweenTest, AutoPlayOnStartVersusOnEnable) {
    const char* layout = R"({
      "name": "auto", "components": [{"type": "RectTransform"}],
      "children": [
        {"name": "once", "components": [{"type": "RectTransform"},
          {"type": "ZinTweenPos", "autoPlay": true, "from": [0, 0], "to": [60, 0], "duration": 0.5}]},
        {"name": "each", "components": [{"type": "RectTransform"},
          {"type": "ZinTweenPos", "autoPlayEnabled": true, "from": [0, 0], "to": [60, 0], "duration": 0.5,
           "easeType": "CustomCurve", "customCurve": [[0, 0], [1, 2]], "playType": "Onece"}]}
      ]})";
    auto detached = engine::LayoutLoader::FromText(layout, "tests/auto");
    ASSERT_NE(detached, nullptr);
    // The loader returns a detached tree owned by the pointer; moving it hands that ownership to
    // the scene, and the raw pointers are used from then on.
    GameObject* root = GameObject::AttachDetached(std::move(detached));
    GameObject* once = root->transform()->Find("once")->gameObject();
    GameObject* each = root->transform()->Find("each")->gameObject();
    EXPECT_EQ(each->GetComponent<ZinTweenPos>()->customCurve.keys().size(), 2u);
    Step(60);
    EXPECT_FLOAT_EQ(once->transform()->localPosition().x, 60);
    EXPECT_FLOAT_EQ(each->transform()->localPosition().x, 120);  // the curve ends at 2

    // Shown again: only the enable-driven one restarts.
    for (GameObject* go : {once, each}) {
        go->SetActive(false);
        // Neither tween ever gives -1, so an object still there has not been touched. It is set
        // while the object is inactive, so that enabling it is what puts the second one back to 0.
        go->transform()->SetLocalPosition({-1, 0, 0});
        go->SetActive(true);
    }
    EXPECT_FLOAT_EQ(once->transform()->localPosition().x, -1);
    EXPECT_FLOAT_EQ(each->transform()->localPosition().x, 0);
    Step(15);
    EXPECT_FLOAT_EQ(once->transform()->localPosition().x, -1);
    // The bound is loose on purpose: it has to show movement without depending on the curve's
    // shape between its keys.
    EXPECT_GT(each->transform()->localPosition().x, 10);
}

TEST_F(TweenTest, UtilsTweenHelpers) {
    GameObject* go = MakeUi("tw");
    auto* tw = go->AddComponent<ZinTweenPos>();
    tw->to = {100, 0, 0};
    int a = 0, b = 0;
    // PlayTween takes just the tween, so the duration has to be set on the component. A quarter of
    // a second is 15 frames, which the 20 below cover.
    tw->duration = 0.25f;
    UtilsTween::SetTweenFinishEvent(tw, [&](ZinTweenBase*) { ++a; });
    UtilsTween::AddTweenFinishEvent(tw, [&](ZinTweenBase*) { ++b; });
    UtilsTween::PlayTween(tw);
    Step(20);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    UtilsTween::SetTweenFinishEvent(tw, [&](ZinTweenBase*) { b += 10; });  // replaces both
    UtilsTween::PlayTween(tw);
    // Five of 15 frames, so the tween is still running when it is disabled. Its finish action
    // would add 10 to b, and b staying at 1 shows that disabling ends a tween without the finish
    // event.
    Step(5);
    go->AddComponent<ZinTweenScale>()->Play(1.0f, {}, 0);
    UtilsTween::DisabledTweens(go);
    // Unlike SetEnabled(false), this clears isPlaying, and it reaches all the tweens on the
    // object, whatever their type.
    EXPECT_FALSE(tw->isPlaying());
    EXPECT_FALSE(go->GetComponent<ZinTweenScale>()->isPlaying());
    Step(30);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    UtilsTween::PlayTween(nullptr);
    UtilsTween::DisabledTween(nullptr);
    // The cast picks the GameObject overload. These three calls have no result to check; it is
    // enough that they return on null.
    UtilsTween::DisabledTweens(static_cast<GameObject*>(nullptr));
}

TEST_F(TweenTest, CopiesKeepSettingsAndFindTheirOwnGraphic) {
    GameObject* go = MakeUi("src");
    auto* img = go->AddComponent<engine::Image>();
    auto* tw = go->AddComponent<ZinTweenColor>();
    tw->to = {0, 0, 0, 1};
    tw->duration = 0.7f;
    // Points the source at its own image. After copying, the reference must lead to the copy's
    // image, or the copy would colour the original.
    tw->g = img;
    GameObject* copy = engine::Instantiate(go);
    auto* ctw = copy->GetComponent<ZinTweenColor>();
    EXPECT_FLOAT_EQ(ctw->duration, 0.7f);
    EXPECT_EQ(ctw->g.Get(), copy->GetComponent<engine::Image>());
    ctw->SetToTarget();
    EXPECT_EQ(copy->GetComponent<engine::Image>()->color(), (engine::Color{0, 0, 0, 1}));
    // The source image is still white after the copy was set to black, so the two share no
    // graphic.
    EXPECT_EQ(img->color(), engine::Color::white());
}

}  // namespace
