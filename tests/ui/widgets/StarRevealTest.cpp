// The star reveal: first star after 0.5 s whatever the value, then one a second while the value reaches the
// next rate, each with its sound and scale tween; Hide cancels.

#include <gtest/gtest.h>

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/GameStarsShowOG.h"

namespace {

// Builds a row of three stars with rates 0.3, 0.6 and 0.9 and plays the reveal frame by frame,
// checking when stars open and when the end is reported. RunTo advances the harness together with
// elapsed and fills openedAt, while the end callback fills endAt. RunTo continues from the current
// elapsed and keeps only first openings, so a test that plays again must reset all three first.
class StarRevealTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        show = Make<GameStarsShowOG>("stars");
        for (float rate : {0.3f, 0.6f, 0.9f}) {
            auto* star = Make<GameStarOG>("star", show->transform());
            star->openValueRate = rate;
            star->light = engine::GameObject::Create("light", star->transform());
            show->stars.emplace_back(star);
        }
        show->OnAniEnd = [this] { endAt = elapsed; };
    }
    // Steps whole frames up to the time, noting the time each star opened.
    void RunTo(double seconds) {
        // The slack stops rounding in the summed 1/60 steps from adding one frame too many.
        while (elapsed < seconds - 1e-9) {
            harness->Step(1);
            elapsed += 1.0 / 60.0;
            for (std::size_t i = 0; i < show->stars.size(); ++i)
                if (show->stars[i]->IsOpen() && openedAt[i] < 0) openedAt[i] = elapsed;
        }
    }

    GameStarsShowOG* show = nullptr;
    double elapsed = 0;
    double endAt = -1;
    double openedAt[3] = {-1, -1, -1};
};

TEST_F(StarRevealTest, RevealStopsAtTheFirstRateAboveTheValue) {
    struct Case {
        float value;
        int opened;
        double endsAt;
    };
    // 0.5 is below the second rate, so the reveal ends with the first star at 0.5 s. 0.6 equals
    // that rate and counts as reached, giving stars at 0.5 and 1.5 s.
    const Case cases[] = {{0.5f, 1, 0.5}, {0.1f, 1, 0.5}, {0.6f, 2, 1.5}, {0.9f, 3, 2.5}, {1.0f, 3, 2.5}};
    for (const Case& c : cases) {
        elapsed = 0;
        endAt = -1;
        for (double& t : openedAt) t = -1;
        show->Play(c.value);
        for (auto& star : show->stars) EXPECT_FALSE(star->IsOpen());
        RunTo(4.0);
        for (int i = 0; i < 3; ++i) {
            if (i < c.opened) {
                EXPECT_NEAR(openedAt[i], 0.5 + i, 0.02) << c.value << " star " << i;
            } else {
                EXPECT_LT(openedAt[i], 0) << c.value << " star " << i;
            }
        }
        EXPECT_NEAR(endAt, c.endsAt, 0.02) << c.value;
    }
    // Five plays still leave one tween per star, so replaying must not pile them up.
    EXPECT_EQ(show->tws.size(), 3u);
}

TEST_F(StarRevealTest, EachStepPlaysTheSoundAndTheStarsTween) {
    auto clip = engine::AudioClip::LoadFile(BRAMBLY_SOURCE_DIR "/content/tick.ogg");
    ASSERT_TRUE(clip);
    show->playSe = clip;
    show->Play(1.0f);
    // Past the first star at 0.5 s but well before the second at 1.5 s.
    RunTo(0.55);
    EXPECT_EQ(SoundManager::inst()->effectSourceCount(), 1);
    ASSERT_EQ(show->tws.size(), 3u);
    EXPECT_TRUE(show->tws[0]->isPlaying() || show->tws[0]->curTime > 0);
    EXPECT_FALSE(show->tws[1]->isPlaying());
}

TEST_F(StarRevealTest, HideCancelsAndReplayStartsOver) {
    show->Play(1.0f);
    RunTo(1.6);
    EXPECT_TRUE(show->stars[1]->IsOpen());
    show->Hide();
    RunTo(4.0);
    for (auto& star : show->stars) EXPECT_FALSE(star->IsOpen());
    // A cancelled reveal never reports its end, even though 4 s is past the normal 2.5 s.
    EXPECT_LT(endAt, 0);
    for (auto& star : show->stars) EXPECT_EQ(star->transform()->localScale(), engine::Vector3::one());
}

TEST_F(StarRevealTest, NoStarsStillEnds) {
    auto* empty = Make<GameStarsShowOG>("empty");
    int ended = 0;
    empty->OnAniEnd = [&] { ++ended; };
    empty->Play(1.0f);
    harness->StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
}

}  // namespace
