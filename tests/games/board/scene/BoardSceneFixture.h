#pragma once
// The board games in the running app, headless at the screen main() opens: the real entry started as main()
// starts it, then the walk a child takes from the hub window through the board group to a game's row and its
// seat set-up and on to the map window, and the way out through the quit question.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/tasks/TaskManager.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/gui/Image.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/catalogue/OtherGameType.h"
#include "hub/maps/OtherGameMapMgr.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "tests/games/board/BoardWindowTaps.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/GroupRowPath.h"

class BoardSceneFixture : public BoardWindowTaps {
protected:
    // The winner window of the race games and tic-tac-toe.
    static constexpr const char* kWin = "chesscommonwinwindow";

    explicit BoardSceneFixture(engine::testing::HarnessOptions options = as_main::Screen())
        : BoardWindowTaps(options) {}

    // The entry, on a seeded random source.
    void Start(std::uint32_t seed) {
        engine::Random::InitState(seed);
        as_main::StartEntry();
        Step(2);
    }
    // The window's component while the window shows, else null.
    template <typename W>
    W* Window(const std::string& name) const {
        engine::GameObject* go = Go(name);
        return go && go->activeInHierarchy() ? go->GetComponent<W>() : nullptr;
    }
    static int Counted(OtherGameType type) { return TaskManager::inst().GetTypeValue(static_cast<int>(type)); }

    // The hub window, the board group, the game's row (unlocked first): the seat set-up.
    void OpenSeats(OtherGameType type) {
        OtherGameMgr::inst().UnlockGame(type);
        MoreFunWindow::inst()->SetDataAndShow("MoreFun_Home");
        Seconds(0.5);
        ASSERT_TRUE(Tap("morefunwindow/tw/bg/groups/group2"));
        Seconds(0.6);
        ASSERT_TRUE(Shown("commongamegroupwindow"));
        const std::string row = group_row::PathOf(*harness, type);
        ASSERT_FALSE(row.empty());
        if (row.ends_with("item3")) {
            // Three rows show at a time: the list is scrolled to the fourth.
            engine::testing::UiDriver ui(*harness);
            ASSERT_TRUE(ui.Drag(kW + std::string(group_row::kContent) + "/item2",
                                kW + std::string(group_row::kContent) + "/item0"));
            Seconds(0.6);
        }
        ASSERT_TRUE(Tap(row));
        Seconds(0.6);
        ASSERT_TRUE(Shown("chessplayerselectwindow"));
    }

    // The tint of the winner window's head background: the winner's seat colour.
    engine::Color WinnerColor() const {
        engine::GameObject* go = Go(std::string(kWin) + "/content/eff/Image/head/headBg");
        engine::Image* img = go ? go->GetComponent<engine::Image>() : nullptr;
        return img ? img->color() : engine::Color{};
    }

    // A third map of the group (or a fourth) on the short board, and the map window opening on it.
    static void AddShortMap(int group, std::string_view mapKey, const std::string& folder,
                            const nlohmann::json& board) {
        OtherGameMapMgr& maps = OtherGameMapMgr::inst();
        auto rows = maps.GetMapDatas(group);
        ASSERT_FALSE(rows.empty());
        auto row = std::make_shared<OtherGameMaps>(*rows.front());
        row->id = 900 + group;
        const int index = static_cast<int>(rows.size());
        row->road_path = folder + std::to_string(index);
        maps.maps[group].push_back(row);
        maps.dic[row->id] = row;
        engine::Prefs::SetInt(mapKey, index);
        ServeLayout(row->road_path, board);
    }

    // The seat set-up's start, then the map window's confirm on the map it opened on (shot first when named);
    // seeded at the start.
    void StartOnTheShownMap(std::uint32_t seed, const std::string& game, const std::string& mapShot = {}) {
        ASSERT_TRUE(Tap("chessplayerselectwindow/btnStart"));
        Seconds(0.6);
        ASSERT_TRUE(Shown("chessmapselectwindow"));
        if (!mapShot.empty()) Shot(mapShot);
        engine::Random::InitState(seed);
        ASSERT_TRUE(Tap("chessmapselectwindow/mapSelectCom/btnConfirm"));
        Seconds(0.6);
        ASSERT_TRUE(Shown(game));
    }

    // The back key, then the quit question's leave.
    void QuitThroughTheQuestion() {
        Back();
        Seconds(0.4);
        ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
        ASSERT_TRUE(Tap("exitgamewindow/btns/btnClose"));
        Seconds(0.8);
    }
};
