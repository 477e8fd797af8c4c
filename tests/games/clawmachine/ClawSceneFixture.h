#pragma once
// The claw machine in the running app, headless: the real entry started as main() starts it on the screen
// main() opens, the hub's slots filled by app/ (the advert ones recording), a seeded random source and a
// device clock frozen at a fixed date that a test can move. Helpers open the machine, steer and drop the
// claw the way a finger does, and read what the machine and the store hold.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "app/HubClawSlots.h"
#include "core/economy/MoneyManager.h"
#include "core/web/NetSettings.h"
#include "engine/base/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "games/clawmachine/claw/DollClamp.h"
#include "games/clawmachine/claw/DollMechineComponent.h"
#include "games/clawmachine/data/DollMgr.h"
#include "games/clawmachine/eggs/DollEggComponent.h"
#include "games/clawmachine/eggs/DollEggFactor.h"
#include "games/clawmachine/windows/CatchDollWindow.h"
#include "tests/hub/HubFixture.h"

namespace claw_scene {

// 2024-03-01 09:00 UTC.
inline const engine::WallClock::Clock::time_point kDeviceNow{std::chrono::seconds(1709283600)};

inline constexpr const char* kWindow = "UIEngine/windows/catchdollwindow";
inline constexpr const char* kMachine = "UIEngine/windows/catchdollwindow/mechineParent/mechine1";

class ClawSceneFixture : public HubFixture {
protected:
    static engine::testing::HarnessOptions AsMain() {
        engine::testing::HarnessOptions options;
        options.width = BramblyEntry::kScreenWidth;
        options.height = BramblyEntry::kScreenHeight;
        return options;
    }
    explicit ClawSceneFixture(engine::testing::HarnessOptions options = AsMain(), std::uint32_t seed = 7)
        : HubFixture(options) {
        engine::WallClock::Set(kDeviceNow);
        HubClawSlots::Fill();
        StartAsMainDoes();
        Step(2);
        engine::Random::InitState(seed);
    }
    ~ClawSceneFixture() override { engine::WallClock::Reset(); }

    static void StartAsMainDoes() {
        EntrySettings settings = EntrySettings::Load();
        NetSettings::Load().ApplyToServices();
        engine::GameObject* go = engine::GameObject::Create("BramblyEntry");
        go->SetActive(false);
        settings.ApplyTo(*go->AddComponent<BramblyEntry>());
        go->SetActive(true);
    }

    // The machine through the hub's slot, as the launcher calls it once the screen stands portrait.
    void OpenBySlot() {
        HubSlots::CatchDollWindow::SetDataAndShow(1);
        harness->StepSeconds(0.5);
    }

    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    void Back() {
        engine::testing::UiDriver ui(*harness);
        ui.PressEscape();
    }
    static bool Portrait() { return engine::Screen::height() > engine::Screen::width(); }
    static int Coins() { return MoneyManager::inst().GetMoney(MoneyManager::DollCoin); }

    static CatchDollWindow* Window() {
        return WindowManager::inst().IsWindowShowing<CatchDollWindow>() ? CatchDollWindow::inst() : nullptr;
    }
    static DollMechineComponent* Machine() {
        CatchDollWindow* w = Window();
        return w ? w->mechine.Get() : nullptr;
    }
    static DollClamp* Claw() {
        DollMechineComponent* m = Machine();
        return m ? m->clamp.Get() : nullptr;
    }
    static DollEggFactor* Eggs() {
        DollMechineComponent* m = Machine();
        return m ? m->factor.Get() : nullptr;
    }
};

}  // namespace claw_scene
