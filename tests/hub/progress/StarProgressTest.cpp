// The two star progress bars built in code: star places and thresholds, which star flies on a right step,
// the slider and blocker around the animation, the counter bar's right and wrong answers.

#include <gtest/gtest.h>

#include "core/audio/SoundManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/progress/OtherGameStarProgress2.h"
#include "tests/hub/HubFixture.h"
#include "ui/tween/ZinTweenNumber.h"
#include "ui/tween/ZinTweenPos.h"
#include "ui/widgets/GameStarOG.h"

namespace {

using engine::GameObject;

// Builds both progress bars from bare game objects and checks them as the harness clock is
// stepped. A test makes a bar, sets its starting value, plays a step, then reads the bar at
// moments picked between the wait, the star's flight and the slider's move. The flight and the
// slider run one after the other, so stepping too far in one go would hide the order being tested.
// The end callback writes into the fixture, so a test can tell a finished animation from one still
// running or stopped.
class StarProgressTest : public HubFixture {
protected:
    StarProgressTest() {
        StartUi();
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    GameObject* Ui(const std::string& name, GameObject* parent, engine::Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    // The parts both bars share, under an inactive bar object: a 600-wide slider at the bar's origin with its
    // number tween (0.3 s), a flying star (0.4 s) and a blocker.
    template <typename Bar>
    Bar* MakeBar() {
        GameObject* go = Ui("bar", canvas);
        // Kept inactive while its fields are wired; the caller switches the bar on once its own
        // parts are in place too.
        go->SetActive(false);
        GameObject* slider = Ui("slider", go, {600, 40});
        auto* tw = slider->AddComponent<ZinTweenNumber>();
        tw->duration = 0.3f;
        GameObject* fly = Ui("fly", go, {60, 60});
        auto* move = fly->AddComponent<ZinTweenPos>();
        move->duration = 0.4f;
        GameObject* top = Ui("top", go);
        Bar* bar = go->AddComponent<Bar>();
        bar->starSlider = slider->AddComponent<engine::Slider>();
        bar->sliderTW = tw;
        bar->starTw = move;
        bar->top = top;
        bar->OnTweenEnd = [this] { ++ends; };
        return bar;
    }
    // Gives back an active bar that already has three stars, so tests that need three do not call
    // SetStarCount.
    OtherGameStarProgress* MakeStarBar() {
        auto* bar = MakeBar<OtherGameStarProgress>();
        GameObject* star = Ui("star", bar->gameObject(), {80, 80});
        auto* s = star->AddComponent<GameStarOG>();
        s->light = Ui("light", star);
        bar->starSrc = s;
        bar->gameObject()->SetActive(true);
        return bar;
    }
    // Which effect is playing: stopping it must leave none.
    static bool Playing(const std::string& path) {
        // Asking stops the effect, so a second call for the same path gives false unless it was
        // played again. Example: with one effect playing, the count goes from 1 to 0 for its own
        // path and stays 1 for another.
        SoundManager* sound = SoundManager::inst();
        const int before = sound->playingEffectCount();
        sound->StopSe(path);
        return before > 0 && sound->playingEffectCount() < before;
    }
    static std::vector<bool> Open(OtherGameStarProgress* bar) {
        std::vector<bool> open;
        for (const auto& s : bar->stars) open.push_back(s->isOpen);
        return open;
    }

    GameObject* canvas = nullptr;
    int ends = 0;
};

TEST_F(StarProgressTest, StarsSitAtTheirShareOfTheSliderAndOpenAtItLessAMargin) {
    OtherGameStarProgress* bar = MakeStarBar();
    bar->SetStarCount(3);
    ASSERT_EQ(bar->stars.size(), 3u);
    // The slider spans -300 to 300 and star i sits at -300 + 600 * (i + 1) / 3.
    const float xs[] = {-100, 100, 300};
    const float rates[] = {1.0f / 3 - 0.0001f, 2.0f / 3 - 0.0001f, 0.9999f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bar->stars[i]->transform()->localPosition().x, xs[i], 1e-3f) << i;
        EXPECT_NEAR(bar->stars[i]->openValueRate, rates[i], 1e-6f) << i;
        EXPECT_TRUE(bar->stars[i]->gameObject()->activeSelf());
    }
    EXPECT_FALSE(bar->starSrc->gameObject()->activeSelf());
    // Exactly one third opens the first star because its threshold lies 0.0001 lower, so float
    // rounding of the share cannot keep it shut.
    bar->SetValue(1.0f / 3);
    EXPECT_EQ(Open(bar), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(bar->starSlider->value(), 1.0f / 3);
    EXPECT_FALSE(bar->top->activeSelf());

    // Fewer stars go to the spares, which serve the next count before any new copy.
    bar->SetStarCount(5);
    bar->SetStarCount(2);
    EXPECT_EQ(bar->stars.size(), 2u);
    EXPECT_EQ(bar->stars_un.size(), 3u);
    // The three spares stay children of the bar, so going from five stars to two leaves the child
    // count unchanged.
    EXPECT_EQ(bar->gameObject()->transform()->childCount(), 4 + 5);  // slider, fly, top, template, five stars
    EXPECT_NEAR(bar->stars[0]->transform()->localPosition().x, 0.0f, 1e-3f);
}

TEST_F(StarProgressTest, ARightStepFliesOnlyTheHighestNewStarThenFillsTheSlider) {
    OtherGameStarProgress* bar = MakeStarBar();
    bar->SetValue(0.5f);
    EXPECT_EQ(Open(bar), (std::vector<bool>{true, false, false}));
    // PlayAnimal takes a world position; the star is a child of the bar, so its local y reads -300
    // again below.
    const engine::Vector3 from = bar->transform()->TransformPoint({0, -300, 0});
    // From 0.5 to 1 the step passes the thresholds of the second and third stars, and only the
    // third flies.
    EXPECT_TRUE(bar->PlayAnimal(1.0f, from));
    EXPECT_TRUE(bar->top->activeSelf());
    EXPECT_TRUE(bar->starTwTf->gameObject()->activeSelf());
    EXPECT_TRUE(Playing("se/right"));
    // The flight lasts 0.4 s and is over by 0.95 s, so the star still sits at its start here.
    harness->StepSeconds(0.45);  // still waiting to fly
    EXPECT_NEAR(bar->starTwTf->localPosition().y, -300.0f, 1.0f);
    harness->StepSeconds(0.5);  // flown
    EXPECT_EQ(Open(bar), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(bar->starTwTf->gameObject()->activeSelf());
    // Landing is not the end: the slider's 0.3 s move follows, and the callback comes after it.
    EXPECT_EQ(ends, 0);
    harness->StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->starSlider->value(), 1.0f);
    EXPECT_FALSE(bar->top->activeSelf());
    EXPECT_EQ(ends, 1);
    // The skipped star opens with the next set.
    bar->SetValue(1.0f);
    EXPECT_EQ(Open(bar), (std::vector<bool>{true, true, true}));
}

TEST_F(StarProgressTest, AStepReachingNoNewStarOnlyMovesTheSlider) {
    OtherGameStarProgress* bar = MakeStarBar();
    bar->SetValue(0.0f);
    const float threshold = bar->stars[0]->openValueRate;
    // A value equal to the threshold does not launch the star; it has to be passed.
    for (float val : {0.2f, threshold}) {
        ends = 0;
        EXPECT_FALSE(bar->PlayAnimal(val)) << val;
        EXPECT_TRUE(Playing("se/right"));
        EXPECT_FALSE(bar->starTwTf->gameObject()->activeSelf());
        harness->StepSeconds(0.35);
        EXPECT_FLOAT_EQ(bar->starSlider->value(), val);
        EXPECT_EQ(ends, 1);
    }
    EXPECT_EQ(Open(bar), (std::vector<bool>{false, false, false}));
    // Without sounds nothing plays; stopped animations end without their callbacks.
    bar->rightSoundPath.clear();
    bar->starSoundPath.clear();
    ends = 0;
    EXPECT_TRUE(bar->PlayAnimal(0.5f));
    // Playing stopped the earlier steps' sounds, so a count of zero speaks for this step alone.
    EXPECT_EQ(SoundManager::inst()->playingEffectCount(), 0);
    bar->StopAllTw();
    // Longer than the wait, flight and slider move together, so a callback that survived the stop
    // would have shown up.
    harness->StepSeconds(1.5);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(bar->stars[0]->isOpen);
}

TEST_F(StarProgressTest, TheCounterBarCountsARightAnswerOnLandingAndAWrongOneNever) {
    auto* bar = MakeBar<OtherGameStarProgress2>();
    GameObject* target = Ui("target", bar->gameObject());
    target->transform()->SetLocalPosition({250, 120, 0});
    bar->starTarget = target->transform();
    bar->starTxt = Ui("count", bar->gameObject())->AddComponent<engine::Text>();
    bar->gameObject()->SetActive(true);
    bar->SetStar(2);
    EXPECT_EQ(bar->starTxt->text(), "2");
    bar->SetValue(0.0f);

    // The second argument is the stars won: 0 plays the error sound and moves the slider at once,
    // with no flight.
    bar->PlayAnimal(0.5f, 0);
    EXPECT_TRUE(Playing("se/error"));
    EXPECT_FALSE(bar->starTwTf->gameObject()->activeSelf());
    harness->StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->starSlider->value(), 0.5f);
    EXPECT_EQ(bar->getedStar, 2);
    EXPECT_EQ(ends, 1);

    bar->PlayAnimal(1.0f, 1, bar->transform()->TransformPoint({0, -200, 0}));
    EXPECT_TRUE(Playing("se/right"));
    EXPECT_TRUE(bar->top->activeSelf());
    // The count rises when the star lands, before the slider has finished.
    harness->StepSeconds(0.95);
    EXPECT_EQ(bar->getedStar, 3);
    EXPECT_EQ(bar->starTxt->text(), "3");
    EXPECT_FALSE(bar->starTwTf->gameObject()->activeSelf());
    harness->StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->starSlider->value(), 1.0f);
    EXPECT_FALSE(bar->top->activeSelf());
    // The wrong answer ended with a callback as well, so this is the second.
    EXPECT_EQ(ends, 2);
    // Adds to the count at once, without an animation: 3 + 4 = 7.
    bar->addStar(4);
    EXPECT_EQ(bar->starTxt->text(), "7");
}

}  // namespace
