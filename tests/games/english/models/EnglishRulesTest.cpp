// The plain rules behind tracing, word building, the daily review and the dinosaur carousel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/english/collection/DinosaurCarousel.h"
#include "games/english/draw/StrokeJudge.h"
#include "games/english/review/ReviewQueue.h"
#include "games/english/spell/SpellingModel.h"

namespace {

// One stroke of three points along x, 50 apart, and a second one-point stroke.
StrokeJudge TwoStrokes() {
    StrokeJudge judge;
    // The second stroke lies 200 away from the first one's start, so drags along the first stay
    // well clear of it.
    judge.Reset({{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, {{0, 200, 0}}});
    return judge;
}

// The three outcomes depend on the distance to the first point: up to 40 the stroke begins,
// between 40 and 100 the drag may still come closer, and from 100 on it fails. Both limits are
// tested exactly: 40 begins and 100 fails.
TEST(StrokeJudgeTest, StartsNearTheFirstPointOrApproachesIt) {
    struct Case {
        float startX;
        bool failsAtOnce;
        bool beganAtOnce;
    };
    for (const Case& c : std::vector<Case>{{0, false, true}, {40, false, true}, {60, false, false}, {99, false, false},
                                           {100, true, false}, {150, true, false}}) {
        StrokeJudge judge = TwoStrokes();
        // Negated so that the start lies on the side away from the other points. The distance to
        // the first point is then startX itself, and the next point is 50 further.
        const auto step = judge.Begin({-c.startX, 0, 0});
        EXPECT_EQ(step.failed, c.failsAtOnce) << c.startX;
        EXPECT_EQ(step.began, c.beganAtOnce) << c.startX;
        if (c.beganAtOnce) {
            // Beginning already collects the first point, index 0.
            EXPECT_EQ(step.collected, 0);
        }
    }
    // 60 away, then within 40: the stroke begins while moving.
    StrokeJudge judge = TwoStrokes();
    judge.Begin({-60, 0, 0});
    const auto step = judge.Drag({-35, 0, 0});
    EXPECT_TRUE(step.began);
    EXPECT_EQ(step.collected, 0);
    // One point has been collected so far, the first.
    EXPECT_EQ(judge.pathLineCount, 1);
}

TEST(StrokeJudgeTest, MiddlePointsNeed30TheLast15AndReachingTheLastFinishesAtOnce) {
    StrokeJudge judge = TwoStrokes();
    judge.Begin({0, 0, 0});
    // The offsets run across the stroke, so the distance to the awaited point is just y: 31
    // collects nothing (-1), 29 collects point 1. The last point is stricter: 16 is too far, 14 is
    // enough.
    EXPECT_EQ(judge.Drag({50, 31, 0}).collected, -1);
    EXPECT_EQ(judge.Drag({50, 29, 0}).collected, 1);
    EXPECT_EQ(judge.Drag({100, 16, 0}).collected, -1);
    const auto last = judge.Drag({100, 14, 0});
    EXPECT_EQ(last.collected, 2);
    // Success comes from the drag itself, without a lift, and pathIdx has already moved on to the
    // second stroke.
    EXPECT_TRUE(last.succeeded);
    EXPECT_EQ(judge.pathIdx, 1);
    // The lift after a finished stroke finds none in progress: one failure, and no more in that drag.
    EXPECT_TRUE(judge.End().failed);
}

TEST(StrokeJudgeTest, StrayingOrLiftingEarlyFailsOnceADrag) {
    StrokeJudge judge = TwoStrokes();
    judge.Begin({0, 0, 0});
    judge.Drag({50, 0, 0});
    // The next point is (100, 0), so this position is 100 away from it. Being 16 away, as in the
    // test before, only collected nothing.
    EXPECT_TRUE(judge.Drag({100, 100, 0}).failed);
    // After the failure nothing more happens in this drag, not even at the lift.
    EXPECT_FALSE(judge.Drag({100, 0, 0}).failed);
    // Even a position right on the last point can't rescue a drag that has failed.
    EXPECT_FALSE(judge.Drag({100, 0, 0}).succeeded);
    EXPECT_FALSE(judge.End().failed);
    // A new drag, lifted before the last point.
    judge.SetStep(judge.pathIdx);
    judge.Begin({0, 0, 0});
    judge.Drag({50, 0, 0});
    EXPECT_TRUE(judge.End().failed);
    EXPECT_EQ(judge.pathIdx, 0);
}

TEST(StrokeJudgeTest, AOnePointStrokeIsDoneAtTheLiftAndThenNothingIsJudged) {
    StrokeJudge judge;
    judge.Reset({{{0, 0, 0}}});
    EXPECT_TRUE(judge.Begin({30, 0, 0}).began);
    // The only point was collected at the start, so nothing is left to reach and the lift
    // completes the stroke instead of failing it.
    EXPECT_TRUE(judge.End().succeeded);
    EXPECT_TRUE(judge.Done());
    EXPECT_EQ(judge.Begin({0, 0, 0}).collected, -1);
    StrokeJudge none;
    // A judge that was given no strokes must accept a press quietly, without reporting a failure.
    EXPECT_FALSE(none.Begin({0, 0, 0}).failed);
}

// Turns literals into strings, so that the comparisons go by text and not by pointer.
std::vector<std::string> Inputs(std::initializer_list<const char*> items) {
    return {items.begin(), items.end()};
}

TEST(SpellingModelTest, LettersSkipTheGapAndTakingBackClosesUp) {
    SpellingModel m;
    m.SetWord("ice cream");
    ASSERT_EQ(m.slotCount(), 9);
    EXPECT_TRUE(m.IsGap(3));
    for (const char* l : {"I", "C", "E", "C", "R"}) m.AddLetter(l);
    // Five letters make six entries, because the gap at slot 3 takes a place of its own.
    EXPECT_EQ(m.inputs, Inputs({"I", "C", "E", " ", "C", "R"}));
    EXPECT_EQ(m.Shown(4), "C");
    m.Remove(static_cast<int>(m.inputs.size()) - 1);
    m.Remove(static_cast<int>(m.inputs.size()) - 1);
    EXPECT_EQ(m.inputs, Inputs({"I", "C", "E", " "}));
    // The last entry is now the gap itself. Removing it takes the E before it as well, so one tap
    // always takes back a letter.
    m.Remove(static_cast<int>(m.inputs.size()) - 1);
    EXPECT_EQ(m.inputs, Inputs({"I", "C"}));

    SpellingModel s;
    s.SetWord("ab cde");
    for (const char* l : {"A", "B", "C", "D"}) s.AddLetter(l);
    ASSERT_EQ(s.inputs, Inputs({"A", "B", " ", "C", "D"}));
    // Removing B shifts the later letters one letter slot to the left, past the gap: C goes from
    // slot 3 to 1 and D from 4 to 3, while the gap stays at 2.
    EXPECT_TRUE(s.Remove(1));
    EXPECT_EQ(s.inputs, Inputs({"A", "C", " ", "D"}));
    // Slot 7 lies beyond the input, so nothing is removed.
    EXPECT_FALSE(s.Remove(7));
    s.AddLetter("E");
    EXPECT_EQ(s.Shown(4), "E");
}

TEST(SpellingModelTest, AFullRowIgnoresKeysAndTheCheckMarksEachSlot) {
    SpellingModel m;
    m.SetWord("cat");
    m.AddLetter("C");
    EXPECT_FALSE(m.IsFull());
    m.AddLetter("A");
    m.AddLetter("P");
    EXPECT_TRUE(m.IsFull());
    EXPECT_EQ(m.AddLetter("T"), SpellingModel::Added::Ignored);
    // The typed capitals match the lower-case word, so the check ignores case; only P against t is
    // wrong.
    EXPECT_EQ(m.Check(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(m.AllRight());
    SpellingModel end;
    end.SetWord("a ");
    end.AddLetter("A");
    // The one slot left is the gap, so the letter has no place. The answer differs from that of a
    // full row, which ignores the key.
    EXPECT_EQ(end.AddLetter("B"), SpellingModel::Added::GapAtEnd);
}

TEST(SpellingModelTest, LongWordsShrinkTheirRow) {
    EXPECT_FLOAT_EQ(SpellingModel::RowScale(15), 1.0f);
    EXPECT_FLOAT_EQ(SpellingModel::RowScale(8), 1.0f);
    // Above 15 slots the row shrinks in proportion: 15 / 20 = 0.75.
    EXPECT_FLOAT_EQ(SpellingModel::RowScale(20), 0.75f);
}

TEST(ReviewQueueTest, AWrongCardWaitsAtTheEndAndTheLastRightOneWins) {
    ReviewQueue q;
    q.Start({0, 1, 2});
    q.NextQuestion();
    q.Wrong();
    // The wrong card 0 moves behind 1 and 2, and the queue keeps its length.
    EXPECT_EQ(q.units, (std::vector<int>{1, 2, 0}));
    for (int expected : {1, 2}) {
        q.NextQuestion();
        EXPECT_EQ(q.Current(), expected);
        q.Right();
        EXPECT_FALSE(q.Advance());
    }
    q.NextQuestion();
    q.Wrong();
    // Card 0 is the only one left, so moving it to the end leaves it as the next question.
    EXPECT_EQ(q.Current(), 0);
    q.NextQuestion();
    q.Right();
    EXPECT_TRUE(q.Advance());
    // The questions were 0, 1, 2, 0 and 0 again. After the fifth the counter stands at 4, that
    // question's place counted from zero.
    EXPECT_EQ(q.curAnswered, 4);
    EXPECT_EQ(q.MonsterIndex(), 4);
    q.curAnswered = 10;
    // The index wraps for longer reviews: 10 gives 1, as 10 % 9 does, while 4 above stays 4.
    EXPECT_EQ(q.MonsterIndex(), 1);
}

TEST(ReviewQueueTest, AnswersAreDistinctAndNeverMoreThanTheRows) {
    int seed = 0;
    auto below = [&seed](int n) { return (seed++ * 7) % n; };
    const auto four = ReviewQueue::DrawAnswers(3, 26, 4, below);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four.front(), 3);
    for (std::size_t i = 0; i < four.size(); ++i)
        for (std::size_t j = i + 1; j < four.size(); ++j) EXPECT_NE(four[i], four[j]);
    EXPECT_EQ(ReviewQueue::DrawAnswers(1, 2, 4, below).size(), 2u);
    // With no rows the draw has to stop before asking for a number, since `% 0` is undefined.
    EXPECT_TRUE(ReviewQueue::DrawAnswers(0, 0, 4, below).empty());
}

TEST(DinosaurCarouselTest, WrapsAtBothEndsAndUnlocksAtItsValue) {
    DinosaurCarousel c;
    c.Step(-1, 10);
    EXPECT_EQ(c.Shown(10), 9);
    c.Step(1, 10);
    EXPECT_EQ(c.Shown(10), 0);
    // With no dinosaurs there is no valid index, which is reported as -1.
    EXPECT_EQ(c.Shown(0), -1);
    // Reaching the value exactly is enough: 20 of 20 is open, 19 is still locked.
    EXPECT_FALSE(DinosaurCarousel::IsLocked(20, 20));
    EXPECT_TRUE(DinosaurCarousel::IsLocked(19, 20));
}

}  // namespace
