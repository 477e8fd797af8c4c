// Letter and number tracing in the running app. Every stroke layout lies well inside its outline and traces
// along its points in the real window, but not 40 units aside; from the hub a letter is traced six times to
// its stars and a number three times to the common result window; a stroke that strays wipes only its own
// ink. Screenshots of the board mid-letter and of the result.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "core/assets/SpriteAtlaTool.h"
#include "core/gameplay/TransformToVector.h"
#include "core/table/EnglishAlphabet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/QuietFork.h"
#include "engine/testing/TempDir.h"
#include "games/english/data/EnglishGameMgr.h"
#include "games/english/data/EnglishLearnStateMgr.h"
#include "hub/catalogue/OtherGameDailyTaskMgr.h"
#include "games/english/draw/AlphabetDrawCtrl.h"
#include "games/english/draw/AlphabetDrawWindow.h"
#include "games/english/draw/OGUnitDrawWindow.h"
#include "games/english/quiz/EnglishGamePassWindow.h"
#include "games/english/review/EnglishGameWrap.h"
#include "games/english/select/AlphabetSelectWindow.h"
#include "games/english/select/NumberSelectWindow.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/english/group/EnglishHubFixture.h"
#include "ui/painter/ZinDrawImg.h"
#include "ui/widgets/GameStarOG.h"

namespace {

constexpr const char* kBoard = "UIEngine/windows/alphabetdrawwindow/";
// Both the drags and the ink check resolve their points against this object, so judge points go in
// as they are, without conversion to screen pixels.
constexpr const char* kSurface = "UIEngine/windows/alphabetdrawwindow/draw/drawer";
// The index is the digit, and the word serves both as the layout's name and as the sprite's name
// in the number sheet.
constexpr const char* kNumbers[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// Ties a stroke layout to the outline it has to fit. The names can differ: small a has the layout
// "_a" but the sprite "a", because the underscore belongs to layout names only.
struct StrokeLayout {
    std::string name;
    std::string sheet;
    std::string sprite;
};

// Every unit the two tracing games can show: capitals, small letters ("_" + letter) and the numbers.
std::vector<StrokeLayout> AllLayouts() {
    // Each letter row gives two entries and the digits give ten, so the 62 the test asks for means
    // 26 letters: 26 * 2 + 10.
    std::vector<StrokeLayout> all;
    for (const auto& letter : EnglishAlphabetList::inst().list) {
        all.push_back({letter->name, "alphabet_w", letter->name});
        all.push_back({"_" + letter->small, "alphabet_w", letter->small});
    }
    for (const char* number : kNumbers) all.push_back({number, "num1_w", number});
    return all;
}

// Gives one point list per stroke. A layout that can't be loaded gives an empty list, which the
// layouts test turns into a failure of that unit through its minimum of one stroke.
std::vector<std::vector<engine::Vector3>> LoadStrokes(const std::string& name) {
    engine::GameObject* layout = AssetsManager::inst().Load<engine::GameObject>("draw/" + name, false);
    if (!layout) return {};
    return TransformToVector::GetListListByTransforms(layout->transform(), true);
}

// The sprite is opaque within `margin` pixels all round the point (the sprite's frame: centre origin, y up).
bool DeepInside(const engine::Sprite& sprite, const engine::Vector3& p, int margin) {
    const engine::Rect& r = sprite.rect();
    // Moves the point from the sprite's centre to pixels of the whole texture. With a frame at x
    // 100 and 200 wide, a point at -30 lands on pixel 170.
    const int cx = static_cast<int>(std::lround(r.x + r.width / 2 + p.x));
    const int cy = static_cast<int>(std::lround(r.y + r.height / 2 + p.y));
    for (int dy = -margin; dy <= margin; ++dy)
        for (int dx = -margin; dx <= margin; ++dx) {
            // Keeps the test to a disc instead of a square. With margin 12, the offset (8, 8) is
            // checked (128 <= 144), while the corner (12, 12) is skipped (288 > 144).
            if (dx * dx + dy * dy > margin * margin) continue;
            const int x = cx + dx;
            const int y = cy + dy;
            // The frame is checked before the pixel is read: the sprite is only a part of its
            // texture, and an opaque pixel beyond the frame must not count as this outline.
            if (x < r.x || y < r.y || x >= r.x + r.width || y >= r.y + r.height) return false;
            if (sprite.texture()->GetPixel32(x, y).a < 128) return false;
        }
    return true;
}

// Drives the drawing surface with drags and reads the judge's progress and the painted texture
// back. The helpers work on any controller or window handed to them, so the letter, number and
// restart tests share them.
class TracingFixture : public EnglishHubFixture {
public:
    // A small screen where only the judging matters: the surface's units are the same on any screen.
    static engine::testing::HarnessOptions Small() {
        engine::testing::HarnessOptions options = AsMain();
        options.width = 640;
        options.height = 360;
        return options;
    }

    explicit TracingFixture(engine::testing::HarnessOptions options = AsMain())
        : EnglishHubFixture(std::move(options)) {}

    // A drag through the stroke's points in steps of at most about 8 units, shifted by `aside`.
    void Trace(const StrokeJudge::Stroke& stroke, engine::Vector2 aside = {}) {
        // Only x and y go into the drag; the z of a stroke point is dropped. The shift applies to
        // the whole stroke, so its shape stays the same.
        std::vector<engine::Vector2> points;
        for (const StrokePoint& p : stroke) points.push_back({p.x + aside.x, p.y + aside.y});
        engine::testing::UiDriver ui(*harness);
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // look at pathIdx afterwards to learn whether the stroke was accepted.
        ASSERT_TRUE(ui.DragThrough(kSurface, points, 5));
    }
    // The strokes not yet accepted, each traced.
    void TraceRest(AlphabetDrawCtrl& ctrl) {
        // A copy, because the window puts the next tracing's strokes into the judge once this one
        // is finished, which would change the list during the loop.
        const std::vector<StrokeJudge::Stroke> strokes = ctrl.judge.path;
        // Starts at the judge's current stroke, so strokes accepted earlier are not drawn again.
        // With pathIdx 1 of 3, only strokes 1 and 2 are traced.
        for (std::size_t s = static_cast<std::size_t>(ctrl.judge.pathIdx); s < strokes.size(); ++s) {
            Trace(strokes[s]);
            // Strokes are accepted strictly in order, so going on after a refused one would judge
            // the next drag against the wrong stroke. After the last stroke pathIdx equals the
            // number of strokes.
            ASSERT_EQ(ctrl.judge.pathIdx, static_cast<int>(s) + 1) << "stroke " << s;
        }
    }
    // Whether the surface holds ink under a point of the surface.
    bool Inked(AlphabetDrawCtrl& ctrl, const StrokePoint& p) {
        const auto screen = ScreenPoint(kSurface, {p.x, p.y});
        engine::Vector2 pixel;
        ZinDrawImg* painter = ctrl.drawImg.Get();
        // The order matters: the screen point and the painter are used only once both are known to
        // exist, and `pixel` is read only after isCanDraw has accepted the point and filled it in.
        if (!screen || !painter || !painter->isCanDraw(*screen, pixel)) return false;
        return painter->texture->GetPixel32(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a > 128;
    }
    static int OpenStars(const OtherGameStarProgress& bar) {
        int open = 0;
        for (const auto& star : bar.GetAllStars())
            if (star && star->IsOpen()) ++open;
        // An empty slot in the bar's list counts as not open instead of being dereferenced.
        return open;
    }
    // One tracing finished and counted by the window.
    bool WaitTraced(AlphabetDrawWindowAutoProduce& w, int times) {
        // The counter is compared for equality, so the caller has to wait for the tracings one at
        // a time, in order.
        return StepUntilShowing([&] { return w.times == times; }, 5);
    }
};

class StrokeLayoutsTest : public TracingFixture {
protected:
    StrokeLayoutsTest() : TracingFixture(Small()) {}
};

// One window stays open for the whole test, and its controller is handed one unit after another
// through Play. That covers all layouts without going through the selection screens.
TEST_F(StrokeLayoutsTest, EachLiesInsideItsOutlineAndTracesAlongItsPointsButNotAside) {
    // The first letter only serves to get a live board with its surface; its own strokes are
    // replaced by the first Play below.
    AlphabetDrawWindow::inst()->SetDataAndShow(EnglishAlphabetList::inst().list.front(), "", "");
    harness->StepSeconds(0.8);
    AlphabetDrawCtrl& ctrl = *AlphabetDrawWindow::inst()->draw;
    int done = 0;
    // Takes the place of any handler set before, so a finished unit only raises the counter here
    // and the test decides itself which unit comes next.
    ctrl.OnDrawSuccess = [&] { ++done; };
    const auto layouts = AllLayouts();
    ASSERT_EQ(layouts.size(), 62u);
    for (const StrokeLayout& unit : layouts) {
        // Names the unit in each failure message of this round, since the checks below are the
        // same for all of them.
        SCOPED_TRACE(unit.name);
        const auto strokes = LoadStrokes(unit.name);
        ASSERT_GE(strokes.size(), 1u);
        ASSERT_LE(strokes.size(), 4u);
        const auto outline = SpriteAtlaTool::LoadSprite(unit.sheet, unit.sprite);
        ASSERT_TRUE(outline);
        for (const auto& stroke : strokes) {
            ASSERT_GE(stroke.size(), 2u);
            for (std::size_t i = 0; i < stroke.size(); ++i) {
                // Layout points are used directly as sprite coordinates: both have their origin at
                // the centre. Twelve pixels of outline must surround the point, so a point on the
                // very edge fails.
                EXPECT_TRUE(DeepInside(*outline, stroke[i], 12)) << stroke[i].x << ", " << stroke[i].y;
                if (i > 0) {
                    // Limits the straight distance between neighbours, not each axis. A step of
                    // (30, 26) is about 39.7 and passes; (30, 27) is about 40.4 and fails.
                    EXPECT_LE(std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y), 40.f);
                }
            }
        }
        // The controller gets two sprites of the same name: the outline from the sheet ending in
        // "_w" and its counterpart from the sheet without that ending.
        ctrl.Play(strokes, outline, SpriteAtlaTool::LoadSprite(unit.sheet == "num1_w" ? "num1" : "alphabet", unit.sprite));
        // Read back from the judge after Play, so the drags follow the very points that will be
        // judged, and copied so that finishing the unit can't disturb the loop.
        const std::vector<StrokeJudge::Stroke> judged = ctrl.judge.path;
        const int before = done;
        for (std::size_t s = 0; s < judged.size(); ++s) {
            // The shifted drag comes first, while this stroke is still the one waited for. The
            // proper drag then also shows that a refused try doesn't block the next one.
            Trace(judged[s], {40, 0});
            EXPECT_EQ(ctrl.judge.pathIdx, static_cast<int>(s)) << "stroke " << s << " was accepted 40 aside";
            Trace(judged[s]);
            ASSERT_EQ(ctrl.judge.pathIdx, static_cast<int>(s) + 1) << "stroke " << s;
        }
        // The counter runs on over all units, so only its growth is checked: exactly one success
        // per unit, with the refused drags adding none.
        EXPECT_EQ(done, before + 1);
    }
}

// Both screen sizes: the strokes are judged in the surface's own units whatever the screen.
class LetterTracingTest : public TracingFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Static, because it runs while the base class is still being built and no object of this
    // class exists yet.
    static engine::testing::HarnessOptions Sized(std::pair<int, int> size) {
        engine::testing::HarnessOptions options = AsMain();
        options.width = size.first;
        options.height = size.second;
        return options;
    }
    // GoogleTest sets the parameter before it creates the fixture, and GetParam is static, so the
    // size can already be used here to start the app.
    LetterTracingTest() : TracingFixture(Sized(GetParam())) {}
};

TEST_P(LetterTracingTest, ALetterSixTimesFromTheHubToItsStarsThenQuitByTheQuestion) {
    OpenEnglishHub();
    TapGame(OtherGameType::WriteUnit);
    ASSERT_TRUE(Showing<AlphabetSelectWindow>());
    harness->StepSeconds(1.6);
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "0"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<AlphabetDrawWindow>());
    AlphabetDrawWindow& w = *AlphabetDrawWindow::inst();
    AlphabetDrawCtrl& ctrl = *w.draw;
    OtherGameStarProgress& bar = *w.progress;
    ASSERT_EQ(w.data->name, "A");
    // Kept as a copy for the ink checks further down, which need the capital's points whatever the
    // judge holds later.
    const std::vector<StrokeJudge::Stroke> strokes = ctrl.judge.path;
    ASSERT_EQ(strokes.size(), 3u);

    // The first stroke kept; the second strays 150 units off and lifts there: its ink goes, the first's stays.
    Trace(strokes[0]);
    ASSERT_EQ(ctrl.judge.pathIdx, 1);
    // The middle is taken by index, not by length: with 7 points it is point 3. It is the spot
    // where the first stroke's ink is looked for before and after the failure.
    const StrokePoint firstMid = strokes[0][strokes[0].size() / 2];
    EXPECT_TRUE(Inked(ctrl, firstMid));
    // Only the larger screen takes the picture, so the two runs of this test don't write the same
    // file.
    if (GetParam().first == 1920) Shot("english_tracing_mid_letter.png");
    const StrokeJudge::Stroke& second = strokes[1];
    // Takes the points up to and including the middle one. With 9 points that is 9 / 2 + 1 = 5
    // points, 0 to 4, so `turn` is second[4], the same point whose ink is checked below.
    StrokeJudge::Stroke strayed(second.begin(), second.begin() + static_cast<long>(second.size() / 2 + 1));
    const StrokePoint turn = strayed.back();
    strayed.push_back({turn.x + 150, turn.y, 0});
    Trace(strayed);
    // Still 1: the failed second stroke neither counts nor takes the accepted first one back.
    EXPECT_EQ(ctrl.judge.pathIdx, 1);
    // The ink is checked at the turn and at the far end of the stray, so both the part along the
    // stroke and the part off it must be gone.
    EXPECT_FALSE(Inked(ctrl, second[second.size() / 2]));
    EXPECT_FALSE(Inked(ctrl, {turn.x + 150, turn.y, 0}));
    EXPECT_TRUE(Inked(ctrl, firstMid));

    // Six tracings, capitals then small letters; the bar's stars open after the second, fourth and sixth.
    for (int t = 1; t <= AlphabetDrawWindow::kTracings; ++t) {
        // In the first round this draws strokes 1 and 2 only, because stroke 0 was accepted above.
        // Later rounds draw the whole letter.
        TraceRest(ctrl);
        // The last tracing leads to the result window, so there is no next board to wait for; its
        // stars are checked once that window shows.
        if (t == AlphabetDrawWindow::kTracings) break;
        ASSERT_TRUE(WaitTraced(w, t)) << "tracing " << t;
        // Integer division gives the stars for tracings 1 to 5 as 0, 1, 1, 2, 2.
        EXPECT_EQ(OpenStars(bar), t / 2) << "after tracing " << t;
        // By now the board already holds the next tracing. After 1 and 2 that is again "A"; after
        // 3, 4 and 5 it is "_a", so tracings 1 to 3 are capitals and 4 to 6 small letters.
        EXPECT_EQ(ctrl.judge.path.size(), LoadStrokes(t < 3 ? "A" : "_a").size());
    }
    ASSERT_TRUE(StepUntilShowing([] { return Showing<EnglishGamePassWindow>(); }, 6));
    EXPECT_EQ(OpenStars(bar), 3);
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_1"), 3);
    harness->StepSeconds(2.2);
    if (GetParam().first == 1920) Shot("english_tracing_result.png");

    // Again from the start, then out through the quit question.
    ASSERT_TRUE(Tap(std::string(kPass) + "btnResume"));
    harness->StepSeconds(0.8);
    // The restart has to reset both counters: the finished tracings in the window and the current
    // stroke in the judge.
    EXPECT_EQ(w.times, 0);
    EXPECT_EQ(ctrl.judge.pathIdx, 0);
    ASSERT_TRUE(Tap(std::string(kBoard) + "topMenu/top/btnCloseR"));
    harness->StepSeconds(0.6);
    ASSERT_TRUE(Showing<ExitGameWindow>());
    ASSERT_TRUE(Tap(kExitLeave));
    ASSERT_TRUE(StepUntilShowing([] { return !Showing<AlphabetDrawWindow>(); }, 3));
    // Leaving the second, unfinished run must not lower the stars saved by the first.
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_1"), 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterTracingTest,
                         ::testing::Values(std::make_pair(960, 540), std::make_pair(1920, 1080)),
                         [](const auto& info) {
                             // Gives the runs names such as "960x540". GoogleTest allows only
                             // letters, digits and underscores here, and each name must be unique.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(TracingFixture, ANumberThreeTimesFromTheHubToTheCommonResult) {
    OpenEnglishHub();
    TapGame(OtherGameType::WriteNumber);
    ASSERT_TRUE(Showing<NumberSelectWindow>());
    harness->StepSeconds(1.2);
    // The number window's choices sit under the same object path as the letters' window. Items
    // count from zero, so item 3 is "three".
    ASSERT_TRUE(Tap(std::string(kWindows) + "alphabetselectwindow/" + kChoiceItem + "3"));
    harness->StepSeconds(0.8);
    ASSERT_TRUE(Showing<OGUnitDrawWindow>());
    OGUnitDrawWindow& w = *OGUnitDrawWindow::inst();
    EXPECT_EQ(w.data.word, "three");
    EXPECT_EQ(w.data.drawTimes, 3);
    // No stars to win here: the bar only fills.
    EXPECT_TRUE(w.progress->GetAllStars().empty());
    for (int t = 1; t <= 3; ++t) {
        TraceRest(*w.draw);
        if (t < 3) {
            // Waits only between tracings, so the next strokes are read from a fresh board. After
            // the third, the result window is what to wait for.
            ASSERT_TRUE(WaitTraced(w, t)) << "tracing " << t;
        }
    }
    ASSERT_TRUE(StepUntilShowing([] { return Showing<CommonPassWindow>(); }, 6));
    EXPECT_EQ(w.times, 3);
}

TEST_F(TracingFixture, AUnitWithoutALayoutIsLoggedAndShowsNothingNew) {
    // Has to exist before the window is opened, since the missing layout is reported while the
    // unit is being shown.
    engine::testing::LogCapture log;
    OGUnitDrawWindow::DrawUnitData unit;
    // The words for numbers stop at "nine", so this one has no layout under "draw/".
    unit.word = "eleven";
    OGUnitDrawWindow::inst()->SetDataAndShow(OtherGameType::WriteNumber, unit, nullptr, "", "");
    harness->StepSeconds(0.5);
    EXPECT_TRUE(log.HasError(std::string(AlphabetDrawWindowAutoProduce::kMissingLayout) + "draw/eleven"));
    // With no strokes in the judge there is nothing to trace, and the window is still there to be
    // asked.
    EXPECT_TRUE(OGUnitDrawWindow::inst()->draw->judge.path.empty());
}

// The app on a kept data folder, outside a test's own run: a child process plays in it, then a restart reads it.
class EnglishRun : public TracingFixture {
public:
    // Two objects built on the same folder, one after the other in separate processes, stand for
    // the app before and after a restart.
    explicit EnglishRun(const std::filesystem::path& data) : TracingFixture(On(data)) {}
    // The base test class leaves this pure virtual. The empty body makes the class one that can be
    // created by hand, without GoogleTest running it.
    void TestBody() override {}

    static engine::testing::HarnessOptions On(const std::filesystem::path& data) {
        engine::testing::HarnessOptions options = Small();
        options.dataDir = data;
        options.logLevel = engine::LogLevel::Silent;
        return options;
    }
    // Nine letters learned, the review won from the hub's panel, then "A" traced six times.
    void ReviewThenTrace() {
        for (int id = 1; id <= 9; ++id) EnglishLearnStateMgr::inst().LearnAlphabet(id, true);
        OpenEnglishHub();
        int questions = 0;
        WinReviewFromPanel(false, questions);
        // The review must have closed before the tracing board opens, so the two windows don't
        // overlap.
        ASSERT_TRUE(StepUntilShowing([] { return !Showing<EnglishReviewWindow>(); }, 6));
        AlphabetDrawWindow::inst()->SetDataAndShow(EnglishAlphabetList::inst().list.front(), "", "");
        harness->StepSeconds(0.8);
        AlphabetDrawWindow& w = *AlphabetDrawWindow::inst();
        for (int t = 1; t <= AlphabetDrawWindow::kTracings; ++t) {
            TraceRest(*w.draw);
            if (t < AlphabetDrawWindow::kTracings) {
                ASSERT_TRUE(WaitTraced(w, t));
            }
        }
        // Returns as soon as the result window shows. Whatever is to survive the kill must have
        // been saved by then, as the caller gives the app no more time.
        ASSERT_TRUE(StepUntilShowing([] { return Showing<EnglishGamePassWindow>(); }, 6));
    }
};

// A plain TEST, since it builds the app itself: once in the child and once, after the child's
// death, in the parent.
TEST(EnglishKillSceneTest, TracedStarsTheReviewsRewardAndItsDayHoldAfterAKill) {
    // Created before the fork, so both processes know the same folder.
    engine::testing::TempDir data;
    const pid_t child = engine::testing::QuietFork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        {
            EnglishRun run(data.path());
            // A failed ASSERT in there only returns to this place and the kill still follows, so
            // it is the parent's checks of the saved values that show whether the run got to its
            // end.
            run.ReviewThenTrace();
            // SIGKILL can't be caught: no destructor or exit handler runs, so nothing can be saved
            // on the way out.
            raise(SIGKILL);
        }
        // Ends the child without returning into GoogleTest, which would otherwise carry on with
        // the remaining tests in a second process.
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);
    // Being ended by a signal is not enough: a crash, say by SIGSEGV, would also pass the check
    // before.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // Built only after waitpid has returned, so the child no longer touches the folder while it is
    // read.
    EnglishRun restart(data.path());
    const auto task = OtherGameDailyTaskMgr::inst().GetTaskTableData(OtherGameDailyTaskType::EnglishGame);
    ASSERT_TRUE(task);
    EXPECT_EQ(engine::Prefs::GetInt("EN_STAR_20_1"), 3);
    // The folder started empty, so the extra stars are exactly the one review's reward, taken from
    // the task table instead of a fixed number.
    EXPECT_EQ(engine::Prefs::GetInt("EN_EXT_STAR"), task->rewardCount);
    EXPECT_EQ(engine::Prefs::GetString("OG_DailyTask_1"), OtherGameDailyTaskMgr::Today());
    // The total joins both sources: with a reward of 3 it would be 3 + 3 = 6.
    EXPECT_EQ(EnglishGameMgr::inst().GetStars(), 3 + task->rewardCount);
    EXPECT_FALSE(EnglishGameWrap::CanShowReview());
}

}  // namespace
