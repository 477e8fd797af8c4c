#pragma once
// The hub fixture for the home screen's tests: the home screen's statics and the parental gate's slot back
// at their starting values around each test, a gate double, and drivers for the puzzle (its tiles by list
// index, solving a picture by taps as a child would).

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "hub/book/TavoBookWindow.h"
#include "hub/home/ExitLogic.h"
#include "hub/puzzle/GamePanel.h"
#include "hub/puzzle/PuzzleItem.h"
#include "hub/slots/HubSlots.h"
#include "tests/hub/HubFixture.h"
#include "ui/lists/ZinListView.h"

// Notes every call of the parental gate's slot and keeps its action, which Answer runs as a right answer.
class GateDouble {
public:
    struct Call {
        int kind = 0;
        bool sound = false;
    };
    std::vector<Call> calls;
    std::function<void()> action;

    GateDouble() {
        HubSlots::ParentCenterEnterWindow::SetDataAndShow.Fill([this](int kind, bool sound, std::function<void()> a) {
            calls.push_back({kind, sound});
            action = std::move(a);
        });
    }
    ~GateDouble() { HubSlots::ParentCenterEnterWindow::SetDataAndShow.Fill({}); }
    void Answer(bool right) {
        if (right && action) action();
        action = {};
    }
};

class HomeFixture : public HubFixture {
protected:
    static constexpr const char* kTiles = "UIEngine/windows/gamepanel/games/list/content/tile";

public:
    // The windows' tests need a landscape shape, not the pixels of a big screen: a quarter of 1920 x 1080.
    static engine::testing::HarnessOptions SmallLandscape() {
        engine::testing::HarnessOptions options;
        options.width = 960;
        options.height = 540;
        return options;
    }

protected:
    explicit HomeFixture(engine::testing::HarnessOptions options = SmallLandscape()) : HubFixture(options) {
        ResetHome();
    }
    ~HomeFixture() override { ResetHome(); }

    static void ResetHome() {
        TavoBookWindow::IsOpenShowAds = false;
        ExitLogic::isGame = false;
        HubSlots::ParentCenterEnterWindow::SetDataAndShow.Fill({});
    }

    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        return ui.Tap(path);
    }
    void Back() {
        engine::testing::UiDriver ui(*harness);
        ui.PressEscape();
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    static bool Landscaped() { return engine::Screen::width() > engine::Screen::height(); }

    static PuzzleGame* Puzzle() { return GamePanel::inst()->games.Get(); }
    static PuzzleItem* Tile(int index) {
        ZinListView* list = Puzzle()->list.Get();
        return list ? list->GetItem<PuzzleItem>(index) : nullptr;
    }
    static std::string TilePath(int index) { return kTiles + std::to_string(index); }
    // Taps a tile and then another, and waits out the glide.
    void Swap(int a, int b) {
        ASSERT_TRUE(Tap(TilePath(a))) << a;
        ASSERT_TRUE(Tap(TilePath(b))) << b;
        harness->StepSeconds(0.35);
    }
    // Reads each tile's num and swaps until the picture is solved; the number of swaps made.
    int Solve() {
        int swaps = 0;
        const std::vector<int> nums = Puzzle()->nums();
        for (int home = 0; home < static_cast<int>(nums.size()); ++home) {
            const std::vector<int> now = Puzzle()->nums();
            if (now[static_cast<std::size_t>(home)] == home) continue;
            int at = home;
            while (now[static_cast<std::size_t>(at)] != home) ++at;
            Swap(home, at);
            ++swaps;
        }
        return swaps;
    }
};
