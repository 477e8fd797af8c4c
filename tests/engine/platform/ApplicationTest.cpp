/*
 * Checks the application's contact with its platform: language, links, quitting, identity,
 * vibration and the wall clock. Calls that would reach a device or browser are read back from a
 * shared record instead. Much of this state is static or lives in the process environment, so the
 * fixture sets a known start and undoes changes afterwards; tests without the fixture must clean
 * up themselves. Quitting is followed in two stages, first as a request and then as the engine
 * acts on it.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/StandInRecord.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetHeadless(true);
        Application::SetLanguageOverride("");
        StandInRecord::Get().Clear();
        // The locale of the machine running the tests would otherwise leak into the language
        // checks.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    }
    // These settings are static and outlive the test, so a frozen clock or a pending quit would
    // reach the next one.
    void TearDown() override {
        Application::SetLanguageOverride("");
        Application::ClearQuitRequest();
        WallClock::Reset();
    }
};

TEST(SystemLanguage, LocaleCodesMapToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Codeset and modifier are ignored, as is letter case: zh_MO.UTF-8@x is read as zh with region
    // MO. For Chinese the script or region picks the variant, and bare zh stays general. The
    // language part must match whole, so zhx_TW is not taken for zh.
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},     {"zh_MO.UTF-8@x", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},  {"zh-Hans-SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},                     {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},                      {"nl_BE", SystemLanguage::Dutch},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},         {"ru_RU", SystemLanguage::Russian},
        {"ar_EG", SystemLanguage::Arabic},                   {"vi_VN", SystemLanguage::Vietnamese},
        {"fil_PH", SystemLanguage::Filipino},                {"hi_IN", SystemLanguage::Hindi},
        {"EN_us", SystemLanguage::English},                  {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},                  {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},                  {"zhx_TW", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(ApplicationTest, SystemLanguageFollowsTheEnvironmentUnlessOverridden) {
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    // The variable was set after the previous query, so the environment has to be read again on
    // each call instead of being cached.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    ::setenv("LC_ALL", "zh_HK.UTF-8", 1);
    // LC_ALL wins over LANG, which is still set to Japanese.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    Application::SetLanguageOverride("ko");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    Application::SetLanguageOverride(SystemLanguage::Hindi);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Hindi);
    Application::SetLanguageOverride("");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
}

TEST_F(ApplicationTest, OpenUrlTakesOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme decides and its letter case does not matter. A line break refuses the link even
    // when the scheme is allowed.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.brambly.kids", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/\nsecond line", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted) expected.emplace_back(c.url);
    }
    // Accepted links are recorded in call order with their spelling unchanged, and refused ones
    // leave no trace.
    EXPECT_EQ(StandInRecord::Get().openedUrls, expected);
}

TEST_F(ApplicationTest, QuitIsARequestTheLoopReads) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(StandInRecord::Get().quitRequests, 1);
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
}

// A component that notes the pauses it hears.
class PauseProbe : public Component {
    ENGINE_COMPONENT(PauseProbe)
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};
// The initializer exists for its side effect: it registers the component during static
// initialisation, before any test runs.
const bool kProbe = RegisterComponent<PauseProbe>();

TEST_F(ApplicationTest, AQuitRequestPausesTheAppBeforeTheLoopEnds) {
    engine::testing::Harness harness;
    auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
    harness.Step();
    // Drops any pauses heard during the first frame, so the checks below count only those caused
    // by quitting.
    probe->pauses.clear();
    Application::Quit();
    // Quit has set the application's flag, but the engine takes it up only while stepping a frame.
    EXPECT_FALSE(harness.engine().quitRequested());
    harness.Step();
    // Saved as on a window close: the pause comes first, once.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));
    EXPECT_TRUE(harness.engine().quitRequested());
    // One more frame after the quit must not send a second pause.
    harness.Step();
    EXPECT_EQ(probe->pauses.size(), 1u);
}

TEST_F(ApplicationTest, IdentityComesFromConfiguration) {
    // The values are given in the order product name, version, identifier, store platform.
    Application::Configure({"Tester", "1.2", "org.example.tester", "HuaWei"});
    EXPECT_EQ(Application::productName(), "Tester");
    EXPECT_EQ(Application::version(), "1.2");
    EXPECT_EQ(Application::identifier(), "org.example.tester");
    EXPECT_EQ(Application::storePlatform(), "HuaWei");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    // The identity is static, so the test's values are replaced before other tests can read them.
    Application::Configure({});
}

TEST_F(ApplicationTest, VibrationIsRecordedAndHeadlessTouchesNoDevice) {
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(StandInRecord::Get().vibrations, 2);
}

TEST_F(ApplicationTest, WallClockCanBeSetAndMoved) {
    using namespace std::chrono;
    auto t = sys_days{year{2026} / 3 / 14} + hours{23} + minutes{59};
    WallClock::Set(t);
    EXPECT_TRUE(WallClock::isFrozen());
    EXPECT_EQ(WallClock::Now(), t);
    // A frozen clock still moves when told to: 23:59:00 plus 90 seconds passes midnight to
    // 00:00:30 on the next day.
    WallClock::Advance(seconds{90});
    EXPECT_EQ(WallClock::Now(), t + seconds{90});
    EXPECT_EQ(WallClock::NowUnixSeconds(), duration_cast<seconds>((t + seconds{90}).time_since_epoch()).count());

    WallClock::Reset();
    // After Reset the clock runs again, and Advance now shifts it against the system clock. The
    // skew should be 48 * 3600 = 172800 s; five seconds are allowed for real time passing between
    // the calls.
    WallClock::Advance(hours{-48});  // a device clock set back two days
    auto skew = system_clock::now() - WallClock::Now();
    EXPECT_NEAR(duration_cast<duration<double>>(skew).count(), 48 * 3600.0, 5.0);
}

TEST(WallClockInEngine, ASetClockMovesWithVirtualFrames) {
    using namespace std::chrono;
    engine::testing::Harness harness;
    // Starting 30 seconds before the new year makes the 60 seconds of frames cross a year
    // boundary.
    auto t = sys_days{year{2026} / 1 / 1} - seconds{30};
    WallClock::Set(t);
    harness.StepSeconds(60.0);
    // Time moves in whole frames, so the result may be off by one frame of 1/60 s, plus a little
    // for rounding.
    EXPECT_NEAR(duration<double>(WallClock::Now() - t).count(), 60.0, 1.0 / 60.0 + 1e-6);
    // There is no fixture here to undo the frozen clock.
    WallClock::Reset();
}

}  // namespace
