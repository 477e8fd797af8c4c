// The daily review window in the running app: the bar's stars open on every third right answer and fly to
// the counter once all nine are right, the quit question is gone once it is won, a wrong answer brings its card
// back at the end, and a review that gives no star still ends and closes.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Prefs.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/review/EnglishGameWrap.h"
#include "games/english/review/EnglishReviewWindow.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/english/group/EnglishHubFixture.h"
#include "ui/widgets/GameStarOG.h"

namespace {

constexpr const char* kAnswer = "UIEngine/windows/englishreviewwindow/content/answersList/content/item";

class EnglishReviewSceneTest : public EnglishHubFixture {
protected:
    // stars: the daily task's reward, which the bar shows as its stars.
    EnglishReviewWindow& Open(int stars) {
        auto task = OtherGameDailyTaskMgr::inst().GetTaskTableData(OtherGameDailyTaskType::EnglishGame);
        EXPECT_TRUE(task);
        if (task) task->rewardCount = stars;
        for (int id = 1; id <= 9; ++id) EnglishLearnStateMgr::inst().LearnAlphabet(id, true);
        auto cards = EnglishGameWrap::BuildReviewCards();
        EXPECT_EQ(cards.size(), 9u);
        EnglishReviewWindow::inst()->SetDataAndShow(std::move(cards), EnglishGameWrap::kAnswers, stars);
        harness->StepSeconds(1.2);
        return *EnglishReviewWindow::inst();
    }
    // Taps an answer and waits for the next question (or the end).
    void Answer(EnglishReviewWindow& w, bool right) {
        harness->StepSeconds(0.6);
        ASSERT_GE(w.rightIdx, 0);
        const int pick = right ? w.rightIdx : (w.rightIdx + 1) % static_cast<int>(w.answers.size());
        const int asked = w.queue.curAnswered;
        ASSERT_TRUE(Tap(kAnswer + std::to_string(pick)));
        ASSERT_TRUE(StepUntilShowing([&] { return w.queue.curAnswered != asked || w.isHiding; }, 8));
    }
    static int OpenStars(const OtherGameStarProgress& bar) {
        int open = 0;
        for (const auto& star : bar.GetAllStars())
            if (star && star->IsOpen()) ++open;
        return open;
    }
};

TEST_F(EnglishReviewSceneTest, StarsOpenOnEveryThirdRightAnswerThenTheWonReviewClosesItself) {
    const int ext = EnglishGameMgr::inst().extStar;
    EnglishReviewWindow& w = Open(3);
    ASSERT_EQ(w.progress->GetAllStars().size(), 3u);
    for (int answered = 1; answered <= 9; ++answered) {
        Answer(w, true);
        harness->StepSeconds(1.2);
        if (answered < 9) {
            EXPECT_EQ(OpenStars(*w.progress), answered / 3) << "after " << answered;
        }
    }
    EXPECT_TRUE(w.isHiding);
    // Won: the close button and the back key ask nothing any more.
    ASSERT_TRUE(Tap("UIEngine/windows/englishreviewwindow/content/topMenu/top/btnCloseR"));
    harness->StepSeconds(0.3);
    EXPECT_FALSE(Showing<ExitGameWindow>());
    ASSERT_TRUE(StepUntilShowing([] { return !Showing<EnglishReviewWindow>(); }, 6));
    EXPECT_EQ(EnglishGameMgr::inst().extStar, ext + 3);
    EXPECT_EQ(engine::Prefs::GetString("OG_DailyTask_1"), OtherGameDailyTaskMgr::Today());
}

TEST_F(EnglishReviewSceneTest, AWrongAnswerBringsItsCardBackAndAReviewWithoutStarsStillEnds) {
    const int ext = EnglishGameMgr::inst().extStar;
    EnglishReviewWindow& w = Open(0);
    EXPECT_TRUE(w.progress->GetAllStars().empty());
    const int first = w.queue.Current();
    Answer(w, false);
    EXPECT_EQ(w.queue.units.size(), 9u);
    EXPECT_EQ(w.queue.units.back(), first);
    int questions = 1;
    while (!w.isHiding && questions < 20) {
        Answer(w, true);
        ++questions;
    }
    EXPECT_EQ(questions, 10);
    ASSERT_TRUE(StepUntilShowing([] { return !Showing<EnglishReviewWindow>(); }, 6));
    EXPECT_EQ(EnglishGameMgr::inst().extStar, ext);
    EXPECT_EQ(engine::Prefs::GetString("OG_DailyTask_1"), OtherGameDailyTaskMgr::Today());
}

}  // namespace
