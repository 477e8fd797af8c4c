// The hub window and its buttons: game and group buttons bound to the catalogue, the rotating icons over
// locked, open and hidden games, the currency counters, and the window's opening and closing.

#include <gtest/gtest.h>

#include <cstdio>

#include "core/economy/MoneyManager.h"
#include "core/table/OtherGame.h"
#include "engine/testing/Screenshots.h"
#include "engine/testing/UiDriver.h"
#include "hub/morefun/MoreFunWindow.h"
#include "tests/hub/HubFixture.h"

namespace {

using Type = OtherGameType;

class MoreFunTest : public HubFixture {
protected:
    MoreFunTest() { StartUi(); }
    // Lists the given games before the catalogue starts (every row ships hidden).
    static void List(std::initializer_list<Type> types) {
        for (const auto& row : OtherGameList::inst().list)
            for (Type t : types)
                if (row->id == static_cast<int>(t)) row->available = 1;
    }
    void Shot(const std::string& name) {
        engine::testing::UiDriver ui(*harness);
        const auto file = engine::testing::ScreenshotDir() / name;
        ASSERT_TRUE(ui.Screenshot(file)) << name;
        std::printf("screenshot: %s\n", file.c_str());
    }
    SlotRecorder slots;
};

TEST_F(MoreFunTest, TheHubWindowShowsItsGroupsIconsAndCounters) {
    List({Type::Memory, Type::FindSame, Type::Cube, Type::SharpChess, Type::Weight, Type::DragLine, Type::AnimalChess,
          Type::LearnUnit, Type::YouDoIGuest});
    StartCatalogue();
    MoneyManager::inst().AddMoney(120, MoneyManager::Money1);
    MoreFunWindow::inst()->Show();
    harness->StepSeconds(0.5);
    Shot("hub_morefun.png");
}

}  // namespace
