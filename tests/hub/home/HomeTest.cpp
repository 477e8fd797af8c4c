// The home screen and what it opens, on their packaged layouts: the buttons of the home screen (the store
// button with the remote gate switch off and on), the quit question in every language, the puzzle window's
// banner and single close, the win window's stars, page unlock, flight and guarded buttons, and the balloons.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/entry/ProjectEntry.h"
#include "core/language/LanguageManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "core/web/NetParamsExtends.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/StandInRecord.h"
#include "engine/storage/Prefs.h"
#include "hub/balloons/AirBall.h"
#include "hub/balloons/AirBallProductor.h"
#include "hub/book/TavoBookMgr.h"
#include "hub/book/TavoBookWrap.h"
#include "hub/home/MainPanel.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/win/PassWindow.h"
#include "tests/hub/HomeFixture.h"
#include "ui/effects/MoveToTargetEff.h"
#include "ui/window/WindowManager.h"

namespace {

using Type = PuzzleBoard::GameType;

constexpr const char* kHome = "UIEngine/windows/mainpanel/";
constexpr const char* kPass = "UIEngine/windows/passwindow/";

class HomeTest : public HomeFixture {
protected:
    HomeTest() {
        engine::StandInRecord::Get().Clear();
        StartUi();
        StartCatalogue();
        TavoBookWrap::inst().Init();
        Step();
        MainPanel::inst()->Show();
        Step();
    }
    ~HomeTest() override { engine::Application::ClearQuitRequest(); }

    static Window* Top() { return WindowManager::inst().topWindow(); }
    // Opens a difficulty from the home screen and solves its first picture; the win window is up.
    void SolveFirst(const std::string& button) {
        ASSERT_TRUE(Tap(std::string(kHome) + "games/" + button + "/" + button));
        harness->StepSeconds(0.6);
        ASSERT_EQ(Top(), GamePanel::inst());
        Solve();
        ASSERT_EQ(Top(), PassWindow::inst());
    }

    SlotRecorder slots;
};

TEST_F(HomeTest, TheHomeButtonsOpenThePuzzleTheBookAndTheHub) {
    const struct {
        const char* button;
        Type type;
        int cells;
    } cases[] = {{"btnEasy", Type::Easy, 9}, {"btnNormal", Type::Normal, 16}, {"btnHard", Type::Hard, 25}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Tap(std::string(kHome) + "games/" + c.button + "/" + c.button));
        harness->StepSeconds(0.6);
        EXPECT_EQ(Top(), GamePanel::inst()) << c.button;
        EXPECT_EQ(GamePanel::inst()->gameType, c.type);
        EXPECT_EQ(Puzzle()->nums().size(), static_cast<std::size_t>(c.cells));
        EXPECT_EQ(Puzzle()->turn, 1);
        Back();
        harness->StepSeconds(0.6);
        EXPECT_EQ(Top(), MainPanel::inst());
    }
    ASSERT_TRUE(Tap(std::string(kHome) + "top/topLeftP/left/btnTuJian"));
    Step();
    EXPECT_EQ(Top(), TavoBookWindow::inst());
    TavoBookWindow::inst()->Hide();
    ASSERT_TRUE(Tap(std::string(kHome) + "top/topLeftP/left/btnMoreGame"));
    harness->StepSeconds(0.5);
    EXPECT_EQ(Top(), MoreFunWindow::inst());
}

TEST_F(HomeTest, TheStoreButtonAsksTheGateOnlyWhileTheSwitchIsOn) {
    ProjectEntry::GetBaseEntry()->google_appLink = "https://play.example.org/store/apps/brambly";
    const std::string store = std::string(kHome) + "top/topLeftP/left/btnStar";
    for (int parentCtrl : {0, 1}) {
        GateDouble gate;
        engine::StandInRecord::Get().Clear();
        NetParamsExtends::inst().data.isParentCtrl = parentCtrl;
        harness->StepSeconds(0.3);
        ASSERT_TRUE(Tap(store));
        const auto& urls = engine::StandInRecord::Get().openedUrls;
        if (parentCtrl == 0) {
            EXPECT_TRUE(gate.calls.empty());
            EXPECT_EQ(urls.size(), 1u);
            continue;
        }
        ASSERT_EQ(gate.calls.size(), 1u);
        EXPECT_EQ(gate.calls[0].kind, HubSlots::ParentCenterEnterWindow::DoAction);
        EXPECT_FALSE(gate.calls[0].sound);
        EXPECT_TRUE(urls.empty());
        gate.Answer(false);
        EXPECT_TRUE(urls.empty());
        harness->StepSeconds(0.3);  // the button's click cooldown
        ASSERT_TRUE(Tap(store));
        gate.Answer(true);
        EXPECT_EQ(urls, (std::vector<std::string>{"https://play.example.org/store/apps/brambly"}));
    }
}

TEST(ExitLogicTest, TheQuitQuestionPerLanguage) {
    const struct {
        LanguageType language;
        const char* app;
        const char* game;
    } cases[] = {
        {LanguageType::CN, "是否要退出应用程序?", "是否要退出游戏?"},
        {LanguageType::EN, "Do you want to exit the application?", "Do you want to quit the game?"},
        {LanguageType::HANT, "是否要退出應用程序？", "是否要退出遊戲?"},
        {LanguageType::ALB, "هل تريد الخروج من التطبيق؟", "هل تريد إنهاء اللعبة؟"},
        {LanguageType::YD, "क्या आप एप्लिकेशन से बाहर निकलना चाहते हैं?", "क्या आप खेल छोड़ना चाहते हैं?"},
        {static_cast<LanguageType>(99), "Do you want to exit the application?", "Do you want to quit the game?"},
        {static_cast<LanguageType>(-1), "Do you want to exit the application?", "Do you want to quit the game?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExitLogic::Question(c.language, false), c.app) << static_cast<int>(c.language);
        EXPECT_EQ(ExitLogic::Question(c.language, true), c.game) << static_cast<int>(c.language);
    }
}

TEST_F(HomeTest, BackOnTheHomeScreenAsksBeforeQuitting) {
    for (auto [language, suffix] : {std::pair{LanguageType::CN, "cn"}, std::pair{LanguageType::EN, "en"},
                                    std::pair{LanguageType::ALB, "alb"}, std::pair{LanguageType::YD, "yd"}}) {
        LanguageManager::inst().SetLanguageType(language);
        Back();
        harness->StepSeconds(0.3);
        EXPECT_EQ(TopBoxText(), ExitLogic::Question(language, false));
        Shot(std::string("home_quit_box_") + suffix + ".png");
        AnswerBox(false);
        EXPECT_EQ(OpenBoxes(), 0);
        EXPECT_FALSE(engine::Application::quitRequested());
    }
    Back();
    AnswerBox(true);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(HomeTest, ThePuzzleWindowShowsTheBannerAndClosesOnce) {
    GamePanel::inst()->SetDataAndShow(Type::Normal);
    harness->StepSeconds(0.6);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowBanner"}));
    // The back key during the slide (the blocker takes taps then) closes nothing more.
    ASSERT_TRUE(Tap("UIEngine/windows/gamepanel/top/topLeftP/left/btnExit"));
    EXPECT_TRUE(GamePanel::inst()->isClosing);
    Back();
    harness->StepSeconds(0.6);
    EXPECT_FALSE(GamePanel::inst()->isShowing);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"HideBanner", "ShowIntersAds"}));
    EXPECT_EQ(Top(), MainPanel::inst());
}

TEST_F(HomeTest, AFirstWinUnlocksThePageAndFliesItIntoTheBook) {
    SolveFirst("btnEasy");
    PassWindow* pass = PassWindow::inst();
    const int tid = Puzzle()->currentPicture();
    EXPECT_EQ(pass->tid, tid);
    EXPECT_EQ(pass->type, 0);
    EXPECT_TRUE(pass->isPlaying);
    EXPECT_EQ(pass->thing->sprite(), Puzzle()->originImg->sprite());
    EXPECT_EQ(pass->txt->text(), "");
    const auto page = TavoBookMgr::inst().GetTavoBook(0, tid);
    ASSERT_TRUE(page);
    EXPECT_FALSE(TavoBookMgr::inst().Owned(page));

    // While the stars show, the buttons and the back key do nothing.
    harness->StepSeconds(1.0);
    Shot("home_win_stars.png");
    Tap(std::string(kPass) + "btns/btnNext");
    Back();
    EXPECT_EQ(Top(), pass);
    EXPECT_EQ(Puzzle()->turn, 1);

    // The stars end: the page is owned (saved at once) and the picture flies.
    ASSERT_TRUE(harness->StepUntil([&] { return !pass->top->activeSelf(); }, 240));
    EXPECT_TRUE(TavoBookMgr::inst().Owned(page));
    EXPECT_EQ(engine::Prefs::GetString("TAVOBook", ""), std::to_string(page->id) + "|");
    EXPECT_TRUE(pass->isPlaying);
    harness->StepSeconds(0.3);
    EXPECT_TRUE(pass->thing2->gameObject()->activeSelf());
    Shot("home_win_flight.png");
    ASSERT_TRUE(harness->StepUntil([&] { return !pass->isPlaying; }, 120));
    EXPECT_FALSE(pass->thing2->gameObject()->activeSelf());

    // Back is next: the next picture is laid out and the puzzle slides back in.
    Back();
    EXPECT_EQ(Puzzle()->turn, 2);
    // The puzzle's own show asks for the banner once more.
    EXPECT_EQ(slots.Take(),
              (std::vector<std::string>{"ShowBanner", "HideBanner", "ShowBanner", "ShowIntersAds", "ShowBanner"}));
    harness->StepSeconds(0.6);
    EXPECT_EQ(Puzzle()->turn, 2);
    EXPECT_EQ(Top(), GamePanel::inst()) << Top()->ClassName();
    EXPECT_FALSE(pass->isShowing);
}

TEST_F(HomeTest, ASecondWinOfAPictureShowsNoFlightAndGoesHomeOverBoth) {
    SolveFirst("btnHard");
    const int tid = Puzzle()->currentPicture();
    const auto page = TavoBookMgr::inst().GetTavoBook(2, tid);
    ASSERT_TRUE(page);
    TavoBookMgr::inst().UnLock(page);
    PassWindow* pass = PassWindow::inst();
    ASSERT_TRUE(harness->StepUntil([&] { return !pass->top->activeSelf(); }, 240));
    // Owned already: usable as soon as the stars end, with no flight.
    EXPECT_FALSE(pass->isPlaying);
    EXPECT_FALSE(pass->thing2->gameObject()->activeSelf());
    EXPECT_EQ(TavoBookMgr::inst().owned, (std::vector<int>{page->id}));

    // The book opens on top; home slides the home screen in over the puzzle and the win window.
    ASSERT_TRUE(Tap(std::string(kPass) + "btnTuJian"));
    Step();
    EXPECT_EQ(Top(), TavoBookWindow::inst());
    TavoBookWindow::inst()->Hide();
    slots.Take();
    ASSERT_TRUE(Tap(std::string(kPass) + "btns/btnHome"));
    harness->StepSeconds(0.6);
    EXPECT_EQ(Top(), MainPanel::inst());
    EXPECT_TRUE(pass->isShowing);
    EXPECT_TRUE(GamePanel::inst()->isShowing);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowIntersAds"}));
    // The next difficulty brings the puzzle back on top with a fresh series.
    ASSERT_TRUE(Tap(std::string(kHome) + "games/btnEasy/btnEasy"));
    harness->StepSeconds(0.6);
    EXPECT_EQ(Top(), GamePanel::inst());
    EXPECT_EQ(Puzzle()->turn, 1);
    EXPECT_EQ(Puzzle()->curCount, 3);
}

TEST_F(HomeTest, BalloonsRiseForTenSecondsAndGoBackToThePoolOnHide) {
    SolveFirst("btnEasy");
    PassWindow* pass = PassWindow::inst();
    AirBallProductor* spawner = pass->ballProductor.Get();
    ASSERT_TRUE(spawner);
    GameObjectPoolManager* pools = GameObjectPoolManager::inst();
    const std::string key = spawner->poolKey();
    EXPECT_EQ(key, "AirBall" + std::to_string(spawner->GetInstanceID()));
    harness->StepSeconds(3.5);
    EXPECT_EQ(pools->usedCount(key), 3u);
    for (AirBall* ball : pass->gameObject()->GetComponentsInChildren<AirBall>(false)) {
        // Let go at a whole x in the range, it drifts sideways as it rises: back along its speed to where it began.
        const engine::Vector3 at = ball->transform()->localPosition();
        const float began = at.x - ball->speed.x * (at.y - static_cast<float>(spawner->startY)) / ball->speed.y;
        EXPECT_GE(began, static_cast<float>(spawner->startProduceBallX) - 0.5f);
        EXPECT_LT(began, static_cast<float>(spawner->endProduceBallX) - 0.5f);
        EXPECT_GE(ball->type, 1);
        EXPECT_LE(ball->type, 5);
    }
    // A tap bursts one (the first a finger at its middle hits: another may float over it, or it may have drifted
    // off the screen): it hides and a burst effect plays where it was.
    engine::testing::UiDriver ui(*harness);
    auto hitAtMiddle = [&](AirBall* ball) {
        // The UI root is a screen overlay: world units are screen pixels.
        const engine::Vector3 at = ball->transform()->position();
        for (engine::GameObject* hit = ui.TopHitAt({at.x, at.y}); hit; hit = hit->parentObject())
            if (hit == ball->gameObject()) return true;
        return false;
    };
    const auto balls = pass->gameObject()->GetComponentsInChildren<AirBall>(false);
    const auto found = std::find_if(balls.begin(), balls.end(), hitAtMiddle);
    ASSERT_NE(found, balls.end());
    AirBall* first = *found;
    const engine::Vector3 at = first->transform()->position();
    ui.TapAt({at.x, at.y});
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pools->usedCount(AirBallProductor::kBombPool), 1u);
    Shot("home_win_balloons.png");

    // After 10 s nothing new is spawned; those in the air fly on.
    harness->StepSeconds(7.0);
    // One a second: nine or ten, as the frame times add up against the tenth second.
    const std::size_t spawned = pools->usedCount(key);
    EXPECT_GE(spawned, 9u);
    EXPECT_LE(spawned, 10u);
    harness->StepSeconds(2.0);
    EXPECT_EQ(pools->usedCount(key), spawned);
    pass->Hide();
    EXPECT_EQ(pools->usedCount(key), 0u);
    EXPECT_EQ(pools->usedCount(AirBallProductor::kBombPool), 0u);
}

}  // namespace
