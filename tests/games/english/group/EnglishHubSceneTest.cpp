// The English hub opened as a child opens it: the hub's window, its English group, then the choice windows
// into the games; word building played to its result, the daily review won from the monster panel, the
// dinosaur collection browsed. Screenshots of each screen (open them and look).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/language/LanguageManager.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "games/english/collection/EnglishCollectionWindow.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "games/english/draw/AlphabetDrawWindow.h"
#include "games/english/group/EnglishGameGroupWindow.h"
#include "games/english/items/EnglishGameListItem.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "games/english/review/EnglishGameWrap.h"
#include "games/english/review/EnglishReviewWindow.h"
#include "games/english/select/AlphabetSelectGroupWindow.h"
#include "games/english/select/AlphabetSelectWindow.h"
#include "games/english/select/EnglishWordSelectWindow.h"
#include "games/english/select/NumberSelectWindow.h"
#include "games/english/spell/EnglishWordGuestWindow.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "hub/morefun/MoreFunWindow.h"
#include "tests/games/english/group/EnglishHubFixture.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/lists/ZinListView.h"

namespace {

// Adds typing on the letter keys to the hub fixture. Spell reads the expected word from the window
// itself, so the tests hold for whatever words the tables contain.
class EnglishHubSceneTest : public EnglishHubFixture {
protected:
    // Types the word shown and confirms it.
    void Spell(EnglishWordGuestWindow* w, bool right) {
        const std::string word = w->units[static_cast<std::size_t>(w->curAnswer)]->word;
        for (char c : word) {
            // A space has no key to tap: "ice cream" takes eight taps.
            if (c == ' ') continue;
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // A wrong word is made by moving each letter one on, with Z going round to A so that
            // the key always exists. "cat" is typed as DBU, which fills as many slots as the right
            // word but matches none of them.
            if (!right) up = up == 'Z' ? 'A' : static_cast<char>(up + 1);
            ASSERT_TRUE(Tap(std::string(kWindows) + "englishwordguestwindow/keys/key" + up)) << up;
            // A key takes the next tap after its 0.2 s cooldown (a doubled letter).
            harness->StepSeconds(0.25);
        }
        // Confirming comes last, as the button works only once every slot is filled.
        ASSERT_TRUE(Tap(std::string(kWindows) + "englishwordguestwindow/keys2/btnSure"));
    }
};

TEST_F(EnglishHubSceneTest, TheHubListsEveryPlayableEnglishGameAndOpensTheChoiceWindows) {
    OpenEnglishHub();
    EnglishGameGroupWindow* hub = EnglishGameGroupWindow::inst();
    EXPECT_EQ(hub->list->count, 9);
    // GameItem gives -1 for a game that is not in the list, so a negative index means WordGame is
    // left out.
    EXPECT_LT(GameItem(OtherGameType::WordGame), 0);
    // Nothing learned yet: no review on offer.
    EXPECT_FALSE(hub->btnVirus->gameObject()->activeSelf());
    harness->StepSeconds(0.6);
    Shot("english_hub.png");

    TapGame(OtherGameType::WriteUnit);
    ASSERT_TRUE(Showing<AlphabetSelectWindow>());
    EXPECT_EQ(AlphabetSelectWindow::inst()->list->count, 26);
    harness->StepSeconds(1.6);
    Shot("english_choice_letters.png");
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/btnCloseR"));
    harness->StepSeconds(0.8);
    EXPECT_FALSE(Showing<AlphabetSelectWindow>());

    TapGame(OtherGameType::ListenUnit);
    ASSERT_TRUE(Showing<AlphabetSelectGroupWindow>());
    harness->StepSeconds(1.0);
    Shot("english_choice_groups.png");
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectgroupwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(0.8);
    EXPECT_TRUE(Showing<EnglishListenWindow>());
    // The listening window opened over the choice window, so both are closed before the hub is
    // tapped again.
    EnglishListenWindow::inst()->Hide();
    AlphabetSelectGroupWindow::inst()->Hide();
    harness->StepSeconds(0.5);

    TapGame(OtherGameType::WriteNumber);
    ASSERT_TRUE(Showing<NumberSelectWindow>());
    EXPECT_EQ(NumberSelectWindow::inst()->list->count, 10);
    harness->StepSeconds(1.2);
    Shot("english_choice_numbers.png");
    NumberSelectWindow::inst()->Hide();
    harness->StepSeconds(0.5);

    TapGame(OtherGameType::LearnWord);
    ASSERT_TRUE(Showing<EnglishWordSelectWindow>());
    EnglishWordSelectWindow* words = EnglishWordSelectWindow::inst();
    harness->StepSeconds(1.2);
    Shot("english_choice_word_groups.png");
    // The word choice window sits under the same node name as the letter choice window, so the
    // path says alphabetselectwindow although the class differs.
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(1.0);
    // The tap does not open a second window: the same one swaps its groups for the words of the
    // chosen group, and its list count follows.
    EXPECT_FALSE(words->isShowingGroup);
    ASSERT_TRUE(words->groupData);
    EXPECT_EQ(words->list->count, static_cast<int>(words->groupData->list.size()));
    // Back: the groups again, the window still open.
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/btnCloseR"));
    harness->StepSeconds(0.5);
    EXPECT_TRUE(words->isShowingGroup);
    EXPECT_TRUE(Showing<EnglishWordSelectWindow>());
}

// Plays the first word group twice in the same window, once with every word right and once with a
// wrong first word, and checks the saved stars in between.
TEST_F(EnglishHubSceneTest, WordBuildingFromTheHubAllRightThenOneWrong) {
    OpenEnglishHub();
    TapGame(OtherGameType::GuestWord);
    ASSERT_TRUE(Showing<EnglishWordSelectWindow>());
    // In this game a tap on a group starts playing at once, while in LearnWord it lists the
    // group's words.
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<EnglishWordGuestWindow>());
    EnglishWordGuestWindow* w = EnglishWordGuestWindow::inst();
    const int count = static_cast<int>(w->units.size());
    ASSERT_GT(count, 0);
    // The confirm button waits for every slot.
    EXPECT_TRUE(w->btnSureUEnabled->activeSelf());
    for (int i = 0; i < count; ++i) {
        const int asked = w->curAnswer;
        Spell(w, true);
        // After the last word curAnswer may have no next value to move to, so the result window
        // showing also ends the wait.
        ASSERT_TRUE(StepUntilShowing([&] { return w->curAnswer != asked || Showing<EnglishGamePassWindow>(); }, 6));
        Step();
    }
    ASSERT_TRUE(Showing<EnglishGamePassWindow>());
    auto group = EnglishWordMgr::inst().GetGroupByIdx(0);
    ASSERT_TRUE(group);
    // One star for each right word, saved under the group's type and small type: type 1, small
    // type 1 would give EN_STAR_26_1_1.
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_26_" + std::to_string(group->type) + "_" +
                                    std::to_string(group->small_type)),
              count);
    harness->StepSeconds(2.2);
    // Resuming starts the same window again, so w stays in use for the second round.
    ASSERT_TRUE(Tap(std::string(kPass) + "btnResume"));
    harness->StepSeconds(0.5);
    // A wrong check corrects the slots and moves on without a star.
    Spell(w, false);
    // Only a few frames pass before the screenshot, so that it catches the corrected slots before
    // the window moves on to the next word.
    Step(3);
    Shot("english_word_building_wrong.png");
    harness->StepSeconds(1.6);
    // Zero also shows that the count of the perfect first round was not carried into this one.
    EXPECT_EQ(w->rightCount, 0);
}

TEST_F(EnglishHubSceneTest, TheDailyReviewIsOfferedOnceADayAndWonFromThePanel) {
    auto& learned = EnglishLearnStateMgr::inst();
    // Nine learned items are the least that bring up a review. They are learned before the hub
    // opens, because the hub decides on opening whether to show the panel.
    for (int id = 1; id <= 9; ++id) learned.LearnAlphabet(id, true);
    auto& tasks = OtherGameDailyTaskMgr::inst();
    const auto task = tasks.GetTaskTableData(OtherGameDailyTaskType::EnglishGame);
    ASSERT_TRUE(task);
    // With a reward of 0 the star checks below would pass even if nothing were paid out.
    ASSERT_GE(task->rewardCount, 1);
    // The starting value is kept so that the reward is checked as a difference, whatever the extra
    // stars were before.
    const int ext = EnglishGameMgr::inst().extStar;

    OpenEnglishHub();
    EnglishGameGroupWindow* hub = EnglishGameGroupWindow::inst();
    EXPECT_TRUE(hub->killVirus->activeSelf());
    EXPECT_TRUE(hub->btnVirus->gameObject()->activeSelf());
    // Showing the panel already marks the task as shown for today, before any question is
    // answered.
    EXPECT_TRUE(tasks.IsShowed(OtherGameDailyTaskType::EnglishGame));
    Shot("english_hub_review_panel.png");

    int questions = 0;
    WinReviewFromPanel(true, questions);
    // One question for each learned letter, nine in all. The helper stops at 20, so a review that
    // never ended would fail here instead of hanging.
    EXPECT_EQ(questions, 9);
    harness->StepSeconds(0.7);
    Shot("english_review_reward.png");
    ASSERT_TRUE(StepUntilShowing([&] { return !Showing<EnglishReviewWindow>(); }, 6));
    // The reward must arrive both in the live count and in the saved one, or it would be lost at
    // the next start.
    EXPECT_EQ(EnglishGameMgr::inst().extStar, ext + task->rewardCount);
    EXPECT_EQ(engine::Prefs::GetInt("EN_EXT_STAR"), ext + task->rewardCount);
    // The saved value is today's date, which is what closes the offer until the day changes.
    EXPECT_EQ(engine::Prefs::GetString("OG_DailyTask_1"), OtherGameDailyTaskMgr::Today());
    // Back on top, the hub offers no review today.
    harness->StepSeconds(0.5);
    EXPECT_FALSE(hub->btnVirus->gameObject()->activeSelf());
}

TEST_F(EnglishHubSceneTest, AReviewIsOfferedFromNineLearnedItemsUntilWonAndAgainTheNextDay) {
    auto& learned = EnglishLearnStateMgr::inst();
    // Eight letters are one short of the limit. The word learned next makes nine, which shows that
    // letters and words count together.
    for (int id = 1; id <= 8; ++id) learned.LearnAlphabet(id, true);
    EXPECT_FALSE(EnglishGameWrap::CanShowReview());
    learned.LearnWord(1, true);
    EXPECT_TRUE(EnglishGameWrap::CanShowReview());
    // Finishing the task withdraws the offer although the nine items are still learned.
    EnglishGameWrap::SetComplectedDailyTask();
    EXPECT_FALSE(EnglishGameWrap::CanShowReview());
    // Moving the clock on by 24 hours changes the date, so the completion saved for the day before
    // no longer counts.
    engine::WallClock::Advance(std::chrono::hours(24));
    EXPECT_TRUE(EnglishGameWrap::CanShowReview());
    // The hub shows the panel again on the new day.
    OpenEnglishHub();
    EXPECT_TRUE(EnglishGameGroupWindow::inst()->btnVirus->gameObject()->activeSelf());
    // The moved clock would carry over into later tests. The EXPECT checks above do not leave the
    // test when they fail, so this line is still reached.
    engine::WallClock::Reset();
}

TEST_F(EnglishHubSceneTest, LearnedItemsWhoseRowsAreGoneOpenNoReview) {
    auto& learned = EnglishLearnStateMgr::inst();
    // No letter has the ids 901 to 909. They are learned without saving, and nine of them are
    // enough for the offer, which counts learned ids without looking up their rows.
    for (int id = 901; id <= 909; ++id) learned.LearnAlphabet(id, false);
    ASSERT_TRUE(EnglishGameWrap::CanShowReview());
    engine::testing::LogCapture log;
    // Building the cards finds no rows, so the review must stay closed and log an error instead of
    // opening without questions.
    EnglishGameWrap::ShowReviewUI();
    harness->StepSeconds(0.5);
    EXPECT_FALSE(Showing<EnglishReviewWindow>());
    EXPECT_FALSE(log.errors().empty());
}

// Walks the collection past both ends, then earns the first dinosaur and opens the window again to
// see it unlocked.
TEST_F(EnglishHubSceneTest, TheCollectionWrapsAtBothEndsAndClearsItsBadge) {
    OpenEnglishHub();
    ASSERT_TRUE(Tap(std::string(kHub) + "btnCollection"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<EnglishCollectionWindow>());
    EnglishCollectionWindow* c = EnglishCollectionWindow::inst();
    EXPECT_EQ(engine::Prefs::GetInt("Dinasour_RedPoint", 0), 0);
    ASSERT_TRUE(c->diansours);
    // No stars are held yet, so the first dinosaur is still locked.
    EXPECT_TRUE(c->isLock);
    Shot("english_collection_locked.png");
    const auto& rows = EnglishDiansoursList::inst().list;
    ASSERT_TRUE(Tap(std::string(kWindows) + "englishcollectionwindow/ui/btn_left"));
    harness->StepSeconds(0.8);
    // The window opens on the first row, so one step left goes round to the last, and one step
    // right from there comes back to the first.
    EXPECT_EQ(c->diansours, rows.back());
    ASSERT_TRUE(Tap(std::string(kWindows) + "englishcollectionwindow/ui/btn_right"));
    harness->StepSeconds(0.8);
    EXPECT_EQ(c->diansours, rows.front());
    // Enough stars: the first one shows its figure and names.
    EnglishGameMgr::inst().AddExtStar(rows.front()->unlock, true);
    // The window is closed and opened again so that the lock is judged anew with the added stars.
    c->Hide();
    harness->StepSeconds(0.3);
    ASSERT_TRUE(Tap(std::string(kHub) + "btnCollection"));
    harness->StepSeconds(0.8);
    c = EnglishCollectionWindow::inst();
    EXPECT_FALSE(c->isLock);
    Shot("english_collection_unlocked.png");
}

// The same screens in Chinese, for the eye: the hub with its panel, a choice window, tracing after a
// stroke, word building after a wrong check, a review question and the collection.
TEST_F(EnglishHubSceneTest, TheEnglishScreensInChinese) {
    // The language is set before the hub opens, so that its windows come up in Chinese from the
    // start.
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    for (int id = 1; id <= 9; ++id) EnglishLearnStateMgr::inst().LearnAlphabet(id, true);
    OpenEnglishHub();
    harness->StepSeconds(0.6);
    Shot("english_hub_review_panel_cn.png");
    // Nine learned letters bring up the review panel over the hub; it is closed before the games
    // beneath it are tapped.
    ASSERT_TRUE(Tap(std::string(kHub) + "killVirus/common/btnCloseVirus"));
    harness->StepSeconds(1.0);
    Shot("english_hub_cn.png");

    TapGame(OtherGameType::WriteUnit);
    harness->StepSeconds(1.6);
    Shot("english_choice_letters_cn.png");
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<AlphabetDrawWindow>());
    // The strokes are copied from the judge that checks the tracing, so the drag follows the very
    // path it expects.
    const auto strokes = AlphabetDrawWindow::inst()->draw->judge.path;
    std::vector<engine::Vector2> points;
    for (const StrokePoint& p : strokes.front()) points.push_back({p.x, p.y});
    engine::testing::UiDriver ui(*harness);
    // Only the first stroke is drawn, which leaves the letter unfinished for the screenshot.
    ASSERT_TRUE(ui.DragThrough("UIEngine/windows/alphabetdrawwindow/draw/drawer", points, 5));
    harness->StepSeconds(0.3);
    Shot("english_tracing_mid_letter_cn.png");
    AlphabetDrawWindow::inst()->Hide();
    AlphabetSelectWindow::inst()->Hide();
    harness->StepSeconds(0.6);

    TapGame(OtherGameType::GuestWord);
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<EnglishWordGuestWindow>());
    Spell(EnglishWordGuestWindow::inst(), false);
    Step(3);
    Shot("english_word_building_wrong_cn.png");
    EnglishWordGuestWindow::inst()->Hide();
    EnglishWordSelectWindow::inst()->Hide();
    harness->StepSeconds(0.6);

    // The panel was closed earlier, so the review is opened directly with cards built from the
    // learned letters.
    EnglishReviewWindow::inst()->SetDataAndShow(EnglishGameWrap::BuildReviewCards(), EnglishGameWrap::kAnswers, 3);
    harness->StepSeconds(1.5);
    Shot("english_review_question_cn.png");
    EnglishReviewWindow::inst()->Hide();
    harness->StepSeconds(0.6);

    ASSERT_TRUE(Tap(std::string(kHub) + "btnCollection"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<EnglishCollectionWindow>());
    Shot("english_collection_locked_cn.png");
    // The language goes back to English at the end, so that later tests do not meet Chinese texts.
    LanguageManager::inst().SetLanguageType(LanguageType::EN);
}

}  // namespace
