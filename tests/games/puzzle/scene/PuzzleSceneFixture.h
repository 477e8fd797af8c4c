#pragma once
// The running app, headless on the 1920 x 1080 screen main() opens, with a virtual clock: the real entry
// started as main() starts it (the hub's start-up with it), then the hub window opened and a puzzle reached
// from it by taps on its group, its row and its difficulty, as a child would.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "hub/catalogue/OtherGameMgr.h"
#include "hub/morefun/MoreFunWindow.h"
#include "hub/windows/CommonPassWindow.h"
#include "hub/windows/ExitGameWindow.h"
#include "hub/windows/ChildBinder.h"
#include "tests/hub/AsMain.h"
#include "tests/hub/HubFixture.h"
#include "ui/lists/ZinListItem.h"
#include "ui/lists/ZinListView.h"
#include "ui/window/WindowManager.h"

class PuzzleSceneFixture : public HubFixture {
protected:
    static constexpr const char* kWindows = "UIEngine/windows/";
    static constexpr const char* kResume = "UIEngine/windows/commonpasswindow/content/btns/btns/btnResume";
    static constexpr const char* kQuit = "UIEngine/windows/commonpasswindow/content/btns/btns/btnClose";
    static constexpr const char* kLeave = "UIEngine/windows/exitgamewindow/btns/btnClose";

    PuzzleSceneFixture() : HubFixture(as_main::Screen()) {
        // The entry starts the hub too.
        as_main::StartEntry();
        Step(2);
        ui = std::make_unique<engine::testing::UiDriver>(*harness);
    }

    // From the hub window: the puzzle group, the game's row, then the difficulty row when the game has them.
    void OpenFromHub(OtherGameType type, int difficulty = -1) {
        OtherGameMgr::inst().UnlockGame(type);
        MoreFunWindow::inst()->Show();
        Step(2);
        ASSERT_TRUE(ui->Tap(std::string(kWindows) + "morefunwindow/tw/bg/groups/group4"));
        harness->StepSeconds(0.5);
        ASSERT_TRUE(TapRow("commongamegroupwindow", RowOf(type)));
        harness->StepSeconds(0.5);
        if (difficulty >= 0) {
            // Bought before, so the row opens the game rather than its price question.
            OtherGameMgr::inst().UnlockLvl(type, difficulty);
            ASSERT_TRUE(TapRow("commonlvlwindow", difficulty));
            harness->StepSeconds(0.6);
        }
    }
    // Swipes the list up until the row shows, then taps it.
    bool TapRow(const std::string& window, int row) {
        if (row < 0) return false;
        const std::string list = std::string(kWindows) + window + "/list";
        const std::string item = list + "/content/item" + std::to_string(row);
        for (int tries = 0; tries < 8; ++tries) {
            const auto centre = ui->ScreenCenter(item);
            engine::GameObject* hit = centre ? ui->TopHitAt(*centre) : nullptr;
            engine::GameObject* row_ = Find<engine::GameObject>(window + "/list/content/item" + std::to_string(row));
            for (engine::Transform* t = hit ? hit->transform() : nullptr; t && row_; t = t->parent())
                if (t == row_->transform()) return ui->Tap(item);
            ui->Swipe(list, {0, 160});
            harness->StepSeconds(0.6);
        }
        return false;
    }
    // The game's row in the open group window.
    int RowOf(OtherGameType type) const {
        auto* list = Find<ZinListView>("commongamegroupwindow/list");
        if (!list) return -1;
        for (int i = 0; i < list->count; ++i) {
            ZinListItem* item = list->GetItem(i);
            const auto* game = item ? std::any_cast<std::shared_ptr<OtherGame>>(&item->data) : nullptr;
            if (game && *game && (*game)->id == static_cast<int>(type)) return i;
        }
        return -1;
    }
    template <typename T>
    T* Find(const std::string& path) const {
        engine::GameObject* root = WindowManager::inst().parent.Get();
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return t->gameObject();
        } else {
            return t->gameObject()->GetComponent<T>();
        }
    }
    void Shot(const std::string& name) {
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui->Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    // After a win: the result window, continued once its guard has passed.
    void ContinueResult() {
        ASSERT_TRUE(CommonPassWindow::inst()->isShowing);
        harness->StepSeconds(2.1);
        ASSERT_TRUE(ui->Tap(kResume));
        harness->StepSeconds(0.4);
    }
    // The back key, then leave on the quit question.
    void BackAndLeave() {
        ui->PressEscape();
        harness->StepSeconds(0.4);
        ASSERT_TRUE(ExitGameWindow::inst()->isShowing);
        ASSERT_TRUE(ui->Tap(kLeave));
        harness->StepSeconds(0.6);
    }

    std::unique_ptr<engine::testing::UiDriver> ui;
};
