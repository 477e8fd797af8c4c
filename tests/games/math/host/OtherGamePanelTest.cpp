// The host and result panels on their packaged layouts with the real game views, on the virtual clock: the
// modes' ends through the host's countdown bar and the buttons' per-answer countdowns, interstitial requests
// through the advert slot, the quit question's payloads, a game without a view, and the result's time and
// burst.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/events/EventBroader.h"
#include "engine/gui/Text.h"
#include "games/math/host/CalOtherGameOverPanel.h"
#include "games/math/host/OtherGamePanel.h"
#include "games/math/view/BaseGameUI.h"
#include "games/math/view/AskBtnBase.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/hub/HubFixture.h"
#include "ui/effects/LanchParticalOG.h"
#include "ui/widgets/CutDownBar.h"

namespace {

using Game = OperationGameType;
using Mode = CalGameModeType;
using Hard = CalGameHardType;

// Opens the real panel and plays it through its buttons and events, while the recorder notes what
// the game asks of the advert slot. Time moves only when a test steps it, so minutes of play cost
// no waiting.
class OtherGamePanelTest : public HubFixture {
protected:
    OtherGamePanelTest() {
        StartUi();
        StartCatalogue();
        Step(2);
    }
    OtherGamePanel* Open(Game game, Mode mode, Hard hard) {
        OtherGamePanel* host = OtherGamePanel::inst();
        host->SetDataAndShow(game, mode, hard, true);
        // Game time runs during this step too, so a test that measures a countdown from the answer
        // has to take the 0.6 s off.
        harness->StepSeconds(0.6);
        return host;
    }
    // Answers the question on screen through its button's click.
    static void Answer(BaseGameUI* view, bool right) {
        const CalGameDataPtr& q = view->currentData();
        ASSERT_TRUE(q);
        // A wrong answer takes the choice after the right one and wraps round: with the right one
        // at 3 of 4, it clicks 0.
        const int index = right ? q->rightIndex : (q->rightIndex + 1) % static_cast<int>(q->answers.size());
        AskBtnBase* btn = view->anses[static_cast<std::size_t>(index)].Get();
        ASSERT_TRUE(btn && btn->OnClickBtn);
        btn->OnClickBtn();
    }
    int Count(const std::string& call) {
        // Taking the calls empties the recorder, so a count covers only what came since the last
        // one. Counting one call also discards the others recorded in that time.
        const auto calls = slots.Take();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    SlotRecorder slots;
};

TEST_F(OtherGamePanelTest, EachModeEndsByItsOwnRule) {
    struct Case {
        Mode mode;
        bool scoreShown, barShown;
        double endsAfter;  // seconds from the answer to the result panel; 0 for never
    };
    const Case cases[] = {
        {Mode::Timer, false, true, 60.0 - 0.6},  // 60 s from the start, 0.6 s before the answer
        {Mode::Endless, true, false, 10.0},  // the per-answer countdown of VeryEasy
        {Mode::Extrain, true, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToName(c.mode)));
        OtherGamePanel* host = Open(Game::MulCal, c.mode, Hard::VeryEasy);
        BaseGameUI* view = host->gameUI.Get();
        ASSERT_TRUE(view);
        EXPECT_EQ(host->score->gameObject()->activeSelf(), c.scoreShown);
        EXPECT_EQ(host->cutdown->gameObject()->activeSelf(), c.barShown);
        Answer(view, true);
        CalOtherGameOverPanel* result = CalOtherGameOverPanel::inst();
        if (c.endsAfter > 0) {
            // Stops 0.7 s short of the end, and the next step goes 0.3 s past it. For Endless that
            // is 9.3 s and 10.3 s after the answer, around its 10 s countdown.
            harness->StepSeconds(c.endsAfter - 0.7);
            EXPECT_FALSE(result->isShowing);
            harness->StepSeconds(1.0);
            ASSERT_TRUE(result->isShowing);
            EXPECT_EQ(result->score->text(), "1");
            // Over stays over: resuming restarts nothing.
            view->Continue();
            EXPECT_TRUE(view->isStop());
            result->Hide();
        } else {
            // Longer than both countdowns above, so neither can be running unseen in this mode.
            harness->StepSeconds(120);
            EXPECT_FALSE(result->isShowing);
            EXPECT_FALSE(view->isStop());
        }
        host->Hide();
        harness->StepSeconds(0.6);
    }
}

TEST_F(OtherGamePanelTest, EveryFourthMoveAsksForAnInterstitialThroughTheSlot) {
    OtherGamePanel* host = Open(Game::CalCube, Mode::Extrain, Hard::VeryEasy);
    BaseGameUI* view = host->gameUI.Get();
    ASSERT_TRUE(view);
    // Throws away the calls made while the panel opened, so the first move is counted from
    // nothing.
    slots.Take();
    std::vector<int> adsAt;
    for (int move = 1; move <= 12; ++move) {
        // Right answers move on at once, so no time has to be stepped between the moves.
        Answer(view, true);
        if (Count("ShowIntersAds") > 0) adsAt.push_back(move);
    }
    EXPECT_EQ(adsAt, (std::vector<int>{4, 8, 12}));
}

TEST_F(OtherGamePanelTest, TheQuitQuestionResumesOnlyWithItsOwnPayload) {
    OtherGamePanel* host = Open(Game::MulCal, Mode::Endless, Hard::VeryEasy);
    BaseGameUI* view = host->gameUI.Get();
    ASSERT_TRUE(view);
    host->DoPauseKey();
    EXPECT_TRUE(ExitGameWindow::inst()->isShowing);
    EXPECT_EQ(Count("HideBanner"), 1);
    // Stops the view directly, so that from here on only an accepted continue event can set it
    // running again.
    view->Stop();
    auto& bus = EventBroader::inst();
    // Another number, a text and an empty any stand for questions asked by someone else. The type
    // has to be checked as well as the value, since a plain any_cast to int throws on the last
    // two.
    for (const std::any& other : {std::any(2), std::any(std::string("3")), std::any()}) {
        bus.BroadEvent(ExitGameWindow::ContinueEvent, other);
        EXPECT_TRUE(view->isStop());
    }
    EXPECT_EQ(Count("ShowBanner"), 0);
    bus.BroadEvent(ExitGameWindow::ContinueEvent, std::any(OtherGamePanel::kExitPayload));
    EXPECT_FALSE(view->isStop());
    EXPECT_EQ(Count("ShowBanner"), 1);

    // Quit: hidden and gone, it hears nothing more.
    engine::Ref<OtherGamePanel> kept(host);
    bus.BroadEvent(ExitGameWindow::CloseEvent, std::any(OtherGamePanel::kExitPayload));
    harness->StepSeconds(0.8);
    EXPECT_FALSE(kept);
    bus.BroadEvent(ExitGameWindow::ContinueEvent, std::any(OtherGamePanel::kExitPayload));
    // Covers both the quit and the continue event after it; a listener left behind by the panel
    // would make it 2 or touch a destroyed object.
    EXPECT_EQ(Count("ShowBanner"), 1);  // the quit's banner only
}

TEST_F(OtherGamePanelTest, AGameWithoutAViewOpensEmptyAndStillLeaves) {
    // Number 5 has no view, so gameUI stays empty. Replay, the continue event and the pause key
    // must each cope with that, and quitting must still remove the panel.
    OtherGamePanel* host = Open(static_cast<Game>(5), Mode::Extrain, Hard::Easy);
    EXPECT_TRUE(host->isShowing);
    EXPECT_FALSE(host->gameUI);
    host->Replay();
    EventBroader::inst().BroadEvent(ExitGameWindow::ContinueEvent, std::any(OtherGamePanel::kExitPayload));
    host->DoPauseKey();
    ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
    engine::Ref<OtherGamePanel> kept(host);
    EventBroader::inst().BroadEvent(ExitGameWindow::CloseEvent, std::any(OtherGamePanel::kExitPayload));
    harness->StepSeconds(0.8);
    EXPECT_FALSE(kept);
}

TEST_F(OtherGamePanelTest, TheResultTimeRoundsHalvesToEvenAndANoughtShowsNoBurst) {
    // Both halves are exact in a float, so these are true ties: 89.5 goes up to 90 and 90.5 down
    // to 90, where rounding halves up would give 91.
    EXPECT_EQ(OtherGamePanel::RoundSeconds(89.5f), 90);
    EXPECT_EQ(OtherGamePanel::RoundSeconds(90.5f), 90);
    EXPECT_EQ(OtherGamePanel::RoundSeconds(90.6f), 91);
    struct Case {
        float played;
        bool right;  // one right answer before the end
        const char* time;
        bool burst;
    };
    // Both times round to 90 s and show as 01:30, so the two cases differ only in the score and
    // with it the burst.
    for (const Case& c : {Case{89.5f, false, "01:30", false}, Case{90.5f, true, "01:30", true}}) {
        OtherGamePanel* host = Open(Game::CalCube, Mode::Endless, Hard::Easy);
        BaseGameUI* view = host->gameUI.Get();
        ASSERT_TRUE(view);
        if (c.right) Answer(view, true);
        // Overwrites the time the flow has counted so far. It has to be set right before the end,
        // with no step in between that would add to it.
        view->flow().useTime = c.played;
        view->toOver();
        CalOtherGameOverPanel* result = CalOtherGameOverPanel::inst();
        ASSERT_TRUE(result->isShowing);
        EXPECT_EQ(result->txtTime->text(), c.time);
        EXPECT_EQ(result->eff->gameObject()->activeSelf(), c.burst);
        result->Hide();
        host->Hide();
        harness->StepSeconds(0.8);
    }
}

}  // namespace
