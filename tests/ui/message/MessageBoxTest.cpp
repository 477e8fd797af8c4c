// Message boxes and tips on the packaged layouts: captions per language, button actions, the closing
// animation, several boxes at once against the back key, tips reused from their pool.

#include <gtest/gtest.h>

#include "core/pools/GameObjectPoolManager.h"
#include "core/language/LanguageManager.h"
#include "core/entry/ProjectEntry.h"
#include "engine/gui/Text.h"
#include "engine/testing/UiDriver.h"
#include "tests/ui/UiHarnessFixture.h"
#include "ui/message/MessageBox.h"
#include "ui/message/MessageBoxManager.h"
#include "ui/message/MessageTip.h"
#include "ui/message/TweenInOutComponent.h"
#include "ui/window/UIManager.h"
#include "ui/window/Window.h"

using engine::GameObject;

namespace {

class MessageBoxTest : public UiHarnessFixture {
protected:
    MessageBoxTest() { UIManager::inst().Init(); }

    std::string TextAt(const std::string& path) {
        GameObject* go = harness->Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Taps where the object's centre is, whatever lies on top there.
    void TapOver(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        auto centre = ui.ScreenCenter(path);
        ASSERT_TRUE(centre) << path;
        ui.TapAt(*centre);
    }
    MessageBoxManager& boxes() { return MessageBoxManager::inst(); }
    static constexpr const char* kBox = "UIEngine/message/messageBox";
};

TEST_F(MessageBoxTest, DefaultCaptionsFollowTheLanguage) {
    struct Case {
        LanguageType language;
        const char* yes;
        const char* no;
    };
    for (Case c :
         {Case{LanguageType::EN, "Yes", "No"}, Case{LanguageType::CN, "是", "否"}, Case{LanguageType::ALB, "نعم", "لا"},
          Case{LanguageType::YD, "हाँ", "नहीं"}, Case{LanguageType::KOR, "예", "아니요"}}) {
        LanguageManager::inst().SetLanguageType(c.language);
        boxes().ShowMessageBox(LanguageManager::inst().GetTxt("钻石不足"));
        EXPECT_EQ(TextAt(std::string(kBox) + "/panel/btn1/txt"), c.yes);
        EXPECT_EQ(TextAt(std::string(kBox) + "/panel/btn2/txt"), c.no);
        EXPECT_EQ(TextAt(std::string(kBox) + "/panel/title"), "");
        harness->Find(kBox)->GetComponent<MessageBox>()->Hide();
        harness->StepSeconds(0.3);
    }
    // Given captions are kept.
    boxes().ShowMessageBox("?", std::string("OK"), {}, std::string("Later"), {});
    EXPECT_EQ(TextAt(std::string(kBox) + "/panel/btn1/txt"), "OK");
    EXPECT_EQ(TextAt(std::string(kBox) + "/panel/btn2/txt"), "Later");
    EXPECT_EQ(
        GameObjectPoolManager::inst()->usedCount("messageBox") + GameObjectPoolManager::inst()->idleCount("messageBox"),
        1u);
}

TEST_F(MessageBoxTest, LeftRunsOnlyItsActionThenTheBoxCloses) {
    int a = 0, b = 0;
    bool openDuringAction = false;
    boxes().ShowMessageBox(
        "Watch?", std::nullopt,
        [&] {
            ++a;
            openDuringAction = boxes().isShowingMsgBox();
        },
        std::nullopt, [&] { ++b; });
    EXPECT_TRUE(boxes().isShowingMsgBox());
    EXPECT_TRUE(harness->Find(std::string(kBox) + "/mask")->activeSelf());  // the opening animation covers it
    harness->StepSeconds(0.3);
    EXPECT_FALSE(harness->Find(std::string(kBox) + "/mask")->activeSelf());
    EXPECT_FLOAT_EQ(harness->Find(std::string(kBox) + "/panel")->transform()->localScale().x, 1.0f);

    engine::testing::UiDriver ui(*harness);
    EXPECT_TRUE(ui.Tap(std::string(kBox) + "/panel/btn1"));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(openDuringAction);
    EXPECT_TRUE(boxes().isShowingMsgBox());  // still showing while it closes
    harness->StepSeconds(0.3);
    EXPECT_FALSE(boxes().isShowingMsgBox());
    EXPECT_FALSE(harness->Find(kBox)->activeSelf());
    EXPECT_EQ(GameObjectPoolManager::inst()->idleCount("messageBox"), 1u);
    EXPECT_EQ(b, 0);

    // The pooled box serves the next question, opening from its small size again.
    boxes().ShowMessageBox("Again?", std::nullopt, {}, std::nullopt, [&] { ++b; });
    EXPECT_FLOAT_EQ(harness->Find(std::string(kBox) + "/panel")->transform()->localScale().x, 0.8f);
    harness->StepSeconds(0.3);
    EXPECT_TRUE(ui.Tap(std::string(kBox) + "/panel/btn2"));
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 1);
}

TEST_F(MessageBoxTest, AnActionMayOpenAnotherBox) {
    int second = 0;
    boxes().ShowMessageBox("First", std::nullopt,
                           [&] { boxes().ShowMessageBox("Second", std::nullopt, [&] { ++second; }); });
    harness->StepSeconds(0.3);
    TapOver(std::string(kBox) + "/panel/btn1");
    harness->StepSeconds(0.3);
    EXPECT_TRUE(boxes().isShowingMsgBox());
    TapOver(std::string(kBox) + "/panel/btn1");
    harness->StepSeconds(0.3);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(boxes().isShowingMsgBox());
}

TEST_F(MessageBoxTest, TwoBoxesBlockTheBackKeyUntilBothClosed) {
    boxes().ShowMessageBox("One");
    boxes().ShowMessageBox("Two");
    GameObject* message = harness->Find("UIEngine/message");
    int open = 0;
    for (const auto& child : message->children())
        if (child->activeSelf() && child->GetComponent<MessageBox>()) ++open;
    EXPECT_EQ(open, 2);
    harness->StepSeconds(0.3);
    TapOver(std::string(kBox) + "/panel/btn2");  // the top one
    harness->StepSeconds(0.3);
    EXPECT_TRUE(boxes().isShowingMsgBox());
    TapOver(std::string(kBox) + "/panel/btn2");
    EXPECT_TRUE(boxes().isShowingMsgBox());  // closing
    harness->StepSeconds(0.3);
    EXPECT_FALSE(boxes().isShowingMsgBox());
}

TEST_F(MessageBoxTest, TheBackKeyWaitsUntilEveryBoxClosed) {
    // The real entry routes the back key.
    Restart({});
    engine::GameObject::Create("entry")->AddComponent<ProjectEntry>();
    Window* win = MakeUi("win", harness->Find("UIEngine/windows"))->AddComponent<Window>();
    win->Show();
    engine::testing::UiDriver ui(*harness);
    boxes().ShowMessageBox("One");
    boxes().ShowMessageBox("Two");
    harness->StepSeconds(0.3);
    TapOver(std::string(kBox) + "/panel/btn1");
    ui.PressEscape();
    harness->StepSeconds(0.3);
    TapOver(std::string(kBox) + "/panel/btn1");
    ui.PressEscape();  // the last box is still closing
    EXPECT_TRUE(win->isShowing);
    harness->StepSeconds(0.3);
    boxes().ShowMessageTip("tip", 2.0f);  // a tip does not hold the key back
    ui.PressEscape();
    EXPECT_FALSE(win->isShowing);
}

TEST_F(MessageBoxTest, TipsHideOnTimeAndAreReused) {
    boxes().ShowMessageTip("Saved", 1.5f);
    GameObject* tip = harness->Find("UIEngine/message/messageTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(TextAt("UIEngine/message/messageTip/txt"), "Saved");
    EXPECT_FALSE(boxes().isShowingMsgBox());  // a tip does not block the back key
    harness->StepSeconds(1.45);
    EXPECT_TRUE(tip->activeSelf());
    harness->StepSeconds(0.1);
    EXPECT_FALSE(tip->activeSelf());
    boxes().ShowMessageTip(LanguageManager::inst().GetTxt("钻石不足"), 0.5f);
    EXPECT_EQ(harness->Find("UIEngine/message/messageTip"), tip);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(
        GameObjectPoolManager::inst()->usedCount("messageTip") + GameObjectPoolManager::inst()->idleCount("messageTip"),
        1u);
}

TEST_F(MessageBoxTest, NothingBeforeInitOrWithoutTemplates) {
    Restart({});
    EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
    MessageBoxManager::inst().ShowMessageBox("?");  // no layer, no template: nothing, no crash
    MessageBoxManager::inst().ShowMessageTip("?", 1.0f);
    EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
}

}  // namespace
