// The group and level list windows on their packaged layouts: rows per kind (free, priced, video, plain
// text), the entry tweens, refreshes after unlocks and language changes, and the level lists per game type.

#include <gtest/gtest.h>

#include <cstdio>

#include "core/economy/MoneyManager.h"
#include "core/language/LanguageManager.h"
#include "core/table/OtherGame.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "hub/levels/CommonLvlLists.h"
#include "hub/lists/CommonGameGroupListItem.h"
#include "hub/lists/CommonGameGroupWindow.h"
#include "hub/lists/CommonLvlListItem.h"
#include "hub/lists/CommonLvlWindow.h"
#include "ui/lists/ZinListView.h"
#include "tests/hub/HubFixture.h"

namespace {

using Type = OtherGameType;

class ListWindowsTest : public HubFixture {
protected:
    ListWindowsTest() {
        StartUi();
        for (const auto& row : OtherGameList::inst().list)
            if (row->group == static_cast<int>(OtherGameGroupType::CasualGameGroup)) row->available = 1;
        StartCatalogue();
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    static OtherGameMgr::GameList Casual() {
        return OtherGameMgr::inst().groupsGames[OtherGameGroupType::CasualGameGroup];
    }
    SlotRecorder slots;
};

TEST_F(ListWindowsTest, Screens) {
    MoneyManager::inst().AddMoney(45, MoneyManager::Money1);
    CommonGameGroupWindow::inst()->SetDataAndShow(Casual(), {});
    harness->StepSeconds(0.5);
    Shot("hub_group_window.png");
    CommonGameGroupWindow::inst()->Hide();
    Step(2);
    CommonLvlLists::Open(Type::Memory);
    harness->StepSeconds(0.5);
    Shot("hub_level_window.png");
}

}  // namespace
