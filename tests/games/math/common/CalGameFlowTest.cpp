/*
 * Drives the run logic without any view: answers go in, frames are stepped by hand, and the
 * callbacks write what happened into a log that the tests compare. A right answer moves on at
 * once, while a wrong one first holds the run for three seconds of frames and then moves on or
 * ends it, depending on the mode. Callbacks and mode are set before Replay, which starts a run at
 * question 0. Sounds go to a separate list, so they never disturb the order of events in the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../MathTestSupport.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TempDir.h"
#include "games/math/common/CalGameFlow.h"

namespace {

using Result = CalGameFlow::AnswerResult;
// Three seconds are 180 of these frames. The tests look at 179 and 181, one frame to either side,
// so rounding in the summed floats cannot decide the result.
constexpr float kFrame = 1.0f / 60;

// A flow with every event written down as text, a preferences store of its own and a clock the test sets.
class CalGameFlowTest : public math_test::MathFixture {
protected:
    void SetUp() override {
        MathFixture::SetUp();
        engine::Prefs::Open(dir_.path() / "prefs.db");
        Wire(flow);
    }
    void TearDown() override {
        engine::Prefs::Close();
        MathFixture::TearDown();
    }

    // Assigning a new CalGameFlow replaces the callbacks, the key and the clock too, so a test
    // that does so must call this again before Replay.
    void Wire(CalGameFlow& f) {
        f.bestKey = "CalCube_Extrain_1";
        f.OnQuesion = [this](int i) { log.push_back("q" + std::to_string(i)); };
        f.OnInterstitial = [this] { log.push_back("ad"); };
        f.OnSound = [this](std::string_view s) { sounds.emplace_back(s); };
        // The seconds left are cut to a whole number and repeats are dropped, so 2.98, 2.97 and so
        // on leave a single "(2)". The first report already lies below 3, hence no "(3)" in the
        // expected logs.
        f.OnErrorTime = [this](float s) {
            const std::string text = "(" + std::to_string(static_cast<int>(s)) + ")";
            if (log.empty() || log.back() != text) log.push_back(text);
        };
        f.DoOver = [this](int right, float seconds) {
            log.push_back("over " + std::to_string(right));
            overSeconds = seconds;
        };
        f.nowMilSecond = [this] { return nowMs; };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) flow.Update(kFrame);
    }

    CalGameFlow flow;
    std::vector<std::string> log;
    std::vector<std::string> sounds;
    // Stays negative until DoOver reports, so an end that never came cannot pass for a short run.
    float overSeconds = -1;
    std::int64_t nowMs = 100000;

private:
    engine::testing::TempDir dir_;
};

TEST_F(CalGameFlowTest, AWrongAnswerShowsTheRightOneThreeSecondsThenFollowsTheMode) {
    struct Case {
        CalGameModeType mode;
        std::vector<std::string> after;  // events from the wrong answer on
        int score;                       // the score once it is over
        bool continues;                  // Continue still resumes the run
    };
    const Case cases[] = {
        {CalGameModeType::Timer, {"(2)", "(1)", "(0)", "q3"}, 0, true},
        {CalGameModeType::Extrain, {"(2)", "(1)", "(0)", "q3"}, 0, true},
        // The run ends on it and its score stands as the result.
        {CalGameModeType::Endless, {"(2)", "(1)", "(0)", "over 2"}, 2, false},
    };
    // Two right answers lead to question 2 with a score of 2. The wrong one then either clears the
    // score and goes on to question 3, or in Endless ends the run with the 2 kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToName(c.mode)));
        flow = CalGameFlow();
        Wire(flow);
        flow.modeType = c.mode;
        flow.Replay();
        EXPECT_EQ(flow.OnAnswer(true), Result::Right);
        EXPECT_EQ(flow.OnAnswer(true), Result::Right);
        // Drops q0 to q2, so the log starts at the wrong answer.
        log.clear();
        EXPECT_EQ(flow.OnAnswer(false), Result::Wrong);
        EXPECT_EQ(flow.OnAnswer(true), Result::Ignored) << "clicks wait while the right answer shows";
        EXPECT_EQ(sounds.back(), "se/error");
        Frames(179);
        EXPECT_TRUE(flow.isErroring) << "still showing after 179 frames";
        Frames(2);
        EXPECT_EQ(log, c.after);
        EXPECT_EQ(flow.rightCount, c.score);
        EXPECT_EQ(flow.Continue(), c.continues);
        Frames(600);
        EXPECT_EQ(log, c.after) << "nothing more happens by itself";
    }
}

TEST_F(CalGameFlowTest, EveryFourthMoveAsksForAnInterstitial) {
    flow.modeType = CalGameModeType::Extrain;
    flow.Replay();
    std::vector<int> adsAt;
    // Takes the place of the logging callback. The index has already moved on when the request
    // comes, so the fourth answer records 4.
    flow.OnInterstitial = [&] { adsAt.push_back(flow.qIndex); };
    for (int i = 0; i < 7; ++i) flow.OnAnswer(true);
    // A wrong answer moves on after its 3 s and counts as a move.
    flow.OnAnswer(false);
    Frames(181);
    EXPECT_EQ(flow.qIndex, 8);
    // Seven right answers and the wrong one made eight moves; five more reach 13 and pass 12, the
    // third request.
    for (int i = 0; i < 5; ++i) flow.OnAnswer(true);
    EXPECT_EQ(adsAt, (std::vector<int>{4, 8, 12}));
}

TEST_F(CalGameFlowTest, TheRunEndsOnceAndStaysOverUntilAReplay) {
    flow.modeType = CalGameModeType::Timer;
    flow.Replay();
    flow.OnAnswer(true);
    flow.OnAnswer(false);
    // One second into the three-second display, so both ends arrive while the wrong answer is
    // still pending.
    Frames(60);
    flow.toOver();  // the 60 s countdown runs out while the right answer shows
    flow.toOver();  // and the per-answer countdown too
    EXPECT_EQ(log.back(), "over 0");
    EXPECT_FALSE(flow.isErroring);
    EXPECT_FALSE(flow.Continue()) << "resuming after the end restarts nothing";
    EXPECT_TRUE(flow.isStop);
    EXPECT_EQ(flow.OnAnswer(true), Result::Ignored);
    Frames(600);
    int overs = 0;
    // Searching backwards from position 0 can match only at the start, so this counts the entries
    // that begin with "over".
    for (const auto& e : log) overs += e.rfind("over", 0) == 0;
    EXPECT_EQ(overs, 1);
    // The right answer moved from 0 to 1; the move the wrong answer had pending must be dropped by
    // the end.
    EXPECT_EQ(flow.qIndex, 1) << "no question follows the end";

    flow.Replay();
    EXPECT_FALSE(flow.isOver());
    EXPECT_EQ(flow.qIndex, 0);
    EXPECT_EQ(flow.OnAnswer(true), Result::Right);
}

TEST_F(CalGameFlowTest, TimeCountsOnlyWhileRunning) {
    flow.modeType = CalGameModeType::Endless;
    flow.Replay();
    EXPECT_TRUE(flow.Update(kFrame)) << "the game's own step runs";
    // With the update above this makes 60 frames, or 1 s. The 121 frames while stopped add
    // nothing, and the 60 after Continue bring the total to 2 s, which the wrong answer freezes.
    Frames(59);
    flow.Stop();
    EXPECT_FALSE(flow.Update(kFrame));
    Frames(120);
    EXPECT_TRUE(flow.Continue());
    Frames(60);
    flow.OnAnswer(false);
    Frames(200);  // the wrong answer's display still runs while stopped
    EXPECT_NEAR(overSeconds, 2.0f, 1e-3f);
}

TEST_F(CalGameFlowTest, QuickRightAnswersClimbTheScale) {
    flow.isPianoSe = true;
    flow.Replay();
    // Nine answers use the eight notes se/0 to se/7 and wrap round to se/0, so the next quick one
    // would be se/1.
    for (int i = 0; i < 9; ++i) {
        flow.OnAnswer(true);
        nowMs += 10000;  // 10 s apart still counts as quick
    }
    // The gap is now 10001 ms, so the scale restarts at se/0 instead of going on to se/1.
    nowMs += 1;  // more than 10 s since the last
    flow.OnAnswer(true);
    flow.OnAnswer(true);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se/0", "se/1", "se/2", "se/3", "se/4", "se/5", "se/6", "se/7", "se/0",
                                                "se/0", "se/1"}));
    flow.isPianoSe = false;
    EXPECT_EQ(flow.PlaySe(), "se/right");
}

TEST_F(CalGameFlowTest, TheBestIsTheLongestRun) {
    flow.modeType = CalGameModeType::Extrain;
    flow.Replay();
    for (int i = 0; i < 5; ++i) flow.OnAnswer(true);
    flow.OnAnswer(false);
    EXPECT_EQ(flow.rightCount, 0);
    // Gets past the display of the right answer; the next three answers would be ignored during
    // it.
    Frames(181);
    for (int i = 0; i < 3; ++i) flow.OnAnswer(true);
    EXPECT_EQ(flow.rightCount, 3);
    EXPECT_EQ(flow.GetBest(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("CalCube_Extrain_1"), 5);
    // Returns the best that stands, not the score handed in.
    EXPECT_EQ(flow.setBest(4), 5);
}

TEST_F(CalGameFlowTest, SortingPopsFollowTheSameScoreRules) {
    struct Case {
        CalGameModeType mode;
        bool countdown;  // the view runs its wrong-pop countdown
        int score;
        const char* last;
    };
    const Case cases[] = {
        {CalGameModeType::Extrain, true, 0, "q2"},
        {CalGameModeType::Timer, true, 0, "q2"},
        {CalGameModeType::Endless, false, 2, "over 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToName(c.mode)));
        flow = CalGameFlow();
        Wire(flow);
        flow.modeType = c.mode;
        flow.Replay();
        flow.OnSortDone();
        flow.OnSortDone();
        // The result tells the view whether to run its own countdown. No frames are stepped here:
        // Endless is over at once, while the other modes clear the score and stay on question 2.
        EXPECT_EQ(flow.OnSortWrong(), c.countdown);
        EXPECT_EQ(flow.rightCount, c.score);
        EXPECT_EQ(log.back(), c.last);
    }
}

}  // namespace
