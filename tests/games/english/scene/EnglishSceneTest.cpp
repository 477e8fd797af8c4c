// The English games played in the running app from their launchers' arguments: the listen quiz on letters
// and words, the picture quiz, find the letter and the flash cards, each to its result, with the result
// window's guard, the quit question and the stored stars; screenshots of each screen (open them and look).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/language/LanguageManager.h"
#include "core/table/EnglishAlphabet.h"
#include "core/table/EnglishWords.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/storage/Prefs.h"
#include "games/english/cards/AlphaCard.h"
#include "games/english/cards/AlphabetLearnWindow.h"
#include "games/english/cards/EnglishWordCard.h"
#include "games/english/cards/WordLearnWindow.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "games/english/data/EnglishWordMgr.h"
#include "games/english/find/AlphabetText.h"
#include "games/english/find/ElementFindWindow.h"
#include "games/english/find/FindBoard.h"
#include "games/english/items/EnGameUnitGroupListItem.h"
#include "games/english/items/EnGameUnitListItem.h"
#include "games/english/items/EnglishGameListItem.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "games/english/quiz/EnglishListenWindow.h"
#include "games/english/quiz/EnglishPicGuestWindow.h"
#include "games/english/units/EnglishUnitDataGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/widgets/AutoIconSizeComponentOG.h"
#include "hub/launchers/FindUnitWrap.h"
#include "hub/launchers/PicWordGameWrap.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/progress/OtherGameStarProgress2.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/english/scene/EnglishSceneFixture.h"
#include "ui/effects/FireFlowerEffOG.h"
#include "ui/lists/ZinListView.h"

namespace {

using G = EnglishGameType;

// The English list item templates side by side, as the choice windows will list them.
class EnglishListItems : public Window {
    ENGINE_COMPONENT(EnglishListItems)
public:
    static EnglishListItems* inst() { return Window::Inst<EnglishListItems>(); }
};
// The namespace-scope constant exists for its initializer: it registers the class as a window
// while the program loads, before a test asks for it through inst(). Nothing reads the value.
const bool kItems = engine::RegisterComponent<EnglishListItems, Window>();

// The helpers play as a user does, by tapping screen paths, but read the answer from the window's
// own fields, such as rightIdx or target. That keeps them independent of the random draw. A failed
// ASSERT inside a helper returns from the helper alone, so the calling test runs on to its own
// checks.
class EnglishSceneTest : public EnglishSceneFixture {
protected:
    // Waits out the question's start, taps the right answer or the one after it, then waits for the next
    // question or the result window.
    void Answer(EnglishQuizWindow* quiz, const std::string& window, bool right, const std::string& shotAfterTap = {}) {
        // The answers are blocked at the start of a question: the first test finds the blocker
        // still up at 0.3 s and gone at 0.6 s. A tap before that is refused and would fail the
        // assert below.
        harness->StepSeconds(0.6);
        const int shown = quiz->answersList->count;
        // The wrong choice wraps around, so it stays inside the list: with 4 answers and rightIdx
        // 3 it is (3 + 1) % 4 = 0. At least two answers must be shown, since with one the wrong
        // choice would be the right one again.
        const int idx = right ? quiz->rightIdx : (quiz->rightIdx + 1) % shown;
        // Taken before the tap, because the wait below recognises the next question by curAnswer
        // having moved away from this value.
        const int asked = quiz->curAnswer;
        ASSERT_TRUE(Tap(kWindows + window + "/answersList/content/item" + std::to_string(idx))) << idx;
        if (!shotAfterTap.empty()) {
            // A few frames let the tapped answer's look be drawn while the same question is still
            // on screen.
            Step(6);
            Shot(shotAfterTap);
        }
        // The result window is accepted too because no further question follows the last one. The
        // default limit of 6 s is 360 frames, after which the assert fails instead of hanging.
        ASSERT_TRUE(StepUntilShowing([&] { return quiz->curAnswer != asked || Showing<EnglishGamePassWindow>(); }));
        Step();
    }
    // Copies the words out, so an order taken before a replay can still be compared after the quiz
    // has rearranged its units.
    static std::vector<std::string> Order(const EnglishQuizWindow* quiz) {
        std::vector<std::string> words;
        for (const auto& u : quiz->units) words.push_back(u->word);
        return words;
    }
    static std::string PassText(const engine::Ref<engine::Text>& text) { return text->text(); }
    // Both overloads look at the whole chain of parents, so an object that is switched on under a
    // hidden parent counts as inactive. Null counts as inactive as well: a positive check
    // therefore also proves that the object exists, while a negative one does not.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Taps every copy of the target on the board (a wrong letter first when asked) and waits for the next
    // board or the result window.
    void PlayBoard(ElementFindWindow* find, bool wrongFirst) {
        harness->StepSeconds(0.2);
        // A letter's localPosition is measured inside the elements container, so the container's
        // path is what turns it into a screen point. With no such point the tap falls on 0, 0, and
        // the counts checked after the taps have to show the miss.
        auto at = [&](AlphabetText* text) {
            const engine::Vector3 p = text->transform()->localPosition();
            auto screen = ScreenPoint(std::string(kWindows) + "elementfindwindow/Image/elements", {p.x, p.y});
            return screen.value_or(engine::Vector2{0, 0});
        };
        std::vector<AlphabetText*> copies, others;
        // The list also holds slots that are empty or switched off on this board. They are
        // skipped, so neither group contains a letter that cannot be tapped.
        for (const auto& ref : find->txts) {
            AlphabetText* text = ref.Get();
            if (!text || !text->gameObject()->activeSelf() || text->letter.empty()) continue;
            (FindBoard::IsTarget(*find->target, text->letter) ? copies : others).push_back(text);
        }
        // The window's own count must agree with the copies found here, since tapping them is what
        // has to complete the board.
        ASSERT_EQ(static_cast<int>(copies.size()), find->rightCountTotal);
        if (wrongFirst) {
            ASSERT_FALSE(others.empty());
            // One right copy goes first so that there is progress to lose: curRight must stand at
            // 1 before the mistake and at 0 on the new board.
            TapAt(at(copies.front()));
            EXPECT_EQ(find->curRight, 1);
            // Read after the right tap and before the wrong one, so the later comparison shows
            // that the mistake itself leaves the bar where it was.
            const float bar = find->progress->starSlider->value();
            TapAt(at(others.front()));
            EXPECT_TRUE(Played("se/error"));
            EXPECT_TRUE(find->err->activeSelf());
            // The two waits bracket the change of board: 0.9 s after the mistake the old board
            // still stands with its count of 1, and by 1.1 s the new one has replaced it.
            harness->StepSeconds(0.9);
            EXPECT_EQ(find->curRight, 1);
            harness->StepSeconds(0.2);
            // A new board for the same step; the copies found are lost and the bar has not moved.
            EXPECT_EQ(find->curRight, 0);
            EXPECT_FALSE(find->err->activeSelf());
            EXPECT_FLOAT_EQ(find->progress->starSlider->value(), bar);
            // The pointers gathered above describe the old board, so the new one is scanned from
            // the start. Passing false keeps this to a single nested call.
            PlayBoard(find, false);
            return;
        }
        // Remembered before the taps, as the last of them completes the board and leads to times
        // moving on.
        const int step = find->times;
        for (AlphabetText* copy : copies) TapAt(at(copy));
        // Checked before a frame is stepped: the full count is still there straight after the last
        // tap, and the change to the next board comes later.
        EXPECT_EQ(find->curRight, find->rightCountTotal);
        ASSERT_TRUE(StepUntilShowing([&] { return find->times != step || Showing<EnglishGamePassWindow>(); }));
        Step();
    }
};

TEST_F(EnglishSceneTest, ListenToTheFirstLetterGroupAllRightThenPlayAgainAndQuit) {
    auto& mgr = EnglishGameMgr::inst();
    const auto groups = EnglishUnitDataGroup::FromListenRuns(EnglishAlphabetList::inst().list, G::ListenUnit,
                                                             mgr.GetStarTotal(G::ListenUnit, 1, 0));
    ASSERT_FALSE(groups.empty());
    const EnglishUnitDataGroup& first = groups.front();
    ASSERT_EQ(first.list.size(), 5u);
    // With the flag true the stars follow the letters given: five letters make a starCount of 5
    // although 0 is passed as the star total. The word test passes false and a total of 3, and
    // gets the bar with 3 stars. The closing 4 is the number of answers offered.
    EnglishListenWindow::inst()->SetDataAndShow(OtherGameType::ListenUnit, first.list, first.group, 0, true, 0, 4);
    EnglishListenWindow* quiz = EnglishListenWindow::inst();
    EXPECT_EQ(quiz->starCount, 5);
    EXPECT_TRUE(Active(quiz->progress2.Get()));
    EXPECT_FALSE(Active(quiz->progress.Get()));
    EXPECT_EQ(quiz->answersList->count, 4);
    // The blocker holds the answers until the letter is said, although the star bar it belongs to is hidden.
    harness->StepSeconds(0.3);
    EXPECT_TRUE(Active(quiz->top));
    // The tap must be refused outright, and the two counters below confirm that it did not slip
    // through as an answer.
    EXPECT_FALSE(Tap(std::string(kWindows) + "englishlistenwindow/answersList/content/item0"));
    EXPECT_EQ(quiz->curAnswer, 0);
    EXPECT_EQ(quiz->rightCount, 0);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(Active(quiz->top));
    Shot("english_listen_letters.png");

    for (int i = 0; i < 5; ++i) Answer(quiz, "englishlistenwindow", true);
    ASSERT_TRUE(Showing<EnglishGamePassWindow>());
    EnglishGamePassWindow* pass = EnglishGamePassWindow::inst();
    EXPECT_EQ(PassText(pass->txtGet), "5");
    EXPECT_EQ(PassText(pass->txtOrigin), "0");
    EXPECT_EQ(PassText(pass->txtAdd), "+5");
    EXPECT_TRUE(Active(pass->win) && Active(pass->goodJob) && !Active(pass->lose));
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_19_1"), 5);
    EXPECT_EQ(quiz->progress2->getedStar, 5);
    const auto learned = EnglishLearnStateMgr::inst().alphabets;
    EXPECT_EQ(learned.size(), 5u);
    // Counted over the whole run, so five answers and the result together ask for one
    // interstitial.
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "ShowIntersAds"), 1);
    harness->StepSeconds(0.5);
    Shot("english_result_win.png");

    // The result window's buttons wait 2 s: resume at 1.9 s does nothing, at 2.1 s plays again.
    const std::vector<std::string> before = Order(quiz);
    // Part of the 1.9 s has already gone by: 0.5 s before the screenshot and one frame in the Step
    // that ends Answer. That leaves 1.9 - 0.5 - 1/60, about 1.38 s.
    harness->StepSeconds(1.9 - 0.5 - 1.0 / 60);
    // The return value is ignored on purpose: what matters is that the window stays open, whether
    // or not the tap lands on the button.
    Tap(std::string(kPass) + "btnResume");
    EXPECT_TRUE(Showing<EnglishGamePassWindow>());
    harness->StepSeconds(0.2);
    ASSERT_TRUE(Tap(std::string(kPass) + "btnResume"));
    Step(2);
    EXPECT_FALSE(Showing<EnglishGamePassWindow>());
    // Five letters have 120 orders, so a free shuffle could repeat the last one by chance. The
    // seed set in the fixture makes the outcome the same on each run, and a change in the number
    // of draws before this point can alter it.
    EXPECT_NE(Order(quiz), before);
    EXPECT_EQ(quiz->getStar, 0);
    EXPECT_EQ(quiz->curAnswer, 0);
    EXPECT_EQ(quiz->progress2->getedStar, 0);

    // The close button asks whether to leave; leaving slides the quiz out.
    ASSERT_TRUE(Tap(std::string(kWindows) + "englishlistenwindow/topMenu/top/btnCloseR"));
    Step(2);
    ASSERT_TRUE(Showing<ExitGameWindow>());
    ASSERT_TRUE(Tap(kExitLeave));
    harness->StepSeconds(1.0);
    EXPECT_FALSE(Showing<EnglishListenWindow>());
    // The replay was left unfinished with no stars, and the best result stored earlier must
    // survive that.
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_19_1"), 5);
}

TEST_F(EnglishSceneTest, ListenToWordsFillsTheStarBar) {
    auto& words = EnglishWordMgr::inst();
    auto group = words.GetGroupByIdx(0);
    ASSERT_TRUE(group);
    auto data = words.GetGroupData(group->type, group->small_type);
    // The size is asserted here because the longest run below copies the first 8 words by iterator
    // and would otherwise read past the end.
    ASSERT_TRUE(data && data->list.size() >= 8);
    const std::string key =
        "EN_STAR_23_" + std::to_string(group->type) + "_" + std::to_string(group->small_type);
    const int stars = EnglishGameMgr::inst().GetStarTotal(G::ListenWord, group->type, group->small_type);
    ASSERT_EQ(stars, 3);

    struct Run {
        int words, right, won, saved;
    };
    bool shot = false;
    // The runs share one stored key, so their order matters: 6 of 8 wins 2 stars and stores 2, 4
    // of 6 wins 2 again and only equals the best, and 6 of 6 wins 3 and raises it. In proportion 6
    // of 8 is 2.25 of 3 stars, and 2 are expected.
    for (const Run run : {Run{8, 6, 2, 2}, Run{6, 4, 2, 2}, Run{6, 6, 3, 3}}) {
        HubSlots::Words list(data->list.begin(), data->list.begin() + run.words);
        // As the word launcher passes a group, on part of its words.
        HubSlots::EnglishListenWindow::SetDataAndShow(OtherGameType::ListenWord, list, 0, group->type,
                                                      group->small_type, false, stars, 4);
        EnglishListenWindow* quiz = EnglishListenWindow::inst();
        ASSERT_TRUE(quiz->isShowing);
        EXPECT_TRUE(Active(quiz->progress.Get()));
        EXPECT_EQ(static_cast<int>(quiz->progress->stars.size()), 3);
        for (int i = 0; i < run.words; ++i) {
            // The wrong answers come first. For 8 words with 6 right, i = 0 and 1 are wrong and 2
            // to 7 are right.
            const bool right = i >= run.words - run.right;
            std::string after;
            if (!shot && !right) {
                // The question is photographed once its blocker is gone. Answer then waits again
                // for itself, which does no harm as the question stays until it is answered.
                harness->StepSeconds(0.6);
                Shot("english_listen_words.png");
                after = "english_listen_words_wrong.png";
                shot = true;
            }
            Answer(quiz, "englishlistenwindow", right, after);
        }
        ASSERT_TRUE(Showing<EnglishGamePassWindow>()) << run.words;
        EXPECT_EQ(PassText(EnglishGamePassWindow::inst()->txtGet), std::to_string(run.won)) << run.words;
        EXPECT_EQ(engine::Prefs::GetInt(key), run.saved) << run.words;
        // A run that wins no more than the best shows no growth.
        EXPECT_EQ(Active(EnglishGamePassWindow::inst()->txtAdd.Get()), run.words != 6 || run.right != 4);
        harness->StepSeconds(2.1);
        ASSERT_TRUE(Tap(std::string(kPass) + "btnClose"));
        harness->StepSeconds(1.0);
        EXPECT_FALSE(Showing<EnglishListenWindow>());
    }
}

TEST_F(EnglishSceneTest, APictureQuizWithNoRightAnswerEndsInTheLoseLook) {
    CatchPicks();
    // Jump asks for a choice window through the slot that CatchPicks has filled, so CatchPicks has
    // to run first. Calling groupPick then stands for the player choosing a group.
    PicWordGameWrap::Jump(0);
    ASSERT_TRUE(groupPick);
    groupPick(0);
    ASSERT_TRUE(Showing<EnglishPicGuestWindow>());
    EnglishPicGuestWindow* quiz = EnglishPicGuestWindow::inst();
    auto group = EnglishWordMgr::inst().GetGroupByIdx(0);
    const int count = static_cast<int>(quiz->units.size());
    EXPECT_EQ(count, static_cast<int>(EnglishWordMgr::inst().GetGroupData(group->type, group->small_type)->list.size()));
    // The questions come from the chosen group, but the pool of answers is the whole word list, so
    // wrong pictures can come from other groups.
    EXPECT_EQ(quiz->answers.size(), EnglishWordsList::inst().list.size());
    harness->StepSeconds(1.2);
    Shot("english_picture.png");
    for (int i = 0; i < count; ++i) {
        const auto started = quiz->curAnswer;
        Answer(quiz, "englishpicguestwindow", false, i == 0 ? "english_picture_wrong.png" : "");
        // A wrong answer uses up its question: the quiz moves on by exactly one, or ends with the
        // result, and does not ask again.
        EXPECT_EQ(quiz->curAnswer == started + 1 || Showing<EnglishGamePassWindow>(), true);
    }
    ASSERT_TRUE(Showing<EnglishGamePassWindow>());
    EnglishGamePassWindow* pass = EnglishGamePassWindow::inst();
    EXPECT_TRUE(Played("se/lose"));
    EXPECT_TRUE(Active(pass->lose) && Active(pass->fail));
    EXPECT_FALSE(Active(pass->win) || Active(pass->goodJob) || Active(pass->light));
    EXPECT_FALSE(Active(pass->fire.Get()));
    EXPECT_FALSE(Active(pass->txtAdd.Get()));
    EXPECT_EQ(PassText(pass->txtGet), "0");
    // No stars must leave no entry at all, which is stricter than finding a stored 0.
    EXPECT_FALSE(engine::Prefs::HasKey("EN_STAR_25_" + std::to_string(group->type) + "_" +
                                       std::to_string(group->small_type)));
    harness->StepSeconds(0.5);
    Shot("english_result_lose.png");
}

TEST_F(EnglishSceneTest, FindTheLetterOverThreeBoardsThenLeaveThroughTheQuitQuestion) {
    CatchPicks();
    FindUnitWrap::Jump(0);
    ASSERT_TRUE(letterPick);
    letterPick(4);
    ASSERT_TRUE(Showing<ElementFindWindow>());
    ElementFindWindow* find = ElementFindWindow::inst();
    ASSERT_TRUE(find->target);
    const auto target = find->target;
    EXPECT_EQ(find->max, 3);
    EXPECT_EQ(static_cast<int>(find->txts.size()), 28);
    EXPECT_EQ(find->title->text(), "Find the letter " + target->name + "," + target->small);
    harness->StepSeconds(0.6);
    Shot("english_find_en.png");
    // The language changes while the window is open, so the title has to be rewritten in place
    // without the board being opened again. English is restored below before play goes on.
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    Step();
    EXPECT_EQ(find->title->text(), "找出字母 " + target->name + "," + target->small);
    Shot("english_find_cn.png");
    LanguageManager::inst().SetLanguageType(LanguageType::RUS);
    Step();
    Shot("english_find_rus.png");
    LanguageManager::inst().SetLanguageType(LanguageType::EN);

    PlayBoard(find, true);
    // Two boards have been shown by now, but the one spoiled by the wrong letter does not count as
    // a step.
    EXPECT_EQ(find->times, 1);
    PlayBoard(find, false);
    PlayBoard(find, false);
    ASSERT_TRUE(Showing<EnglishGamePassWindow>());
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_21_" + std::to_string(target->id)), 3);
    EXPECT_EQ(PassText(EnglishGamePassWindow::inst()->txtAdd), "+3");
    // Three boards of the same letter record it as learned once.
    EXPECT_EQ(EnglishLearnStateMgr::inst().alphabets, (std::vector<int>{target->id}));

    // Again, then out through the quit question.
    harness->StepSeconds(2.1);
    ASSERT_TRUE(Tap(std::string(kPass) + "btnResume"));
    Step(2);
    EXPECT_EQ(find->times, 0);
    ASSERT_TRUE(Tap(std::string(kWindows) + "elementfindwindow/topMenu/top/btnCloseR"));
    Step(2);
    ASSERT_TRUE(Tap(kExitLeave));
    harness->StepSeconds(1.0);
    EXPECT_FALSE(Showing<ElementFindWindow>());
}

TEST_F(EnglishSceneTest, LetterCardsWrapAndAskForAnInterstitialOnTheFourthCard) {
    LanguageManager::inst().SetLanguageType(LanguageType::CN);
    const auto& letters = EnglishAlphabetList::inst().list;
    // The start index is zero-based, so 25 is the last of the 26 letters.
    AlphabetLearnWindow::inst()->SetDataAndShow(letters, 25, "");
    AlphabetLearnWindow* cards = AlphabetLearnWindow::inst();
    const std::string base = std::string(kWindows) + "alphabetlearnwindow/";
    auto shown = [&] { return cards->alphaCard->data->name; };
    EXPECT_EQ(shown(), "Z");
    // Browsing waits for the card's show animation.
    ASSERT_TRUE(Tap(base + "btn_right"));
    EXPECT_EQ(shown(), "Z");
    harness->StepSeconds(1.2);
    Shot("english_letter_card_cn.png");
    struct Move {
        std::string button;
        std::string letter;
        int ads;
    };
    // The ads figure is a running total. Counting the opening card, the cards are Z, A, Z and Y,
    // so the request comes with Y, and X adds none. Going right from Z and left from A tests the
    // wrap at both ends.
    for (const Move& m : {Move{"btn_right", "A", 0}, Move{"btn_left", "Z", 0}, Move{"btn_left", "Y", 1},
                          Move{"btn_left", "X", 1}}) {
        ASSERT_TRUE(Tap(base + m.button));
        EXPECT_EQ(shown(), m.letter);
        EXPECT_EQ(static_cast<int>(ads.size()), m.ads) << m.letter;
        // The letter changes at once, but the next move needs the card's animation to have
        // finished, as the ignored first tap shows.
        harness->StepSeconds(0.5);
    }
    EXPECT_EQ(engine::Prefs::GetString("EnglishLearn_Alphabet").empty(), false);
    // Letters are kept in the order first seen, without repeats: Z opened the window, A followed,
    // the return to Z added nothing, then came Y and X.
    EXPECT_EQ(EnglishLearnStateMgr::inst().alphabets, (std::vector<int>{26, 1, 25, 24}));

    // Closing hides the card, then the window, which asks for an interstitial by chance.
    ASSERT_TRUE(Tap(base + "alphabet_card/tw/bg/btnClose"));
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Showing<AlphabetLearnWindow>());
    // The fixture records the rate cut to three characters, so 0.600000 reads as 0.6. This proves
    // the request and its rate, not that an advert was drawn.
    EXPECT_EQ(ads.back(), "ShowInterAdsRate 0.6");
}

TEST_F(EnglishSceneTest, WordCardsShowTheTranslatedNameOutsideEnglish) {
    auto group = EnglishWordMgr::inst().GetGroupByIdx(0);
    auto data = EnglishWordMgr::inst().GetGroupData(group->type, group->small_type);
    ASSERT_TRUE(data);
    for (LanguageType language : {LanguageType::EN, LanguageType::CN}) {
        LanguageManager::inst().SetLanguageType(language);
        WordLearnWindow::inst()->SetDataAndShow(data->list, 1, "");
        WordLearnWindow* cards = WordLearnWindow::inst();
        EnglishWordCard* card = cards->wordCard.Get();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->txtWord->text(), data->list[1]->word);
        EXPECT_EQ(Active(card->txtName.Get()), language == LanguageType::CN);
        harness->StepSeconds(0.6);
        if (language == LanguageType::CN) Shot("english_word_card_cn.png");
        ASSERT_TRUE(Tap(std::string(kWindows) + "wordlearnwindow/btn_right"));
        EXPECT_EQ(card->data, data->list[2]);
        // The window is left to settle after the move before it is told to close, and then given
        // time to go.
        harness->StepSeconds(0.6);
        cards->DoPauseKey();
        harness->StepSeconds(0.6);
        EXPECT_FALSE(Showing<WordLearnWindow>());
    }
    // The second language shows the same two words again, and they are still stored once each.
    EXPECT_EQ(EnglishLearnStateMgr::inst().words, (std::vector<int>{data->list[1]->id, data->list[2]->id}));
}

TEST_F(EnglishSceneTest, ListItemsShowStarsNamesAndLocks) {
    auto& mgr = EnglishGameMgr::inst();
    auto& words = EnglishWordMgr::inst();
    const auto& letters = EnglishAlphabetList::inst().list;
    // Stored before the items are filled, since their star texts are expected to show these
    // values: 3 for the first listen group and 2 for the second letter in the find game.
    mgr.ChangeStar(G::ListenUnit, 1, 0, 3, false);
    mgr.ChangeStar(G::FindUnit, letters[1]->id, 0, 2, false);
    EnglishListItems* window = EnglishListItems::inst();
    window->Show();
    auto item = [&](const char* path) { return window->transform()->Find(path)->gameObject(); };
    auto* game = item("items/game")->GetComponent<EnglishGameListItem>();
    auto* unit = item("items/unit")->GetComponent<EnGameUnitListItem>();
    auto* group = item("items/group")->GetComponent<EnGameUnitGroupListItem>();

    game->SetData(std::any(OtherGameMgr::inst().games[OtherGameType::ListenUnit]));
    // The game's item adds up the whole alphabet, one star a letter, so the 3 stars of the first
    // group read as 3 of 26. The group's own item below shows the same 3 out of its 5 letters.
    EXPECT_EQ(game->star->text(), "3/26");
    EXPECT_EQ(game->txtName->text(), LanguageManager::inst().GetTxt("听字母"));

    const auto groups = EnglishUnitDataGroup::FromListenRuns(letters, G::ListenUnit, 1);
    group->SetData(std::any(groups.front()));
    EXPECT_EQ(group->txtStar->text(), "3/5");
    EXPECT_EQ(group->name->text(), "A-E");
    EXPECT_TRUE(Active(group->goStar));

    // A letter of the find game: its saved stars of the per-letter total; the word group locks by price or video.
    unit->SetData(std::any(EnglishUnitData::FromEnglishAlphabet(*letters[1], G::FindUnit, "", 3)));
    EXPECT_EQ(unit->txtStar->text(), "2/3");
    EXPECT_FALSE(Active(unit->lockGo));
    // The lock rule is supplied from outside the item: it finds the word group through idOrigin,
    // then passes on whether it is locked and what unlocks it. It suits word groups alone, because
    // the row is used without a check.
    auto lockByGroup = [&](EnGameUnitListItem* it) {
        auto row = words.GetGroupById(it->eud->idOrigin);
        it->ShowLock(!words.IsUnlockGroup(row), row->unlock_item, row->unlock_value);
    };
    // Set before SetData, which is what fills the item and brings up the lock.
    unit->DisplayLockLogic = lockByGroup;
    unit->SetData(std::any(EnglishUnitData::FromEnglishWordGroup(*words.GetGroupById(2), G::ListenWord, 3)));
    EXPECT_TRUE(Active(unit->lockGo) && Active(unit->itemGo) && !Active(unit->videoGo));
    EXPECT_EQ(unit->txtLock->text(), "x20");
    EXPECT_EQ(unit->name->text(), LanguageManager::inst().GetTxt(words.GetGroupById(2)->name));
    Step(2);
    Shot("english_list_items_price.png");
    unit->SetData(std::any(EnglishUnitData::FromEnglishWordGroup(*words.GetGroupById(3), G::ListenWord, 3)));
    EXPECT_TRUE(Active(unit->videoGo) && !Active(unit->itemGo));
    Step(2);
    Shot("english_list_items_video.png");

    // No stars for the letter cards; a one-letter group shows neither letters, stars nor name.
    unit->DisplayLockLogic = nullptr;
    unit->SetData(std::any(EnglishUnitData::FromEnglishAlphabet(*letters[0], G::LearnUnit, "", 0)));
    EXPECT_FALSE(Active(unit->goStar) || Active(unit->lockGo));
    // A copy is cut down to one letter, leaving the original group as it was.
    EnglishUnitDataGroup single = groups.front();
    single.list.resize(1);
    group->SetData(std::any(single));
    EXPECT_FALSE(Active(group->img1.Get()) || Active(group->goStar) || Active(group->name.Get()));

    // One gate for every unit item's sound button: a second press within 500 ms is silent.
    auto word = words.GetGroupData(1, 1)->list.front();
    unit->SetData(std::any(EnglishUnitData::FromEnglishWord(*word, G::LearnWord, 0)));
    const std::string button = std::string(kWindows) + "englishlistitems/items/unit/content/btnSound";
    harness->StepSeconds(0.6);
    // Called for its side effect: it clears the starts recorded so far, so the next check can be
    // met by the press alone.
    Played(unit->eud->sePath);
    ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(Played(unit->eud->sePath));
    harness->StepSeconds(0.2);
    ASSERT_TRUE(Tap(button));
    EXPECT_FALSE(Played(unit->eud->sePath));
    // The third press comes 0.6 s after the first but just 0.4 s after the silent one. That it
    // sounds shows the 500 ms run from the last press that was heard, and that a refused press
    // does not extend the wait.
    harness->StepSeconds(0.4);
    ASSERT_TRUE(Tap(button));
    EXPECT_TRUE(Played(unit->eud->sePath));
}

TEST_F(EnglishSceneTest, EmptyInputsOpenNothingAndALetterWorthNoStarsPlaysOneBoard) {
    // Logged, never shown: no units, no cards, no letter (the home screen stays on top).
    Window* home = WindowManager::inst().topWindow();
    EnglishListenWindow::inst()->SetDataAndShow(OtherGameType::ListenUnit, {}, 1, 0, true, 0, 4);
    EnglishPicGuestWindow::inst()->SetDataAndShow(OtherGameType::PicWordGame, {}, 1, 1, false, 3, 4);
    AlphabetLearnWindow::inst()->SetDataAndShow({}, 0, "");
    WordLearnWindow::inst()->SetDataAndShow({}, 0, "");
    ElementFindWindow::inst()->SetDataAndShow(nullptr);
    Step(2);
    EXPECT_EQ(WindowManager::inst().topWindow(), home);

    // The letter is copied because the list is shared, and changing find_star_get in place would
    // alter it for the other users of the list.
    auto letter = std::make_shared<EnglishAlphabet>(*EnglishAlphabetList::inst().list[2]);
    letter->find_star_get = 0;
    ElementFindWindow::inst()->SetDataAndShow(letter);
    harness->StepSeconds(0.4);  // its slide in over the home screen
    ElementFindWindow* find = ElementFindWindow::inst();
    // Without stars to win there is still one board to play. Finishing it fills the bar to 1, but
    // the result is 0 stars, so the lose look appears and nothing is stored.
    EXPECT_EQ(find->max, 1);
    EXPECT_TRUE(find->progress->stars.empty());
    PlayBoard(find, false);
    ASSERT_TRUE(Showing<EnglishGamePassWindow>());
    EXPECT_FLOAT_EQ(find->progress->starSlider->value(), 1.0f);
    EXPECT_EQ(PassText(EnglishGamePassWindow::inst()->txtGet), "0");
    EXPECT_TRUE(Active(EnglishGamePassWindow::inst()->lose));
    EXPECT_FALSE(engine::Prefs::HasKey("EN_STAR_21_" + std::to_string(letter->id)));
}

}  // namespace
