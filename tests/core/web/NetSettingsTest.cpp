/*
 * Follows the service addresses from built-in defaults through JSON text and command-line
 * overrides to the services that use them. A value that is not accepted leaves the default in
 * place. Applying the settings changes process-wide state, so the test ends by applying the
 * defaults again.
 */
#include <gtest/gtest.h>

#include "core/web/NetParamsExtends.h"
#include "core/web/NetSettings.h"
#include "core/web/NetTimeMgr.h"
#include "core/entry/SingletonRegistry.h"
#include "engine/runtime/CommandLine.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(NetSettingsTest, FileValuesThenCommandLine) {
    engine::testing::LogCapture log;
    NetSettings s = NetSettings::FromText(R"({"serverUrl": "https://switches.test/app", "netTimeUrl": "ftp://x",
                                              "makerTimeUrl": 5})");
    // The missing slash is added, since the list path is appended directly to this address.
    EXPECT_EQ(s.serverUrl, "https://switches.test/app/");
    EXPECT_EQ(s.netTimeUrl, NetSettings::kNetTimeUrl);
    EXPECT_EQ(s.makerTimeUrl, NetSettings::kMakerTimeUrl);
    // One error for the ftp address and one for the number; each falls back to its own default.
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(NetSettings::FromText("not json").serverUrl, NetSettings::kServerUrl);

    engine::EngineOptions options;
    engine::CommandLine cl(options);
    NetSettings::Overrides overrides;
    NetSettings::AddOptions(cl, overrides);
    const char* argv[] = {"brambly", "--server-url", "http://127.0.0.1:9/", "--time-url", "https://time.test/now"};
    ASSERT_TRUE(cl.Parse(5, argv)) << cl.error();
    s.Apply(overrides);
    EXPECT_EQ(s.serverUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(s.netTimeUrl, "https://time.test/now");

    const char* bad[] = {"brambly", "--server-url", "file:///etc/passwd"};
    engine::CommandLine strict(options);
    NetSettings::Overrides ignored;
    NetSettings::AddOptions(strict, ignored);
    // The scheme is checked while parsing, so a file address fails here and never gets as far as
    // Apply.
    EXPECT_FALSE(strict.Parse(3, bad));

    SingletonRegistry::ResetForTests();
    s.ApplyToServices();
    EXPECT_EQ(NetParamsExtends::inst().serverUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(NetTimeMgr::url, "https://time.test/now");
    EXPECT_EQ(NetTimeMgr::makerTimeUrl, NetSettings::kMakerTimeUrl);
    // The time addresses are static members of NetTimeMgr, so the defaults are written back for
    // later tests.
    NetSettings{}.ApplyToServices();
    SingletonRegistry::ResetForTests();
}

}  // namespace
