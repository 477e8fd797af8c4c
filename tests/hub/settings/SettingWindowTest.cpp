// The settings window on its packaged layout: the drop-down shows the current language, picking one relabels
// the open texts at once and is kept, reopening shows it; the privacy button opens the app's page; close and
// the back key scale the panel out and hide. Screenshots: the window, and its open list after Arabic.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/language/LanguageManager.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/platform/StandInRecord.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "hub/settings/SettingWindow.h"
#include "tests/hub/HubFixture.h"
#include "ui/selection/ZinPopList.h"
#include "ui/tween/ZinTweenBase.h"

namespace {

// Drives the settings window by tapping its packaged layout and checks what that leaves behind:
// label texts, the list's value, the stored preference, the opened address and the panel's scale.
// The fixture starts the UI first; a test then calls Open, which lets the opening animation finish
// before anything is tapped. Paths given to Text and Tap are relative to the prefix below, and
// Pick chains the two taps and the scrolling that choosing a language takes.
constexpr const char* kWindow = "UIEngine/windows/settingwindow/";

class SettingWindowTest : public HubFixture {
protected:
    // The record is emptied last, after the UI has run a frame, because the privacy test compares
    // the whole list of opened addresses and must see nothing from start-up.
    SettingWindowTest() {
        StartUi();
        Step();
        engine::StandInRecord::Get().Clear();
    }
    SettingWindow* Open() {
        SettingWindow* w = SettingWindow::inst();
        w->Show();
        // Long enough for the panel to reach full scale; the closing test reads a scale of exactly
        // 1 straight after this.
        harness->StepSeconds(0.4);
        return w;
    }
    engine::Dropdown* List() { return SettingWindow::inst()->pop_LAN->dropDown.Get(); }
    std::string Text(const std::string& path) {
        engine::GameObject* go = harness->Find(std::string(kWindow) + path);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(std::string(kWindow) + path);
    }
    // Opens the drop-down and taps the option.
    void Pick(int option) {
        // A failing ASSERT returns from Pick only, not from the test that called it.
        ASSERT_TRUE(Tap("tw/lan/pop_LAN"));
        Step();
        engine::testing::UiDriver ui(*harness);
        const std::string list = std::string(kWindow) + "tw/lan/pop_LAN/Dropdown List/";
        // The row is found by its index and its text together, so the path has to be built from
        // the options as they stand now.
        const std::string item = list + "viewport/content/Item " + std::to_string(option) + ": " +
                                 List()->options[static_cast<std::size_t>(option)].text;
        // Scrolled as far as the option's place in the list.
        engine::GameObject* shown = harness->Find(list.substr(0, list.size() - 1));
        ASSERT_TRUE(shown);
        const float last = static_cast<float>(List()->options.size() - 1);
        // Position 1 is the top of the list and 0 the bottom. With twelve options last is 11:
        // option 0 gives 1, option 11 gives 0 and option 5 about 0.55.
        shown->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1.0f -
                                                                                 static_cast<float>(option) / last);
        Step();
        ASSERT_TRUE(ui.Tap(item)) << item;
        Step();
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
};

TEST_F(SettingWindowTest, TheListHoldsTwelveLanguagesInValueOrderAndShowsTheCurrentOne) {
    Open();
    ASSERT_EQ(List()->options.size(), static_cast<std::size_t>(kLanguageTypeCount));
    // Indexing by the enum value works only while the options stand in value order; Pick and the
    // checks on value() lean on the same match.
    EXPECT_EQ(List()->options[static_cast<int>(LanguageType::EN)].text, "English");
    EXPECT_EQ(List()->options[static_cast<int>(LanguageType::ALB)].text, "العربية");
    EXPECT_EQ(List()->options[static_cast<int>(LanguageType::YD)].text, "हिन्दी");
    EXPECT_EQ(List()->value(), static_cast<int>(LanguageType::EN));
    EXPECT_EQ(Text("tw/lan/pop_LAN/label"), "English");
    EXPECT_EQ(Text("tw/title"), "Settings");
    Shot("hub_settings.png");
    ASSERT_TRUE(Tap("tw/lan/pop_LAN"));
    Step();
    ASSERT_TRUE(List()->IsExpanded());
    Shot("hub_settings_list.png");
}

TEST_F(SettingWindowTest, PickingALanguageRelabelsAtOnceIsKeptAndShowsOnReopening) {
    Open();
    int changes = 0;
    LanguageManager::inst().OnLanguageChange.Add([&] { ++changes; });
    Pick(static_cast<int>(LanguageType::ALB));
    EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::ALB);
    // Counted before the second pick, which changes the language again.
    EXPECT_EQ(changes, 1);
    // The fallback -1 is no language's value, so a preference that was never written fails here.
    EXPECT_EQ(engine::Prefs::GetInt(LanguageManager::kLanguageTypeKey, -1), static_cast<int>(LanguageType::ALB));
    EXPECT_EQ(Text("tw/title"), "الإعدادات");
    EXPECT_EQ(Text("tw/btnPrivateUrl/txt"), "سياسة الخصوصية");
    Shot("hub_settings_arabic.png");

    Pick(static_cast<int>(LanguageType::KOR));
    EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::KOR);
    EXPECT_EQ(Text("tw/lan/title"), "언어");

    ASSERT_TRUE(Tap("tw/btnClose"));
    // Closing is animated, so the window needs this time to hide before the language changes
    // behind it.
    harness->StepSeconds(0.5);
    // Changed elsewhere while closed: reopening shows the language in use.
    LanguageManager::inst().SetLanguageType(LanguageType::JPN);
    Open();
    EXPECT_EQ(List()->value(), static_cast<int>(LanguageType::JPN));
    EXPECT_EQ(Text("tw/lan/pop_LAN/label"), "日本語");
}

TEST_F(SettingWindowTest, ThePrivacyButtonOpensTheAppsPrivacyPage) {
    Open();
    ASSERT_TRUE(Tap("tw/btnPrivateUrl"));
    // Without this an empty address that was opened would still equal itself in the next check.
    ASSERT_FALSE(OtherGameWrap::PrivatePolice().empty());
    EXPECT_EQ(engine::StandInRecord::Get().openedUrls, std::vector<std::string>{OtherGameWrap::PrivatePolice()});
}

TEST_F(SettingWindowTest, CloseAndTheBackKeyScaleThePanelOutThenHide) {
    // Both rounds use the same window, so the second also shows that a closed panel comes back at
    // full scale.
    for (bool byBack : {false, true}) {
        SettingWindow* w = Open();
        ASSERT_TRUE(w->isShowing);
        EXPECT_FLOAT_EQ(w->tw->transform()->localScale().x, 1.0f);
        if (byBack) {
            engine::testing::UiDriver ui(*harness);
            ui.PressEscape();
        } else {
            ASSERT_TRUE(Tap("tw/btnClose"));
        }
        harness->StepSeconds(0.1);
        EXPECT_TRUE(w->isShowing) << byBack;  // still scaling out
        // The absolute difference accepts a scale on either side of 1, so a tween that first
        // overshoots passes too.
        EXPECT_GT(std::abs(w->tw->transform()->localScale().x - 1.0f), 0.01f);
        harness->StepSeconds(0.4);
        EXPECT_FALSE(w->isShowing) << byBack;
    }
}

}  // namespace
