// The math games in the running app, headless: the real entry started as main() starts it on a 1920 x 1080
// screen, the hub opened, and the games reached by tapping down the math group to a difficulty row, then
// played by tapping their answer buttons and balloons on the virtual clock. The host is also opened the way
// the hub's slot opens it, for the modes and difficulties the hub does not offer. Screenshots of each game,
// the wrong-answer display and the result panel (open them and look).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/economy/MoneyManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/gui/Text.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "games/math/cube/CalCubeGameUI.h"
#include "games/math/host/CalOtherGameOverPanel.h"
#include "games/math/host/OtherGamePanel.h"
#include "games/math/view/BaseGameUI.h"
#include "games/math/sort/Balloon.h"
#include "games/math/sort/SortGameUI.h"
#include "games/math/view/AskBtnBase.h"
#include "games/math/view/AskBtnInt.h"
#include "games/math/weight/WeightGameUI.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "ui/effects/LanchParticalOG.h"

namespace {

using Type = OtherGameType;
using Game = OperationGameType;
using Mode = CalGameModeType;
using Hard = CalGameHardType;

constexpr const char* kHost = "UIEngine/windows/othergamepanel/";
constexpr const char* kGroup = "UIEngine/windows/commongamegroupwindow/list/content/item";
constexpr const char* kLevel = "UIEngine/windows/commonlvlwindow/list/content/item";

// The path of an object from the scene's top, as a finger finds it.
std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->name() : t->name() + "/" + path;
    return path;
}

class MathSceneTest : public HubFixture {
protected:
    MathSceneTest() : HubFixture(as_main::Screen()) {
        as_main::StartEntry();
        Step(2);
    }

    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }

    // From the hub's window down the math group to game row `gameRow` and difficulty row `hardRow`; with
    // `pays`, the difficulty's price is paid first.
    void OpenFromHub(int gameRow, int hardRow, bool pays) {
        MoreFunWindow::inst()->SetDataAndShow("test");
        harness->StepSeconds(0.5);
        ASSERT_TRUE(Tap("UIEngine/windows/morefunwindow/tw/bg/groups/group1"));
        harness->StepSeconds(0.6);
        if (gameRow >= 3) {
            // Three rows show at a time: the list is scrolled to the later ones.
            engine::testing::UiDriver ui(*harness);
            ASSERT_TRUE(ui.Drag(kGroup + std::string("2"), kGroup + std::string("0")));
            harness->StepSeconds(0.6);
        }
        ASSERT_TRUE(Tap(kGroup + std::to_string(gameRow)));
        harness->StepSeconds(0.6);
        ASSERT_TRUE(Tap(kLevel + std::to_string(hardRow)));
        if (pays) {
            // Paid, the row opens; the next tap plays.
            AnswerBox(true);
            ASSERT_TRUE(Tap(kLevel + std::to_string(hardRow)));
        }
        harness->StepSeconds(0.6);
    }
    // The host the hub's slot opens.
    void OpenHost(Game game, Mode mode, Hard hard) {
        HubSlots::OtherGamePanel::SetDataAndShow(static_cast<int>(game), static_cast<int>(mode),
                                                 static_cast<int>(hard), true);
        harness->StepSeconds(0.6);
    }
    static OtherGamePanel* Host() {
        OtherGamePanel* host = OtherGamePanel::inst();
        return host && host->isShowing ? host : nullptr;
    }
    template <typename View = BaseGameUI>
    static View* GameView() {
        OtherGamePanel* host = Host();
        return host ? dynamic_cast<View*>(host->gameUI.Get()) : nullptr;
    }
    // Taps a button game's choice: the right one, or the one after it.
    void Answer(bool right) {
        BaseGameUI* view = GameView();
        ASSERT_TRUE(view);
        const CalGameDataPtr& q = view->currentData();
        ASSERT_TRUE(q);
        const int n = static_cast<int>(q->answers.size());
        const int index = right ? q->rightIndex : (q->rightIndex + 1) % n;
        ASSERT_TRUE(Tap(PathOf(view->anses[static_cast<std::size_t>(index)]->gameObject())));
        // A button takes one click in 0.2 s.
        harness->StepSeconds(0.25);
    }
    // The balloon carrying the k-th smallest number.
    static Balloon* BalloonAt(SortGameUI* view, int k) {
        for (const auto& ref : view->balls)
            if (Balloon* b = ref.Get(); b && b->fenShu == view->numFenShus[static_cast<std::size_t>(k)]) return b;
        return nullptr;
    }
    void Pop(SortGameUI* view, int k) {
        Balloon* b = BalloonAt(view, k);
        ASSERT_TRUE(b);
        engine::testing::UiDriver ui(*harness);
        ui.Tap(PathOf(b->ball.Get()));
        harness->StepSeconds(0.25);
    }
    static std::string ScoreText() { return Host() ? Host()->score->text() : std::string(); }
    static bool Awake() { return engine::Screen::sleepTimeout() == engine::Screen::kNeverSleep; }

    SlotRecorder slots;
};

TEST_F(MathSceneTest, CubesFromTheHubKeepTheBestRunAndLeaveThroughTheQuitQuestion) {
    MoneyManager::inst().AddMoney(20, MoneyManager::Money1);
    OpenFromHub(0, 1, true);  // cubes, "Normal"
    OtherGamePanel* host = Host();
    ASSERT_TRUE(host);
    auto* view = GameView<CalCubeGameUI>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->modeType, Mode::Extrain);
    EXPECT_EQ(view->hardType, Hard::Easy);
    EXPECT_EQ(host->best_key, "CalCube_Extrain_1");
    EXPECT_EQ(view->anses.size(), 4u);
    EXPECT_TRUE(Awake());
    Shot("math_cube_normal.png");

    for (int i = 0; i < 3; ++i) Answer(true);
    EXPECT_EQ(view->qIndex(), 3);
    EXPECT_EQ(ScoreText(), "3");
    EXPECT_EQ(engine::Prefs::GetInt("CalCube_Extrain_1", 0), 3);
    EXPECT_EQ(host->bestTxt->text(), "3");
    EXPECT_EQ(TaskManager::inst().GetTypeValue(static_cast<int>(Game::CalCube)), 3);

    // A wrong answer: the right button counts down "(2)", "(1)", "(0)"; the next question comes 3 s later.
    auto* right = dynamic_cast<AskBtnInt*>(view->anses[static_cast<std::size_t>(view->currentData()->rightIndex)].Get());
    ASSERT_TRUE(right);
    const std::string answer = right->answerInt;
    Answer(false);
    EXPECT_EQ(ScoreText(), "0");
    harness->StepSeconds(0.25);  // 0.5 s into the display
    EXPECT_EQ(right->answer->text(), answer + "(2)");
    EXPECT_TRUE(right->right->activeSelf());
    Shot("math_wrong_answer.png");
    harness->StepSeconds(1.0);
    EXPECT_EQ(right->answer->text(), answer + "(1)");
    harness->StepSeconds(1.2);  // 2.7 s
    EXPECT_EQ(view->qIndex(), 3);
    harness->StepSeconds(0.4);
    EXPECT_EQ(view->qIndex(), 4);
    EXPECT_EQ(engine::Prefs::GetInt("CalCube_Extrain_1", 0), 3);

    // Close: the quit question over the running game; resume; close again and leave.
    ASSERT_TRUE(Tap(std::string(kHost) + "top/topPar/left/btnClose"));
    harness->StepSeconds(0.4);
    ExitGameWindow* exit = ExitGameWindow::inst();
    ASSERT_TRUE(exit->isShowing);
    const float played = view->useTime();
    harness->StepSeconds(1.0);
    EXPECT_NEAR(view->useTime(), played + 1.0f, 0.05f);
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnResume"));
    harness->StepSeconds(0.4);
    EXPECT_TRUE(Host());
    ASSERT_TRUE(Tap(std::string(kHost) + "top/topPar/left/btnClose"));
    harness->StepSeconds(0.4);
    engine::Ref<OtherGamePanel> kept(host);
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnClose"));
    harness->StepSeconds(0.8);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Awake());
}

TEST_F(MathSceneTest, WeightEasyFromTheHubAndBalancesOfEveryCount) {
    MoneyManager::inst().AddMoney(30, MoneyManager::Money1);
    OtherGameMgr::inst().UnlockGame(Type::Weight);
    OpenFromHub(2, 0, false);  // weight, "Easy"
    auto* view = GameView<WeightGameUI>();
    ASSERT_TRUE(view);
    EXPECT_EQ(Host()->best_key, "Weigth_Extrain_0");
    for (int i = 0; i < 2; ++i) Answer(true);
    EXPECT_EQ(ScoreText(), "2");
    Answer(false);
    harness->StepSeconds(3.2);
    EXPECT_EQ(view->qIndex(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("Weigth_Extrain_0", 0), 2);


    // Easy shows one balance or two, Normal two or three, Hard three: one picture per id, on the pans and the
    // buttons.
    for (Hard hard : {Hard::VeryEasy, Hard::Normal, Hard::Hard}) {
        if (hard != Hard::VeryEasy) OpenHost(Game::Weigth, Mode::Extrain, hard);
        view = GameView<WeightGameUI>();
        ASSERT_TRUE(view);
        const std::size_t want = hard == Hard::VeryEasy ? 1 : hard == Hard::Normal ? 2 : 3;
        for (int i = 0; i < 40 && view->wraps.size() != want; ++i) view->toNext();
        ASSERT_EQ(view->wraps.size(), want);
        harness->StepSeconds(1.0);
        Shot("math_weight_" + std::to_string(want) + ".png");
    }
}

TEST_F(MathSceneTest, SortingNormalFromTheHubSkipsNoQuestionAfterAWrongPop) {
    MoneyManager::inst().AddMoney(20, MoneyManager::Money1);
    OtherGameMgr::inst().UnlockGame(Type::Sort);
    OpenFromHub(3, 1, true);  // sorting, "Normal"
    auto* view = GameView<SortGameUI>();
    ASSERT_TRUE(view);
    const int count = static_cast<int>(view->numFenShus.size());
    ASSERT_GE(count, 4);
    harness->StepSeconds(0.5);
    Shot("math_sort_normal.png");

    Pop(view, 1);  // not the smallest
    EXPECT_TRUE(view->errGo->activeSelf());
    harness->StepSeconds(1.0);
    for (int k = 0; k < count; ++k) Pop(view, k);
    EXPECT_EQ(view->qIndex(), 1);
    EXPECT_EQ(ScoreText(), "1");
    EXPECT_FALSE(view->errGo->activeSelf());
    harness->StepSeconds(3.0);
    EXPECT_EQ(view->qIndex(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Sort_Extrain_1", 0), 1);

    // Hard brings fractions.
    OpenHost(Game::Sort, Mode::Extrain, Hard::Hard);
    view = GameView<SortGameUI>();
    ASSERT_TRUE(view);
    auto hasFraction = [&] {
        for (const auto& n : view->numFenShus)
            if (!n->IsWhole()) return true;
        return false;
    };
    for (int i = 0; i < 40 && !hasFraction(); ++i) view->toNext();
    ASSERT_TRUE(hasFraction());
    harness->StepSeconds(1.0);
    Shot("math_sort_hard_fractions.png");
}

TEST_F(MathSceneTest, CubesHardShowEightButtonsAndPatternsPlay) {
    OpenHost(Game::CalCube, Mode::Extrain, Hard::Hard);
    auto* cubes = GameView<CalCubeGameUI>();
    ASSERT_TRUE(cubes);
    EXPECT_EQ(cubes->anses.size(), 8u);
    Shot("math_cube_hard.png");
    Answer(true);
    EXPECT_EQ(ScoreText(), "1");

    OpenHost(Game::Find, Mode::Extrain, Hard::Normal);
    BaseGameUI* find = GameView();
    ASSERT_TRUE(find);
    EXPECT_EQ(Host()->best_key, "Find_Extrain_2");
    Shot("math_find.png");
    Answer(true);
    Answer(true);
    EXPECT_EQ(ScoreText(), "2");
}

TEST_F(MathSceneTest, AnEndlessRunEndsInTheResultPanelWhichReplaysAndGoesHome) {
    MoreFunWindow::inst()->SetDataAndShow("test");
    harness->StepSeconds(0.5);
    OpenHost(Game::MulCal, Mode::Endless, Hard::VeryEasy);
    BaseGameUI* view = GameView();
    ASSERT_TRUE(view);
    Shot("math_mulcal.png");
    Answer(true);
    Answer(true);
    Answer(false);
    harness->StepSeconds(2.5);  // 2.75 s after the wrong answer
    CalOtherGameOverPanel* result = CalOtherGameOverPanel::inst();
    EXPECT_FALSE(result->isShowing);
    harness->StepSeconds(0.6);
    ASSERT_TRUE(result->isShowing);
    EXPECT_EQ(result->score->text(), "2");
    EXPECT_EQ(result->best->text(), "2");
    EXPECT_EQ(result->titleBig->text(), "Game Over");
    EXPECT_EQ(engine::Prefs::GetInt("Cal_OG_9_1_0", 0), 2);
    EXPECT_TRUE(result->eff->gameObject()->activeSelf());
    harness->StepSeconds(0.5);
    Shot("math_result.png");

    // Replay: fresh questions from the first, score 0.
    slots.Take();
    ASSERT_TRUE(Tap("UIEngine/windows/calothergameoverpanel/top/btnReplay"));
    harness->StepSeconds(0.4);
    EXPECT_FALSE(result->isShowing);
    ASSERT_TRUE(Host());
    EXPECT_EQ(view->qIndex(), 0);
    EXPECT_EQ(view->questionMgr->ans.size(), 1u);
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_FALSE(view->isStop());
    const auto calls = slots.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowIntersAds"), calls.end());

    // A second end, then home: the result and the host close over the hub.
    Answer(false);
    harness->StepSeconds(3.2);
    ASSERT_TRUE(result->isShowing);
    EXPECT_EQ(result->score->text(), "0");
    EXPECT_FALSE(result->eff->gameObject()->activeSelf());
    ASSERT_TRUE(Tap("UIEngine/windows/calothergameoverpanel/top/btnHome"));
    harness->StepSeconds(0.8);
    EXPECT_FALSE(result->isShowing);
    EXPECT_FALSE(Host());
    EXPECT_TRUE(MoreFunWindow::inst()->isShowing);
}

}  // namespace
