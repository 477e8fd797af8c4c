// A ludo skin chosen and a finished tic-tac-toe game survive a kill -9 on a real SQLite file: a child process
// runs the app as main() starts it, picks the second ludo skin in the ludo window's skin window, finishes a
// tic-tac-toe game against the computer and kills itself at once; the app started again on the same data
// folder draws that skin and still counts the game.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/tasks/TaskManager.h"
#include "engine/base/Random.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/UiDriver.h"
#include "games/board/ludo/LudoChessWindow.h"
#include "games/board/sharp/SharpChessWindow.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/launchers/FlyChessWrap.h"
#include "hub/launchers/SharpChessWrap.h"
#include "hub/skins/OtherGameSkinMgr.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "tests/hub/prefs/KilledChild.h"

namespace {

constexpr const char* kW = "UIEngine/windows/";

class App {
public:
    explicit App(const std::filesystem::path& data) {
        HubFixture::ResetStatics();
        engine::testing::HarnessOptions options = as_main::Screen();
        options.dataDir = data;
        options.logLevel = engine::LogLevel::Silent;
        harness = std::make_unique<engine::testing::Harness>(options);
        engine::Random::InitState(3);
        as_main::StartEntry();
        harness->Step(2);
    }
    ~App() {
        harness.reset();
        HubFixture::ResetStatics();
    }
    bool Tap(const std::string& path) {
        engine::testing::UiDriver ui(*harness);
        const bool tapped = ui.Tap(kW + path);
        harness->StepSeconds(0.6);
        return tapped;
    }

    std::unique_ptr<engine::testing::Harness> harness;
};

int SharpGames() { return TaskManager::inst().GetTypeValue(static_cast<int>(OtherGameType::SharpChess)); }

// Runs in the child: nothing here may return.
[[noreturn]] void PlayThenDie(const std::filesystem::path& data) {
    {
        App app(data);
        OtherGameSkinMgr::inst().UnlockSkin("ludo_skin_1");
        LudoChessWindow::inst()->SetDataAndShow(FlyChessWrap::DefaultSeats(), 0);
        app.harness->StepSeconds(1.0);
        bool picked = app.Tap("ludochesswindow/topMenu/top/btnSkin") &&
                      app.Tap("chessskinselectwindow/skinSelectCom/btn_right") &&
                      app.Tap("chessskinselectwindow/skinSelectCom/btnConfirm");
        picked = picked && OtherGameSkinMgr::inst().GetSkin(OtherGameSkinMgr::Chess_Skin_LuDo) == 1;

        SharpChessWindow::inst()->SetDataAndShow(SharpChessWrap::DefaultSeats());
        app.harness->StepSeconds(1.0);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            SharpChessWindow* w = SharpChessWindow::inst();
            if (w->isEnding || w->game->IsOver) break;
            if (!w->isAiTurn)
                for (int c = 0; c < 9; ++c)
                    if (w->game->zone->GetTypeFromPos(c / 3, c % 3) == 0) {
                        engine::testing::UiDriver ui(*app.harness);
                        ui.Tap(std::string(kW) + "sharpchesswindow/center/chess/road/chessesCol/cell" + std::to_string(c));
                        break;
                    }
            app.harness->Step();
        }
        app.harness->StepSeconds(1.2);
        // A child that could not play says so by its exit code instead of dying.
        if (!picked) _exit(4);
        if (SharpGames() != 1) _exit(5);
        raise(SIGKILL);
    }
    _exit(3);  // not reached
}

TEST(RaceKillTest, TheLudoSkinAndAFinishedTicTacToeGameOutliveAKill) {
    engine::testing::TempDir data;
    RunKilledChild([&] { PlayThenDie(data.path()); });
    if (HasFatalFailure()) return;

    App app(data.path());
    EXPECT_EQ(OtherGameSkinMgr::inst().GetSkin(OtherGameSkinMgr::Chess_Skin_LuDo), 1);
    EXPECT_TRUE(OtherGameSkinMgr::inst().IsUnlock("ludo_skin_1"));
    EXPECT_EQ(SharpGames(), 1);
}

}  // namespace
