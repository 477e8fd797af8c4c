#pragma once
// A level-based game window as the games build them, on the test layout "testgamewindow": it owns a
// driver, starts a 45 s countdown at each level, wins by its win button (task, 0.1 s, result window) and
// asks to quit from its close button and the back key.

#include <string>
#include <vector>

#include "engine/gui/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "hub/driver/OtherGameDriver.h"
#include "hub/windows/ChildBinder.h"
#include "ui/input/ZinClickComponentOG.h"
#include "ui/widgets/CutDownBar.h"
#include "ui/window/Window.h"

class TestGameWindow : public Window {
    ENGINE_COMPONENT(TestGameWindow)

public:
    static constexpr float kSeconds = 45.0f;
    static constexpr float kWinDelay = 0.1f;
    // Read when the window is created.
    static inline OtherGameType type = OtherGameType::Memory;
    static inline bool banner = true;

    static TestGameWindow* inst() { return Window::Inst<TestGameWindow>(); }

    OtherGameDriver driver;
    engine::Ref<CutDownBar> bar;
    // Every level the driver started.
    std::vector<int> levels;

    void Win() {
        driver.ComplecteTask();
        StartRoutine([this]() -> engine::Routine {
            co_await engine::WaitSeconds{kWinDelay};
            driver.ShowWinUI();
        });
    }
    void DoPauseKey() override { driver.Close(3); }

protected:
    void DoInit() override {
        bar = ChildBinder::Get<CutDownBar>(this, "content/bar");
        driver.Init(this, bar.Get(), type, banner);
        driver.OnSetLvl = [this](int lvl) {
            levels.push_back(lvl);
            if (auto* t = ChildBinder::Get<engine::Text>(this, "content/level"))
                t->SetText("Level " + std::to_string(lvl));
            if (CutDownBar* b = bar.Get()) b->StartCutDown(kSeconds, false);
        };
        SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btnWin"), [this] { Win(); });
        SetOnClick(ChildBinder::Get<ZinClickComponentOG>(this, "content/btnClose"), [this] { driver.Close(3); });
    }
    void DoDestroy() override { driver.DoDestroy(); }
};

inline const bool kTestGameWindowRegistered = engine::RegisterComponent<TestGameWindow, Window>();
