#pragma once
// The claw machine in the running app, headless: the real entry started as main() starts it on the screen
// main() opens, the hub's slots filled by app/ (the advert ones recording), a seeded random source and a
// device clock frozen at a fixed date that a test can move. Helpers open the machine, steer and drop the
// claw the way a finger does, and read what the machine and the store hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/BramblyEntry.h"
#include "app/EntrySettings.h"
#include "app/HubClawSlots.h"
#include "core/economy/MoneyManager.h"
#include "core/web/NetSettings.h"
#include "engine/base/Random.h"
#include "engine/gui/ScrollRect.h"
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
#include "games/clawmachine/reward/DollRewardComponent.h"
#include "games/clawmachine/rules/DollJson.h"
#include "games/clawmachine/rules/DollRateDraw.h"
#include "games/clawmachine/windows/CatchDollWindow.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "core/utils/UtilsTime.h"
#include "tests/hub/HubFixture.h"
#include "ui/transition/WindowDirSetMgr.h"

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

    // As a child goes: the hub window, the casual group, the claw machine's row (paying its unlock with
    // diamonds given for it the first time), then the launcher's turn and the window's slide.
    void OpenFromHub() {
        if (!WindowManager::inst().IsWindowShowing<MoreFunWindow>()) {
            MoreFunWindow::inst()->SetDataAndShow("");
            harness->StepSeconds(0.6);
        }
        // Back from the game the group's list is still open.
        if (!WindowManager::inst().IsWindowShowing<CommonGameGroupWindow>()) {
            ASSERT_TRUE(Tap("UIEngine/windows/morefunwindow/tw/bg/groups/group4"));
            harness->StepSeconds(0.6);
        }
        const auto& games = OtherGameMgr::inst().groupsGames[OtherGameGroupType::CasualGameGroup];
        int row = -1;
        for (std::size_t i = 0; i < games.size(); ++i)
            if (games[i] && games[i]->id == static_cast<int>(OtherGameType::DollCatcher)) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << "the claw machine is not listed";
        const std::string rowPath = "UIEngine/windows/commongamegroupwindow/list/content/item" + std::to_string(row);
        // The claw machine is the group's last row: scroll it into view as a child's drag would.
        if (auto* list = engine::GameObject::Find("UIEngine/windows/commongamegroupwindow/list")) {
            if (auto* scroll = list->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
            harness->Step();
        }
        ASSERT_TRUE(Tap(rowPath));
        if (OpenBoxes() > 0) {
            MoneyManager::inst().AddMoney(50, MoneyManager::Money1);
            AnswerBox(true);
            if (!ClawWindow()) {
                ASSERT_TRUE(Tap(rowPath));
            }
        }
        ASSERT_TRUE(harness->StepUntil([] { return Machine() != nullptr; }, 120));
        harness->StepSeconds(0.4);
    }

    // Leaves through the exit dialog; false when it did not open.
    bool Leave() {
        if (!Tap(std::string(kWindow) + "/top2/topPar/top/btnCloseR")) return false;
        harness->StepSeconds(0.3);
        if (!WindowManager::inst().IsWindowShowing<ExitGameWindow>()) return false;
        if (!Tap("UIEngine/windows/exitgamewindow/btns/btnClose")) return false;
        harness->StepSeconds(0.6);
        return true;
    }

    // The machine's record, as an opening finds it: these eggs, filled now (so not due).
    static void StoreEggs(const std::vector<DollMechineEggData>& eggs, std::int64_t prevTime = 0) {
        DollMechineSaveData record;
        record.eggs = eggs;
        record.prevTime = prevTime != 0 ? prevTime : UtilsTime::GetNowSecond();
        engine::Prefs::SetString("DOLL_MECHINE_DATA_1", DollJson::WriteSaveData(record));
        // DollMgr reads the store once; after that its record is the one an opening finds.
        if (DollMgr::inst().isInit)
            if (auto held = DollMgr::inst().GetMechineSaveData(1)) *held = record;
    }
    // Eggs of one kind lying on the floor at these x (spawner space).
    static std::vector<DollMechineEggData> FloorEggs(int eggId, const std::vector<float>& xs) {
        std::vector<DollMechineEggData> eggs;
        for (float x : xs) eggs.push_back({eggId, {x, kFloorY}, 0});
        return eggs;
    }
    // Eggs lying where the expected ones lie, give or take what the physics moves them in settling.
    static void ExpectEggsAt(const std::vector<DollMechineEggData>& actual,
                             const std::vector<DollMechineEggData>& expected, float tolerance = 3) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].eggId, expected[i].eggId) << "egg " << i;
            EXPECT_NEAR(actual[i].pos.x, expected[i].pos.x, tolerance) << "egg " << i;
            EXPECT_NEAR(actual[i].pos.y, expected[i].pos.y, tolerance) << "egg " << i;
            EXPECT_NEAR(actual[i].rot, expected[i].rot, tolerance) << "egg " << i;
        }
    }
    static DollMechineSaveData StoredRecord() {
        std::string error;
        auto record = DollJson::ReadSaveData(engine::Prefs::GetString("DOLL_MECHINE_DATA_1"), error);
        return record ? *record : DollMechineSaveData{};
    }

    std::string LeverPath() const { return std::string(kMachine) + "/panel/lever"; }
    std::string DropPath() const { return std::string(kMachine) + "/panel/btnDrop"; }

    // Holds the lever to one side for that many frames, the way a finger drags it: out past its
    // sensitivity, then held still, then lifted.
    void HoldLever(int dir, int frames) {
        engine::testing::UiDriver ui(*harness);
        auto c = ui.ScreenCenter(LeverPath());
        ASSERT_TRUE(c);
        std::vector<engine::Vector2> points{*c};
        for (int i = 1; i <= 4; ++i) points.push_back(*c + engine::Vector2{dir * 12.0f * i, 0});
        for (int i = 0; i < frames; ++i) points.push_back(*c + engine::Vector2{dir * (48.0f + (i % 2)), 0});
        ui.DragThroughAt(points, 1);
    }
    // Steers the claw over a point of the machine (its local x), within a few units.
    void MoveClawTo(float x) {
        for (int tries = 0; tries < 12; ++tries) {
            const float dx = x - Claw()->model.x();
            if (std::abs(dx) < 20) return;
            const int frames = std::max(0, static_cast<int>(std::abs(dx) / Claw()->moveSpeedPerSec * 60) - 5);
            HoldLever(dx > 0 ? 1 : -1, frames);
        }
        ADD_FAILURE() << "the claw did not reach " << x << " (at " << Claw()->model.x() << ")";
    }
    // Drops and waits until the claw is back up (Idle after an empty drop, or in ShowReward).
    void DropAndLift() {
        ASSERT_TRUE(Tap(DropPath()));
        ASSERT_EQ(Claw()->state(), DollClampState::Down);
        ASSERT_TRUE(harness->StepUntil(
            [] {
                const auto s = Claw()->state();
                return s == DollClampState::Idle || s == DollClampState::ShowReward;
            },
            900));
    }
    // Steps until the claw is idle again with no show under way.
    bool WaitIdle(int frames = 900) {
        return harness->StepUntil(
            [] {
                const DollRewardComponent* show = ClawWindow() ? ClawWindow()->rewardCom.Get() : nullptr;
                return Claw() && Claw()->state() == DollClampState::Idle && (!show || !show->showing());
            },
            frames);
    }
    // The egg in the show opens into that group: the random source is set so the opening draws it.
    static void SteerOpening(int eggId, int group) {
        auto egg = DollMgr::inst().GetEgg(eggId);
        ASSERT_TRUE(egg);
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            engine::Random::InitState(seed);
            const int r = engine::Random::Range(0, DollRateDraw::LastRunningSum(egg->groupRate));
            if (DollRateDraw::PickFirstAtLeast(egg->groupRate, r) == group) {
                engine::Random::InitState(seed);
                return;
            }
        }
        FAIL() << "no seed opens egg " << eggId << " into group " << group;
    }
    // A drop over the egg at x that is opened into that group; waits for the show to end.
    void CatchAt(float x, int eggId, int group) {
        MoveClawTo(x);
        DropAndLift();
        ASSERT_EQ(Claw()->state(), DollClampState::ShowReward) << "nothing caught at " << x;
        SteerOpening(eggId, group);
        ASSERT_TRUE(WaitIdle());
    }
    int Calls(const std::string& what) const {
        return static_cast<int>(std::count(slots.calls.begin(), slots.calls.end(), what));
    }

    // A resting egg's centre in the spawner's space (its floor is 120 below the spawner).
    static constexpr float kFloorY = -45;
    SlotRecorder slots;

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

    static CatchDollWindow* ClawWindow() {
        return WindowManager::inst().IsWindowShowing<CatchDollWindow>() ? CatchDollWindow::inst() : nullptr;
    }
    static DollMechineComponent* Machine() {
        CatchDollWindow* w = ClawWindow();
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
