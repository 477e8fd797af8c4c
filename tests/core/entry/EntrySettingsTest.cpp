/*
 * Checks where the start-up settings come from and which source wins: built-in defaults, then the
 * JSON text, then the command line. Overrides are collected apart from the settings and applied
 * last, so an option that was not given leaves the value from the file alone.
 */
#include <gtest/gtest.h>

#include "app/EntrySettings.h"
#include "engine/runtime/CommandLine.h"
#include "engine/testing/LogCapture.h"
#include "tests/core/CoreFixture.h"

namespace {

class EntrySettingsTest : public CoreFixture {};

TEST_F(EntrySettingsTest, ThePackagedSettingsNameThisApp) {
    EntrySettings s = EntrySettings::Load();
    EXPECT_EQ(s.appID, 7);
    EXPECT_EQ(s.platform, ProjectEntry::Google);
    EXPECT_EQ(s.TargetFrame, 60);
    EXPECT_FALSE(s.IsTest);
    EXPECT_EQ(s.google_appLink, "https://play.google.com/store/apps/details?id=org.brambly.kids");
}

TEST_F(EntrySettingsTest, TheCommandLineWinsOverTheFile) {
    EntrySettings s = EntrySettings::FromText(R"({"appID": 9, "platform": 4, "IsTest": true})");
    EXPECT_EQ(s.appID, 9);
    EXPECT_EQ(s.platform, ProjectEntry::XiaoMi);
    engine::EngineOptions options;
    engine::CommandLine cl(options);
    EntrySettings::Overrides o;
    // The options have to be registered before Parse, which fills the overrides; nothing reaches
    // the settings until Apply.
    EntrySettings::AddOptions(cl, o);
    const char* args[] = {"app", "--app-id", "12", "--is-test", "0", "--target-frame", "30", "--google-app-link", "https://x"};
    ASSERT_TRUE(cl.Parse(9, args)) << cl.error();
    s.Apply(o);
    EXPECT_EQ(s.appID, 12);
    EXPECT_EQ(s.platform, ProjectEntry::XiaoMi);  // not given: the file's value stays
    // An explicit 0 counts as given, so it turns off the true that came from the text.
    EXPECT_FALSE(s.IsTest);
    EXPECT_EQ(s.TargetFrame, 30);
    EXPECT_EQ(s.google_appLink, "https://x");
}

TEST_F(EntrySettingsTest, BadSettingsKeepTheDefaultsAndAreLogged) {
    engine::testing::LogCapture log;
    EntrySettings broken = EntrySettings::FromText("{oops");
    EXPECT_EQ(broken.appID, 7);
    EntrySettings typed = EntrySettings::FromText(R"({"appID": "seven", "platform": 12, "TargetFrame": 50})");
    EXPECT_EQ(typed.appID, 7);
    EXPECT_EQ(typed.platform, ProjectEntry::Google);
    EXPECT_EQ(typed.TargetFrame, 50);
    // One error for the text that does not parse, one for the id that is not a number and one for
    // platform 12, which falls back to Google. A bad member does not spoil its neighbours: 50 is
    // still taken.
    EXPECT_EQ(log.errors().size(), 3u);
}

}  // namespace
