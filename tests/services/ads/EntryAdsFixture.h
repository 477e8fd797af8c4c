#pragma once
// The running app with its adverts, headless on the 1920 x 1080 screen main() opens: the real entry with the
// home screen, the remote switch list from a loopback server (or refused, for its fallback) and the hub's
// slots filled as app/ fills them. Helpers go where a child goes: the home screen's picture puzzle and the
// hub's rows of video-priced games. The ads SDK stand-in answers as the test sets it.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "core/data/UtilsTableData.h"
#include "core/utils/UtilsTime.h"
#include "core/web/NetParamsExtends.h"
#include "core/web/NetSettings.h"
#include "engine/gui/ScrollRect.h"
#include "engine/platform/StandInOverlay.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "hub/home/MainPanel.h"
#include "hub/puzzle/GamePanel.h"
#include "services/ads/AdsWrap.h"
#include "tests/core/web/WebTestServer.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "tests/services/ads/StandInAds.h"
#include "ui/window/WindowManager.h"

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
    // Games priced at one rewarded video, listed in the hub (different groups).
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
        ResetStatics();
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
        Answer();
        Answer();
    }

    // The easy picture from the home screen's button, its slide done and the adverts' answers in.
    void OpenPuzzle() {
        ASSERT_TRUE(Tap(kPuzzleEasy));
        harness->StepSeconds(0.6);
        ASSERT_EQ(WindowManager::inst().topWindow(), GamePanel::inst());
        Answer();
    }
    // Back home through the puzzle's exit button.
    void LeavePuzzle() {
        ASSERT_TRUE(Tap(kPuzzleExit));
        harness->StepSeconds(0.6);
        ASSERT_EQ(WindowManager::inst().topWindow(), MainPanel::inst());
        Answer();
    }

    // As a child goes from the home screen: the hub, the game's group, its row (scrolled into view). A
    // locked video-priced game asks its unlock question.
    void AskToUnlock(OtherGameType type) {
        auto row = OtherGameMgr::inst().GetGame(type);
        ASSERT_TRUE(row && row->available == 1 && row->unlock_item == -1) << "not a listed video-priced game";
        ASSERT_TRUE(Tap(kHubButton));
        harness->StepSeconds(0.6);
        ASSERT_TRUE(Tap(std::string(kHubGroups) + std::to_string(row->group)));
        harness->StepSeconds(0.6);
        const auto& games = OtherGameMgr::inst().groupsGames[static_cast<OtherGameGroupType>(row->group)];
        const auto at = std::find(games.begin(), games.end(), row);
        ASSERT_NE(at, games.end());
        const std::string item = std::string(kGroupList) + "/content/item" + std::to_string(at - games.begin());
        ScrollIntoView(kGroupList, item);
        ASSERT_TRUE(Tap(item));
    }
    // Scrolls a vertical list until a finger on the item's centre hits it, as a child's drag would.
    void ScrollIntoView(const std::string& list, const std::string& item) {
        engine::GameObject* listGo = harness->Find(list);
        auto* scroll = listGo ? listGo->GetComponent<engine::ScrollRect>() : nullptr;
        ASSERT_NE(scroll, nullptr) << list;
        engine::testing::UiDriver ui(*harness);
        for (float at : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
            scroll->SetVerticalNormalizedPosition(at);
            harness->Step();
            engine::GameObject* target = harness->Find(item);
            const auto centre = ui.ScreenCenter(item);
            engine::GameObject* hit = centre ? ui.TopHitAt(*centre) : nullptr;
            if (target && hit && hit->transform()->IsChildOf(target->transform())) return;
        }
        FAIL() << item << " never came into view";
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

    static constexpr const char* kPuzzleEasy = "UIEngine/windows/mainpanel/games/btnEasy/btnEasy";
    static constexpr const char* kPuzzleExit = "UIEngine/windows/gamepanel/top/topLeftP/left/btnExit";
    static constexpr const char* kHubButton = "UIEngine/windows/mainpanel/top/topLeftP/left/btnMoreGame";
    static constexpr const char* kHubGroups = "UIEngine/windows/morefunwindow/tw/bg/groups/group";
    static constexpr const char* kGroupList = "UIEngine/windows/commongamegroupwindow/list";
    static constexpr const char* kAdvertClose = "StandInOverlay/advert/btnClose";

    WebTestServer server;

private:
    void Prepare() {
        StandInAds::Reset();
        as_main::FillSlots();
    }

    std::int64_t startedAt_ = 0;
};
