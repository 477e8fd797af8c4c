#include "hub/levels/CommonLvlLists.h"

#include <string>

#include "engine/base/Log.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/lists/ZinListItem.h"

bool CommonLvlLists::HasList(OtherGameType type) {
    const int number = static_cast<int>(type);
    return number >= static_cast<int>(OtherGameType::Memory) && number <= static_cast<int>(OtherGameType::Calculate);
}

std::vector<std::any> CommonLvlLists::Box(const CommonLvlRows::Rows& rows) {
    return {rows.begin(), rows.end()};
}

bool CommonLvlLists::Open(OtherGameType type) {
    if (!HasList(type)) {
        engine::LogError(engine::Concat("CommonLvlLists: no level list for ", OtherGameTypeName(type)));
        return false;
    }
    auto enter = [type](ZinListItem* it) {
        if (it) EnterGame(type, it->index);
    };
    if (type == OtherGameType::Sudoku) {
        std::vector<std::any> rows(OtherGameWrap::CommondHardTitleKey.begin(),
                                   OtherGameWrap::CommondHardTitleKey.end());
        CommonLvlWindow::inst()->SetDataAndShow(std::move(rows), enter, {});
        return true;
    }
    if (type == OtherGameType::SchultCube) {
        auto build = [] { return Box(CommonLvlRows::BuildSchultRows()); };
        CommonLvlWindow::inst()->SetDataAndShow(
            build(),
            [enter](ZinListItem* it) {
                if (it)
                    OtherGameWrap::ClickLvlItemCommonLogic(
                        it, [enter, it] { enter(it); }, OtherGameType::SchultCube, it->index);
            },
            build);
        return true;
    }
    OtherGameWrap::CommonHardSet(type, OtherGameWrap::CommondHardTitleKey, enter);
    return true;
}

void CommonLvlLists::EnterGame(OtherGameType type, int index) {
    if (CommonLvlWindow* window = CommonLvlWindow::inst()) window->Hide();
    if (OtherGameWrap::OnEnterGameWindow) OtherGameWrap::OnEnterGameWindow(type);
    // FIXME: opens the game's window through its slot once the slots are in.
    engine::Log(engine::Concat("CommonLvlLists: ", OtherGameTypeName(type), " level ", index));
}
