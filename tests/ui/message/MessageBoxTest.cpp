// Message boxes and tips on the packaged layouts: captions per language, button actions, the closing
// animation, several boxes at once against the back key, tips reused from their pool, and how box and tip
// fit portrait and landscape screens (with screenshots of each).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/entry/ProjectEntry.h"
#include "core/language/LanguageManager.h"
#include "core/pools/GameObjectPoolManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/testing/Screenshots.h"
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
    static constexpr const char* kTip = "UIEngine/message/messageTip";

    // An object's rectangle on screen, in pixels (the UI root is a screen overlay).
    engine::Rect ScreenRect(const std::string& path) {
        GameObject* go = harness->Find(path);
        auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
        if (!rect) {
            ADD_FAILURE() << "no rectangle at " << path;
            return {};
        }
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
    // The pixels of a screen rectangle as drawn now, bottom row first.
    static std::vector<engine::Color32> Pixels(const engine::Rect& r) {
        engine::Display* display = engine::Display::current();
        display->EnsureFrameDrawn();
        return display->ReadPixels(int(r.x), int(r.y), int(r.width), int(r.height));
    }
    static void ShowBoxAndTip(bool tipFirst) {
        auto& texts = LanguageManager::inst();
        if (tipFirst) MessageBoxManager::inst().ShowMessageTip(texts.GetTxt("钻石不足"), 30.0f);
        MessageBoxManager::inst().ShowMessageBox(texts.GetTxt("是否观看广告视频解锁该游戏"));
        if (!tipFirst) MessageBoxManager::inst().ShowMessageTip(texts.GetTxt("钻石不足"), 30.0f);
    }
};

// One language of each script the boxes must show well, with a name for screenshot files.
struct Script {
    LanguageType language;
    const char* name;
};
constexpr Script kScripts[] = {
    {LanguageType::EN, "en"}, {LanguageType::KOR, "kor"}, {LanguageType::ALB, "alb"}, {LanguageType::YD, "yd"}};

// WCAG relative luminance and contrast of two opaque colours.
double Luminance(engine::Color32 c) {
    auto channel = [](std::uint8_t v) {
        double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(engine::Color32 a, engine::Color32 b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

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

TEST_F(MessageBoxTest, BoxAndTipFitPortraitAndLandscapeScreens) {
    struct Case {
        int width, height;
        bool tipFirst;
        bool screenshots;
    };
    const Case screens[] = {{1920, 1080, true, true},
                            {1080, 1920, false, true},
                            {2048, 1536, false, false},  // 4:3
                            {2340, 1080, true, false}};  // longer than 16:9
    for (const Case& c : screens) {
        Restart({.width = c.width, .height = c.height});
        UIManager::inst().Init();
        // Every script where a screenshot is taken; the card's size does not depend on the text.
        for (const Script& script : kScripts) {
            if (!c.screenshots && script.language != LanguageType::EN) continue;
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << script.name);
            LanguageManager::inst().SetLanguageType(script.language);
            ShowBoxAndTip(c.tipFirst);
            harness->StepSeconds(0.3);
            const engine::Rect screen{0, 0, float(c.width), float(c.height)};
            const engine::Rect panel = ScreenRect(std::string(kBox) + "/panel");
            const engine::Rect tip = ScreenRect(kTip);
            // The card keeps a margin on every side, and never grows past its portrait size.
            const float margin = 0.05f * std::min(screen.width, screen.height);
            EXPECT_GE(panel.xMin(), margin);
            EXPECT_LE(panel.xMax(), screen.width - margin);
            EXPECT_GE(panel.yMin(), margin);
            EXPECT_LE(panel.yMax(), screen.height - margin);
            EXPECT_LE(panel.height, 500.0f * screen.width / 1080.0f + 0.5f);
            for (const char* button : {"/panel/btn1", "/panel/btn2"}) {
                const engine::Rect b = ScreenRect(std::string(kBox) + button);
                EXPECT_TRUE(b.xMin() >= panel.xMin() && b.xMax() <= panel.xMax() && b.yMin() >= panel.yMin() &&
                            b.yMax() <= panel.yMax())
                    << button << " " << b << " outside " << panel;
            }
            // The tip stays on screen and clear of the card.
            EXPECT_FALSE(tip.Overlaps(panel)) << tip << " over " << panel;
            EXPECT_TRUE(tip.yMin() >= 0 && tip.yMax() <= screen.height && tip.xMin() >= 0 && tip.xMax() <= screen.width)
                << tip;
            if (c.screenshots) {
                engine::testing::UiDriver ui(*harness);
                auto file = engine::testing::ScreenshotDir() /
                            ("message_" + std::string(script.name) + "_" + std::to_string(c.width) + "x" +
                             std::to_string(c.height) + ".png");
                EXPECT_TRUE(ui.Screenshot(file));
            }
            harness->Find(kBox)->GetComponent<MessageBox>()->Hide();
            harness->Find(kTip)->GetComponent<MessageTip>()->Hide();
            harness->StepSeconds(0.3);
        }
    }
}

TEST_F(MessageBoxTest, TheTipMovesOnlyWhileABoxCoversItsPlace) {
    Restart({.width = 1920, .height = 1080});
    UIManager::inst().Init();
    boxes().ShowMessageTip("Saved", 30.0f);
    Step();
    const engine::Rect home = ScreenRect(kTip);
    boxes().ShowMessageBox("Watch a video?");
    Step();
    EXPECT_GT(ScreenRect(kTip).yMin(), ScreenRect(std::string(kBox) + "/panel").yMax());  // above the card at once
    // and over the box's backdrop
    EXPECT_GT(harness->Find(kTip)->transform()->GetSiblingIndex(), harness->Find(kBox)->transform()->GetSiblingIndex());
    harness->StepSeconds(0.3);
    // The screen turns: the card takes its portrait size and the tip's own place is free again.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    Step();
    EXPECT_NEAR(ScreenRect(std::string(kBox) + "/panel").height, 500.0f, 0.5f);
    const engine::Rect portraitTip = ScreenRect(kTip);
    EXPECT_NEAR(portraitTip.center().y, 0.3f * 1920.0f, 0.5f);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_FALSE(ScreenRect(kTip).Overlaps(ScreenRect(std::string(kBox) + "/panel")));
    // Once the box has closed the tip goes back.
    harness->Find(kBox)->GetComponent<MessageBox>()->Hide();
    harness->StepSeconds(0.3);
    EXPECT_EQ(ScreenRect(kTip), home);
}

TEST_F(MessageBoxTest, AnEmptyTitleGivesItsRoomToTheMessage) {
    Restart({.width = 1920, .height = 1080});
    UIManager::inst().Init();
    boxes().ShowMessageBox("Watch a video?");
    Step();
    MessageBox* box = harness->Find(kBox)->GetComponent<MessageBox>();
    GameObject* title = harness->Find(std::string(kBox) + "/panel/title");
    EXPECT_FALSE(title->activeSelf());
    const float untitled = ScreenRect(std::string(kBox) + "/panel/content").height;
    box->Show("Shop", "Open the shop?", {}, {}, std::nullopt, std::nullopt);
    Step();
    EXPECT_TRUE(title->activeSelf());
    EXPECT_EQ(TextAt(std::string(kBox) + "/panel/title"), "Shop");
    const engine::Rect titled = ScreenRect(std::string(kBox) + "/panel/content");
    EXPECT_LT(titled.height, untitled);
    EXPECT_LE(titled.yMax(), ScreenRect(std::string(kBox) + "/panel/title").yMin() + 0.5f);
    // The pooled box serves an untitled question again.
    box->Hide();
    harness->StepSeconds(0.3);
    boxes().ShowMessageBox("Again?");
    Step();
    EXPECT_FALSE(title->activeSelf());
    EXPECT_NEAR(ScreenRect(std::string(kBox) + "/panel/content").height, untitled, 0.5f);
}

// The captions are drawn on the buttons' plain face, below the gloss line and above the lip, in a colour that
// stands out from the face, whatever the script (Hindi marks reach above the line, Arabic below it).
TEST_F(MessageBoxTest, CaptionsSitOnThePlainFaceOfTheirButtons) {
    Restart({.width = 1920, .height = 1080});
    UIManager::inst().Init();
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.name);
        LanguageManager::inst().SetLanguageType(script.language);
        boxes().ShowMessageBox("?");
        harness->StepSeconds(0.3);
        MessageBox* box = harness->Find(kBox)->GetComponent<MessageBox>();
        for (const auto& [button, caption] :
             {std::pair{"/panel/btn1", box->txt1.Get()}, {"/panel/btn2", box->txt2.Get()}}) {
            SCOPED_TRACE(button);
            const engine::Rect b = ScreenRect(std::string(kBox) + button);
            const std::string text = caption->text();
            caption->SetText("");
            Step();
            const std::vector<engine::Color32> face = Pixels(b);
            caption->SetText(text);
            Step();
            const std::vector<engine::Color32> drawn = Pixels(b);
            const int w = int(b.width), h = int(b.height);
            // The plain face: the rows around the middle whose centre is the face's colour.
            const engine::Color32 faceColour = face[(h / 2) * w + w / 2];
            int faceLow = h / 2, faceHigh = h / 2;
            while (faceLow > 0 && Near(face[(faceLow - 1) * w + w / 2], faceColour, 6)) --faceLow;
            while (faceHigh < h - 1 && Near(face[(faceHigh + 1) * w + w / 2], faceColour, 6)) ++faceHigh;
            // The rows the caption drew on.
            int inkLow = h, inkHigh = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (!Near(face[y * w + x], drawn[y * w + x], 24)) {
                        inkLow = std::min(inkLow, y);
                        inkHigh = std::max(inkHigh, y);
                    }
            ASSERT_GE(inkHigh, 0) << "nothing drawn for \"" << text << "\"";
            EXPECT_GE(inkLow, faceLow) << "below the face (into the lip)";
            EXPECT_LE(inkHigh, faceHigh) << "above the face (into the gloss)";
            const engine::Color32 ink = engine::Color32::From(caption->color());
            EXPECT_GE(Contrast(ink, faceColour), 3.0);
        }
        box->Hide();
        harness->StepSeconds(0.3);
    }
}

TEST_F(MessageBoxTest, NothingBeforeInitOrWithoutTemplates) {
    Restart({});
    EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
    MessageBoxManager::inst().ShowMessageBox("?");  // no layer, no template: nothing, no crash
    MessageBoxManager::inst().ShowMessageTip("?", 1.0f);
    EXPECT_FALSE(MessageBoxManager::inst().isShowingMsgBox());
}

}  // namespace
