// The hub's shared pieces in the running app, headless: the real entry started as main() starts it on a
// 1920 x 1080 screen, the catalogue's start-up, then a test game window with its driver through wins, the
// result window's stars and guard, the quit question; the unlock questions with the shop and video slots;
// the rules pager, the child lock and a star bar. Screenshots of each (open them and look), in landscape
// and, over a portrait window as the claw machine's, in portrait.

#include <gtest/gtest.h>

#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/tasks/TaskManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/dialogs/UnlockDialog.h"
#include "hub/lock/LockScreenWindow.h"
#include "hub/progress/OtherGameStarProgress.h"
#include "hub/rules/PlayRuleOgOgWindow.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/HubScreenshot.h"
#include "tests/hub/TestGameWindow.h"
#include "ui/input/FingerHoldOnComponent.h"
#include "ui/transition/WindowDirSetMgr.h"
#include "ui/widgets/GameStarOG.h"
#include "ui/widgets/GameStarsShowOG.h"
#include "ui/window/WindowManager.h"

namespace {

using Type = OtherGameType;

// Runs the hub pieces against the started app, mostly by tapping real button paths and stepping
// time. HubSceneTest serves the test layouts, starts the entry and registers each window's screen
// direction, after which a test shows windows and checks their state. Purchases, videos and the
// shop are observed through recorders and saved values. HubPortraitSceneTest reuses the same setup
// on an upright screen. Waits are chosen around the windows' own delays, so changing a tween,
// guard or star delay can mean changing the steps here.
class TestStarWindow : public Window {
    ENGINE_COMPONENT(TestStarWindow)
public:
    static TestStarWindow* inst() { return Window::Inst<TestStarWindow>(); }
};
class TestPortraitWindow : public Window {
    ENGINE_COMPONENT(TestPortraitWindow)
public:
    static TestPortraitWindow* inst() { return Window::Inst<TestPortraitWindow>(); }
};
// Initialising these constants registers the two window types with the engine as kinds of Window,
// before any test body runs.
const bool kStar = engine::RegisterComponent<TestStarWindow, Window>();
const bool kPortrait = engine::RegisterComponent<TestPortraitWindow, Window>();

class HubSceneTest : public HubFixture {
protected:
    // The options are a parameter so that a derived fixture can start on another screen shape. The
    // layouts and the TestGameWindow statics are set before StartEntry, so they are in place when
    // the hub starts.
    explicit HubSceneTest(engine::testing::HarnessOptions options = as_main::Screen()) : HubFixture(options) {
        ServeFixture("testgamewindow", "testgamewindow");
        ServeFixture("teststarwindow", "teststarwindow");
        ServeFixture("testportraitwindow", "testportraitwindow");
        TestGameWindow::type = Type::Memory;
        TestGameWindow::banner = true;
        as_main::StartEntry();
        // The entry has started the hub.
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "TestGameWindow");
        // Directions are keyed by class name, so renaming a test window class means changing its
        // string here too.
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "TestStarWindow");
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Portrait, "TestPortraitWindow");
        Step(2);
    }
    void Shot(const std::string& name) { HubScreenshot(*harness, name); }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    void Back() {
        engine::testing::UiDriver ui(*harness);
        ui.PressEscape();
    }
    static bool Landscaped() { return engine::Screen::width() > engine::Screen::height(); }
    static int Diamonds() { return MoneyManager::inst().GetMoney(MoneyManager::Money1); }
    // Steps frame by frame until the result window has shown its stars, noting when each star opened
    // (seconds since the call).
    std::vector<double> WatchStars(double seconds) {
        auto& stars = CommonPassWindow::inst()->gameStarShow->stars;
        // -1 marks a star that has not opened during the watch; callers test for a negative time.
        std::vector<double> openedAt(stars.size(), -1);
        // Each Step() is counted as 1/60 s and the time is noted at the end of the frame, so a
        // star found open after the 30th step is recorded at 0.5. The loop runs for the full time
        // even when every star is open, which lets callers rely on how much time has passed.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Step();
            for (std::size_t i = 0; i < stars.size(); ++i)
                if (stars[i]->IsOpen() && openedAt[i] < 0) openedAt[i] = t + 1.0 / 60;
        }
        return openedAt;
    }
    // Wins the open test game after it ran `played` seconds and waits for its result window.
    void WinAfter(double played) {
        harness->StepSeconds(played);
        ASSERT_TRUE(Tap("UIEngine/windows/testgamewindow/content/btnWin"));
        // The extra 0.05 s carries the clock just past the win delay, so on return the result
        // window has been up for about that long. Callers' timings start from there.
        harness->StepSeconds(TestGameWindow::kWinDelay + 0.05);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // next line.
        ASSERT_TRUE(CommonPassWindow::inst()->isShowing);
    }
    int OpenStars() {
        int n = 0;
        for (const auto& s : CommonPassWindow::inst()->gameStarShow->stars) n += s->IsOpen() ? 1 : 0;
        return n;
    }

    // Being members, both recorders are built before the constructor body, and so before
    // StartEntry runs.
    SlotRecorder slots;
    BusRecorder bus;
    static constexpr const char* kResume = "UIEngine/windows/commonpasswindow/content/btns/btns/btnResume";
};

TEST_F(HubSceneTest, AGameWindowPlaysWinsAndQuitsThroughItsDriver) {
    ASSERT_TRUE(Landscaped());
    TestGameWindow* game = TestGameWindow::inst();
    game->driver.DoShow(0);
    harness->StepSeconds(0.4);
    ASSERT_TRUE(game->isShowing);
    EXPECT_TRUE(Landscaped());

    // First win with 30 of 45 s left: two stars, at 0.5 and 1.5 s; the third stays shut.
    WinAfter(15.0);
    CommonPassWindow* pass = CommonPassWindow::inst();
    // 1.9 s on top of the 0.05 s from WinAfter gives about 1.95 s, just short of the 2 s guard
    // that the next tap tries.
    const auto openedAt = WatchStars(1.9);
    ASSERT_EQ(openedAt.size(), 3u);
    EXPECT_NEAR(openedAt[0], 0.5, 0.05);
    EXPECT_NEAR(openedAt[1], 1.5, 0.05);
    EXPECT_LT(openedAt[2], 0);
    Shot("hub_result_2_stars.png");
    // Tap succeeds because the button is there to be hit; the window staying up and levels staying
    // {0} show that the press had no effect.
    ASSERT_TRUE(Tap(kResume));  // 1.9 s after showing: ignored
    EXPECT_TRUE(pass->isShowing);
    EXPECT_EQ(game->levels, (std::vector<int>{0}));
    // Brings the total to about 2.1 s, past the guard.
    harness->StepSeconds(0.15);
    ASSERT_TRUE(Tap(kResume));  // past 2 s: the level starts again, the same one
    EXPECT_FALSE(pass->isShowing);
    EXPECT_EQ(game->levels, (std::vector<int>{0, 0}));
    // The hidden window still holds its two open stars, so the next result starts from used stars,
    // not fresh ones.
    EXPECT_EQ(OpenStars(), 2);

    // A quick second win: all three stars, then the level steps up.
    WinAfter(3.0);
    // With stars one second apart from 0.5 s, the third is due at about 2.5 s; 2.7 s covers it and
    // the 2 s guard as well.
    harness->StepSeconds(2.7);
    EXPECT_EQ(OpenStars(), 3);
    Shot("hub_result_3_stars.png");
    ASSERT_TRUE(Tap(kResume));
    // Two stars repeated level 0, while three stars moved on to level 1.
    EXPECT_EQ(game->levels, (std::vector<int>{0, 0, 1}));

    // A slow third win: one star. Its close quits the game.
    WinAfter(38.0);
    harness->StepSeconds(2.7);
    EXPECT_EQ(OpenStars(), 1);
    Shot("hub_result_1_star.png");
    ASSERT_TRUE(Tap("UIEngine/windows/commonpasswindow/content/btns/btns/btnClose"));
    harness->StepSeconds(0.4);
    EXPECT_FALSE(game->isShowing);

    // The quit question: resume goes on counting down, the back key leaves.
    game->driver.DoShow(0);
    harness->StepSeconds(1.0);
    ASSERT_TRUE(Tap("UIEngine/windows/testgamewindow/content/btnClose"));
    ExitGameWindow* exit = ExitGameWindow::inst();
    ASSERT_TRUE(exit->isShowing);
    harness->StepSeconds(0.3);
    Shot("hub_quit_dialog.png");
    const float left = game->bar->curSecond;
    harness->StepSeconds(1.0);
    // Exact equality is intended: the countdown must stand still while the question is up, not
    // merely slow down.
    EXPECT_EQ(game->bar->curSecond, left);
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnResume"));
    harness->StepSeconds(1.0);
    // One second after resuming, one second is gone, so the time spent in the question is not
    // charged afterwards.
    EXPECT_NEAR(game->bar->curSecond, left - 1.0f, 0.05f);
    ASSERT_TRUE(Tap("UIEngine/windows/testgamewindow/content/btnClose"));
    harness->StepSeconds(0.3);
    Back();
    // The question is gone without a step, whereas the game window is given 0.4 s to leave.
    EXPECT_FALSE(exit->isShowing);
    harness->StepSeconds(0.4);
    EXPECT_FALSE(game->isShowing);
    EXPECT_TRUE(Landscaped());
    // Three wins counted for the game's task, saved.
    EXPECT_EQ(TaskManager::inst().GetTypeValue(TaskManager::MemoryGame), 3);
}

TEST_F(HubSceneTest, UnlockQuestionsPayOfferTheShopOrRequestAVideo) {
    bus.Listen(OtherGameMgr::UNLOCKGame);
    // 40 diamonds pay for one 30 diamond game but not two: 40 - 30 leaves 10, which is short for
    // the next.
    MoneyManager::inst().AddMoney(40, MoneyManager::Money1);
    auto ask = [](Type type) {
        OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(type), type);
    };

    for (auto [language, suffix] : {std::pair{LanguageType::EN, "en"}, std::pair{LanguageType::CN, "cn"},
                                    std::pair{LanguageType::ALB, "alb"}, std::pair{LanguageType::YD, "yd"}}) {
        LanguageManager::inst().SetLanguageType(language);
        ask(Type::Weight);
        harness->StepSeconds(0.3);
        Shot(std::string("hub_unlock_box_") + suffix + ".png");
        UnlockDialog::ShowShopOffer(20001, "SHOP_UNLOCK_GAME", false);
        harness->StepSeconds(0.3);
        Shot(std::string("hub_shop_offer_") + suffix + ".png");
        // Two boxes are open, the shop offer over the unlock question, so it takes two refusals to
        // clear them before the next language.
        AnswerBox(false);
        AnswerBox(false);
    }
    // Empties the slot recorder so that the later comparisons see just their own calls. English is
    // then restored because the box texts below are compared in English.
    slots.Take();
    LanguageManager::inst().SetLanguageType(LanguageType::EN);

    // 30 diamonds with 40 held.
    ask(Type::Weight);
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x30 to unlock this game?");
    AnswerBox(true);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(engine::Prefs::GetInt("OG_Weight", 0), 1);
    EXPECT_TRUE(OtherGameMgr::inst().IsUnlock(Type::Weight, 20001, 30));
    // The bus has been recording since before the language loop, so a single entry also shows that
    // the refused questions announced no unlock.
    EXPECT_EQ(bus.Take(), (std::vector<std::string>{"OtherGame_UNLOCK_GAME 6"}));

    // 30 more with 10 held: the shop.
    ask(Type::DragLine);
    // Agreeing without enough diamonds replaces the payment with a second question, which
    // TopBoxText then reads.
    AnswerBox(true);
    EXPECT_EQ(TopBoxText(), "Not enough [Diamond]. Go to the shop to get more?");
    AnswerBox(true);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShopWindow::ShowAndSetData - SHOP_UNLOCK_GAME"}));

    // By video.
    ask(Type::LinkLine);
    AnswerBox(true);
    EXPECT_EQ(slots.Take(), (std::vector<std::string>{"ShowVideoWhenUnFillReload 6 ADS_UNLOCK_GAME"}));
    // The game awaiting its video is remembered here. The slot just records the request and no
    // reward is reported, so the game must still be locked.
    EXPECT_EQ(OtherGameWrap::cacheAdType, Type::LinkLine);
    EXPECT_FALSE(OtherGameMgr::inst().IsUnlock(Type::LinkLine, -1, 1));
    const auto sent = Analytics();
    // Matches the two diamond questions answered yes, Weight's and DragLine's, even though just
    // the first was paid; the four refusals add nothing.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("USE_DIAMOND_UNLOCK_GAME")), 2);
}

TEST_F(HubSceneTest, PagerLockAndStarBar) {
    PlayRuleOgOgWindow* pager = PlayRuleOgOgWindow::inst();
    std::vector<std::string> handed;
    pager->SetDataAndShow({4, 2}, [&](const std::vector<engine::Transform*>& pages) {
        for (auto* p : pages) handed.push_back(p->name());
    });
    harness->StepSeconds(0.5);
    EXPECT_EQ(handed, (std::vector<std::string>{"page4", "page2"}));
    Shot("hub_pager.png");
    ASSERT_TRUE(Tap("UIEngine/windows/playruleogwindow/tw/btnClose"));
    harness->StepSeconds(0.4);
    EXPECT_FALSE(pager->isShowing);

    LockScreenWindow* lock = LockScreenWindow::inst();
    lock->SetDataAndShow(1.5f);
    Step(2);
    engine::PointerEventData press;
    lock->lockCom->OnPointerDown(press);
    // Half of the 1.5 s hold: letting go here must leave the lock up, and so must the back key.
    harness->StepSeconds(0.75);
    Shot("hub_lock_mid_hold.png");
    lock->lockCom->OnPointerUp(press);
    EXPECT_TRUE(lock->isShowing);
    Back();
    EXPECT_TRUE(lock->isShowing);
    engine::testing::UiDriver ui(*harness);
    ASSERT_TRUE(ui.PressHold("UIEngine/windows/lockscreenwindow/lockCom", 1.5));
    Step(2);
    EXPECT_FALSE(lock->isShowing);

    TestStarWindow* starWindow = TestStarWindow::inst();
    starWindow->Show();
    Step(2);
    auto* bar =
        harness->Find("UIEngine/windows/teststarwindow/content/progress")->GetComponent<OtherGameStarProgress>();
    ASSERT_TRUE(bar);
    bar->SetStarCount(3);
    bar->SetValue(0.5f);
    const engine::Vector3 from =
        harness->Find("UIEngine/windows/teststarwindow/content/answer")->transform()->position();
    // The bar goes from 0.5 to 1.0 with a star flying in from the answer's position. The shot at
    // 0.75 s catches the flight; by 1.75 s the last star is open, while the middle one, passed on
    // the way, stays shut.
    EXPECT_TRUE(bar->PlayAnimal(1.0f, from));
    harness->StepSeconds(0.75);
    Shot("hub_star_bar_flight.png");
    harness->StepSeconds(1.0);
    EXPECT_TRUE(bar->stars[2]->isOpen);
    EXPECT_FALSE(bar->stars[1]->isOpen);
}

class HubPortraitSceneTest : public HubSceneTest {
protected:
    // Static, because it is called to build the base class argument before the fixture object
    // exists.
    static engine::testing::HarnessOptions Portrait() {
        engine::testing::HarnessOptions options;
        options.width = 1080;
        options.height = 1920;
        return options;
    }
    HubPortraitSceneTest() : HubSceneTest(Portrait()) {}
};

TEST_F(HubPortraitSceneTest, TheQuitQuestionAndAnUnlockBoxOverAPortraitWindow) {
    // The portrait window has to be up first: it sets the direction that the dialogs opened over
    // it must leave alone.
    TestPortraitWindow::inst()->Show();
    harness->StepSeconds(0.2);
    ASSERT_FALSE(Landscaped());
    ExitGameWindow::inst()->SetDataAndShow(7);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(Landscaped());
    Shot("hub_quit_dialog_portrait.png");
    ASSERT_TRUE(Tap("UIEngine/windows/exitgamewindow/btns/btnResume"));
    // This test adds no diamonds; the price is asked first, as with DragLine when 10 were held
    // against 30.
    OtherGameWrap::ClickGameItemCommonUnlockLogic(OtherGameMgr::inst().GetGame(Type::DollCatcher), Type::DollCatcher);
    harness->StepSeconds(0.3);
    EXPECT_EQ(TopBoxText(), "Spend [Diamond] x50 to unlock this game?");
    Shot("hub_unlock_box_portrait.png");
}

}  // namespace
