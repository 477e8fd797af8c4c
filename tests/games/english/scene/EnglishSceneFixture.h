#pragma once
// The English games in the running app, headless: the real entry started as main() starts it on a 1920 x 1080
// screen, the English slots filled, the random draws seeded,
// and the advert slots recording. Helpers tap the quizzes' answers, play a find board and take screenshots.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "app/HubAdsSlots.h"
#include "app/HubEnglishSlots.h"
#include "core/table/OtherGame.h"
#include "core/web/NetSettings.h"
#include "engine/base/Random.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/SoundLog.h"
#include "engine/testing/UiDriver.h"
#include "games/english/data/EnglishGameType.h"
#include "hub/slots/HubSlots.h"
#include "tests/hub/HubFixture.h"
#include "ui/window/WindowManager.h"

class EnglishSceneFixture : public HubFixture {
protected:
    static constexpr const char* kWindows = "UIEngine/windows/";
    static constexpr const char* kPass = "UIEngine/windows/englishgamepasswindow/content/btns/btns/";
    static constexpr const char* kExitLeave = "UIEngine/windows/exitgamewindow/btns/btnClose";

    static engine::testing::HarnessOptions AsMain() {
        engine::testing::HarnessOptions options;
        options.width = BramblyEntry::kScreenWidth;
        options.height = BramblyEntry::kScreenHeight;
        return options;
    }

    explicit EnglishSceneFixture(engine::testing::HarnessOptions options = AsMain()) : HubFixture(std::move(options)) {
        EntrySettings settings = EntrySettings::Load();
        NetSettings::Load().ApplyToServices();
        engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
        go->SetActive(false);
        settings.ApplyTo(*go->AddComponent<BramblyEntry>());
        go->SetActive(true);
        Step(2);
        // The hub's fixture emptied the word-group slots the English games fill.
        HubEnglishSlots::Fill();
        engine::Random::InitState(20260101);
        HubSlots::AdsWrap::ShowIntersAds.Fill([this] { ads.push_back("ShowIntersAds"); });
        HubSlots::AdsWrap::ShowInterAdsRate.Fill(
            [this](float rate) { ads.push_back("ShowInterAdsRate " + std::to_string(rate).substr(0, 3)); });
    }
    ~EnglishSceneFixture() override {
        HubAdsSlots::Fill();
        HubEnglishSlots::Fill();
    }

    // The launchers' choice windows are the English hub's: these stand in for them and keep the pick callback.
    void CatchPicks() {
        HubSlots::AlphabetSelectWindow::SetDataAndShow.Fill(
            [this](OtherGameType, std::function<void(int)> pick) { letterPick = std::move(pick); });
        HubSlots::EnglishWordSelectWindow::SetDataAndShow.Fill(
            [this](OtherGameType, std::function<void(int)> pick, std::function<void()>) { groupPick = std::move(pick); });
    }

    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    void TapAt(engine::Vector2 screen) {
        engine::testing::UiDriver ui(*harness);
        ui.TapAt(screen);
    }
    std::optional<engine::Vector2> ScreenPoint(const std::string& path, engine::Vector2 local) {
        engine::testing::UiDriver ui(*harness);
        return ui.ScreenPoint(path, local);
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    // Whether the clip started since the last look (which forgets every start).
    bool Played(const std::string& path) { return sounds.Played(path); }
    template <typename T>
    static bool Showing() {
        return WindowManager::inst().IsWindowShowing<T>();
    }
    bool StepUntilShowing(const std::function<bool()>& shown, double seconds = 6) {
        return harness->StepUntil(shown, static_cast<int>(seconds * 60));
    }

    std::vector<std::string> ads;
    std::function<void(int)> letterPick;
    std::function<void(int)> groupPick;
    engine::testing::SoundLog sounds;
};
