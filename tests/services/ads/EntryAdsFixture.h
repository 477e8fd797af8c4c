#pragma once
// The running app with its adverts, headless on the 1920 x 1080 screen main() opens: the real entry, the remote
// switch list from a loopback server (or refused, for its fallback), the catalogue's start-up, the hub's advert
// slots filled as app/ fills them and a test game window with its driver. The ads SDK stand-in answers as the
// test sets it.

#include <memory>
#include <optional>
#include <string>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "app/HubAdsSlots.h"
#include "core/data/UtilsTableData.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/NetSettings.h"
#include "engine/platform/StandInOverlay.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "services/ads/AdsWrap.h"
#include "tests/core/web/WebTestServer.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/TestGameWindow.h"
#include "tests/services/ads/StandInAds.h"
#include "ui/transition/WindowDirSetMgr.h"

struct AppStart {
    // The remote banner switch of this app's row (interstitials and videos on); none: the list is
    // refused, so its fallback turns everything on.
    std::optional<int> bannerSwitch;
    // The list answers only at the end of the test: the switches stay as before the list.
    bool listHeld = false;
    engine::AdOutcome rewarded = engine::AdOutcome::Fill;
    bool noAds = false;
    // The maker's server for the switch list and the house adverts; empty: the test server's list (or none).
    std::string serverUrl;
};

class EntryAdsFixture : public HubFixture {
public:
    // A game priced at one rewarded video (its catalogue row ships hidden; the test lists it).
    static constexpr OtherGameType kVideoGame = OtherGameType::SchultCube;
    static constexpr OtherGameType kOtherVideoGame = OtherGameType::Sort;

    static engine::testing::HarnessOptions AsMain(const std::string& language = "en",
                                                  const std::filesystem::path& data = {}) {
        engine::testing::HarnessOptions options;
        options.width = BramblyEntry::kScreenWidth;
        options.height = BramblyEntry::kScreenHeight;
        options.language = language;
        options.dataDir = data;
        return options;
    }

    explicit EntryAdsFixture(engine::testing::HarnessOptions options = AsMain()) : HubFixture(options) { Prepare(); }

    // A new engine and fresh singletons, before StartApp.
    void Restart(engine::testing::HarnessOptions options) {
        harness.reset();
        SingletonRegistry::ResetForTests();
        harness = std::make_unique<engine::testing::Harness>(options);
        Prepare();
    }

    // Starts the app as main() does and waits until the switch list answered (unless it is held), then
    // for the adverts' first loads.
    void StartApp(const AppStart& start = {}) {
        engine::AdsSdk::SetOutcome(engine::AdKind::Rewarded, start.rewarded);
        if (start.noAds) UtilsTableData::SaveBool(AdsWrap::kNoAdsKey, true);
        const EntrySettings settings = EntrySettings::Load();
        NetSettings::Load().ApplyToServices();
        std::string url = WebTestServer::RefusedUrl("/");
        if (start.bannerSwitch || start.listHeld) {
            const std::string row =
                "{\"id\": " + std::to_string(settings.appID) +
                ", \"ver\": \"0\", \"isShowBanner\": " + std::to_string(start.bannerSwitch.value_or(1)) +
                ", \"isShowInter\": 1, \"isShowVideo\": 1}";
            server.SetList("ads", {200, "{\"list\": [" + row + "]}", start.listHeld});
            url = server.Url("/ads/");
        }
        NetParamsExtends::inst().serverUrl = start.serverUrl.empty() ? url : start.serverUrl;
        engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
        go->SetActive(false);
        settings.ApplyTo(*go->AddComponent<BramblyEntry>());
        go->SetActive(true);
        bool answered = false;
        NetParamsExtends::inst().OnGetWebBack.Add([&answered](bool) { answered = true; });
        if (!start.listHeld) {
            ASSERT_TRUE(StepUntilAnswered(*harness, [&] { return answered; }));
        }
        NetParamsExtends::inst().OnGetWebBack.Clear();
        StartCatalogue();
        WindowDirSetMgr::inst().Add(WindowDirSetMgr::WindowDir::Landscape, "TestGameWindow");
        Answer();
        Answer();
    }

    // Lists the video-priced game and asks its unlock question.
    static void AskToUnlock(OtherGameType type) {
        auto row = OtherGameMgr::inst().GetGame(type);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->unlock_item, -1);
        row->available = 1;
        OtherGameWrap::ClickGameItemCommonUnlockLogic(row, type);
    }
    static bool Unlocked(OtherGameType type) { return engine::Prefs::GetInt(OtherGameMgr::GameKey(type), 0) == 1; }

    void Answer() { StandInAds::Answer(*harness); }
    // Steps until `seconds` of the monotonic clock passed since the adverts started.
    void StepUntilSinceStart(double seconds) {
        while (static_cast<double>(UtilsTime::GetMonotonicMilSecond() - startedAt_) < seconds * 1000.0) harness->Step();
    }
    void RememberStart() { startedAt_ = AdsWrap::prevShowTime; }

    bool Tap(const std::string& path) { return engine::testing::UiDriver(*harness).Tap(path); }
    void Shot(const std::string& name) {
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(engine::testing::UiDriver(*harness).Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    static engine::StandInOverlay* Overlay() { return engine::StandInOverlay::instance(); }
    static bool BannerShows() { return Overlay() && Overlay()->showsBanner(); }
    static std::string AdvertText() { return Overlay() ? Overlay()->advertText() : std::string(); }

    static constexpr const char* kGameClose = "UIEngine/windows/testgamewindow/content/btnClose";
    static constexpr const char* kQuitLeave = "UIEngine/windows/exitgamewindow/btns/btnClose";
    static constexpr const char* kAdvertClose = "StandInOverlay/advert/btnClose";

    WebTestServer server;

private:
    void Prepare() {
        StandInAds::Reset();
        HubAdsSlots::Fill();
        ServeFixture("testgamewindow", "testgamewindow");
        TestGameWindow::type = OtherGameType::Memory;
        TestGameWindow::banner = true;
    }

    std::int64_t startedAt_ = 0;
};
