// The parental gate's keypad and the one decision that puts it in front of stores and real money.

#include <gtest/gtest.h>

#include "core/web/NetParamsExtends.h"
#include "engine/platform/StandInRecord.h"
#include "services/gate/ParentCenterEnterWindow.h"
#include "services/gate/ParentGate.h"
#include "services/share/ShareHelper.h"
#include "tests/hub/HubFixture.h"

namespace {

class ParentGateTest : public HubFixture {
protected:
    ParentGateTest() {
        StartUi();
        Step();
    }
    // Opens the gate on 49 + 49 with an action that counts its runs.
    ParentCenterEnterWindow* Open() {
        // Relies on the gate standing with the parameters of a fresh start; otherwise the action
        // would run here and runs would already be 1.
        ParentGate::Guard([this] { ++runs; });
        ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
        // Set after Guard, which puts up a sum of its own. The answer is a separate field, so both
        // have to be replaced together.
        gate->question = "49+49=";
        gate->answer = "98";
        return gate;
    }
    int runs = 0;
};

TEST_F(ParentGateTest, KeypadTakesThreeDigitsWithoutALeadingZero) {
    ParentCenterEnterWindow* gate = Open();
    ASSERT_NE(gate, nullptr);
    struct Key {
        int digit;  // -1 deletes
        const char* typed;
    };
    // The first 0 is refused; 9, 8, 0 give "980" and the 7 is refused as a fourth digit. Three
    // deletes empty the field and a fourth does nothing. The last 9 and 8 leave "98", the right
    // answer for the Confirm below.
    const Key keys[] = {{0, ""}, {9, "9"}, {8, "98"}, {0, "980"}, {7, "980"}, {-1, "98"}, {-1, "9"},
                        {-1, ""},  {-1, ""}, {9, "9"}, {8, "98"}};
    for (const auto& key : keys) {
        if (key.digit < 0) {
            gate->Delete();
        } else {
            gate->AddNumber(key.digit);
        }
        EXPECT_EQ(gate->typed(), key.typed) << key.digit;
    }
    gate->Confirm();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gate->isShowing);
    // Confirming again (or the next show) runs nothing more.
    gate->Confirm();
    EXPECT_EQ(runs, 1);
}

TEST_F(ParentGateTest, WrongOrEmptyAnswersKeepTheQuestionAndCloseRunsNothing) {
    ParentCenterEnterWindow* gate = Open();
    // Nothing has been typed yet, and that counts as a wrong answer too; the tip is read after a
    // step.
    gate->Confirm();
    Step();
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"Wrong answer"});
    gate->AddNumber(9);
    gate->AddNumber(7);
    gate->Confirm();
    // A wrong answer leaves the typed digits in place as well as the question.
    EXPECT_EQ(gate->typed(), "97");
    EXPECT_EQ(gate->question, "49+49=");
    EXPECT_TRUE(gate->isShowing);
    gate->DoPauseKey();
    EXPECT_FALSE(gate->isShowing);
    EXPECT_EQ(runs, 0);

    // A new request asks a new sum of two numbers from 1 to 49.
    for (int i = 0; i < 50; ++i) {
        // The first pass must clear the "97" left from above. Nothing hides the window between
        // passes, so the later ones also check that Guard replaces the sum on an open gate.
        ParentGate::Guard([] {});
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(gate->question.c_str(), "%d+%d=", &a, &b), 2) << gate->question;
        EXPECT_TRUE(a >= 1 && a <= 49 && b >= 1 && b <= 49) << gate->question;
        EXPECT_EQ(gate->answer, std::to_string(a + b));
        EXPECT_EQ(gate->typed(), "");
    }
}

TEST_F(ParentGateTest, TheGateStandsOnlyWhileTheRemoteSwitchIsOne) {
    struct Case {
        const char* what;
        NetParams params;
        bool gated;
    };
    NetParams fallback;  // the core's values after a failure or without a matching row
    fallback.isShowInter = fallback.isShowBanner = fallback.isShowVideo = fallback.isShowSelfAd = 1;
    fallback.isParentCtrl = 1;
    NetParams off;
    off.isParentCtrl = 0;
    NetParams two;
    // Any value but 1 opens the way, so 2 behaves like 0 here, unlike the interstitial and video
    // switches, where 2 counts as on.
    two.isParentCtrl = 2;
    // The first row copies the live parameters now, before the loop below starts overwriting them.
    const Case cases[] = {
        {"before the list answered", NetParamsExtends::inst().data, true},
        {"after a failure or without a row", fallback, true},
        {"a row with 0", off, false},
        {"a row with 2", two, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetParamsExtends::inst().data = c.params;
        runs = 0;
        ParentGate::Guard([this] { ++runs; });
        // A gated action has not run yet and its window is up; an ungated one has run once inside
        // Guard, with no window.
        EXPECT_EQ(runs, c.gated ? 0 : 1);
        EXPECT_EQ(ParentCenterEnterWindow::inst()->isShowing, c.gated);
        // Without this a window left by a gated row would still be showing in the next one and
        // fail its check.
        ParentCenterEnterWindow::inst()->Hide();
    }
}

TEST_F(ParentGateTest, ShareSendsTitleContentAndLinkThroughTheChooser) {
    engine::StandInRecord::Get().Clear();
    ShareHelper::Share("Title", "Body", "", "ignored.png");
    ASSERT_EQ(engine::StandInRecord::Get().shares.size(), 1u);
    EXPECT_EQ(engine::StandInRecord::Get().shares[0].text, "Title\nBody\n");
    EXPECT_EQ(engine::StandInRecord::Get().shares[0].chooserTitle, "share to:");
    ASSERT_EQ(engine::StandInRecord::Get().intents.size(), 1u);
    // The image name passed to Share does not change the type: the intent stays plain text.
    EXPECT_EQ(engine::StandInRecord::Get().intents[0].type, "text/plain");
}

}  // namespace

