/*
 * Opens the level window in one of three ways and turns a clicked row into a game window. Sudoku
 * passes bare titles and enters directly, SchultCube sends the click through
 * ClickLvlItemCommonLogic, and the other types leave rows and clicks to CommonHardSet. The three
 * share one enter callback, which ends in EnterGame with the row's position as the level index.
 */
#include "hub/levels/CommonLvlLists.h"

#include <string>

#include "engine/base/Log.h"
#include "hub/lists/CommonLvlWindow.h"
#include "hub/slots/HubSlots.h"
#include "hub/wrap/OtherGameWrap.h"
#include "ui/lists/ZinListItem.h"

// A range test on the enum's numbers, so it relies on the listed games staying together between
// Memory and Calculate. A type numbered inside that range also needs a case in EnterGame.
bool CommonLvlLists::HasList(OtherGameType type) {
    const int number = static_cast<int>(type);
    return number >= static_cast<int>(OtherGameType::Memory) && number <= static_cast<int>(OtherGameType::Calculate);
}

// Each any holds a copy of one row element, so a reader must cast to exactly that element type.
std::vector<std::any> CommonLvlLists::Box(const CommonLvlRows::Rows& rows) {
    return std::vector<std::any>(rows.begin(), rows.end());
}

bool CommonLvlLists::Open(OtherGameType type) {
    if (!HasList(type)) {
        engine::LogError(engine::Concat("CommonLvlLists: no level list for ", OtherGameTypeName(type)));
        return false;
    }
    // The type is captured by value because a click can come after Open has returned. The first
    // row has index 0.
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
        // Used twice: called now for the first rows, and passed on so that the window can make
        // them again.
        auto build = [] { return Box(CommonLvlRows::BuildSchultRows()); };
        CommonLvlWindow::inst()->SetDataAndShow(
            build(),
            [enter](ZinListItem* it) {
                // The inner callback keeps the bare item pointer, so it must run while that row
                // still exists.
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
    // The list is hidden before the event is raised and before the game's window opens, so the two
    // windows do not overlap.
    if (CommonLvlWindow* window = CommonLvlWindow::inst()) window->Hide();
    if (OtherGameWrap::OnEnterGameWindow) OtherGameWrap::OnEnterGameWindow(type);
    switch (type) {
        case OtherGameType::Memory:
            HubSlots::KidMemoryGameWindow::SetDataAndShow(index);
            break;
        case OtherGameType::Sudoku:
            // The row index is the second argument here, unlike in the other picture games, which
            // take it first.
            HubSlots::SudokuWindow::SetDataAndShow(0, index);
            break;
        case OtherGameType::FindSame:
            HubSlots::KidFindGameEasyWindow::SetDataAndShow(index);
            break;
        case OtherGameType::Match:
            HubSlots::KidMatchWindow::SetDataAndShow(index);
            break;
        case OtherGameType::SchultCube:
            HubSlots::SchultCubeWindow::SetDataAndShow(index);
            break;
        case OtherGameType::Weight:
        case OtherGameType::Sort:
        case OtherGameType::Cube:
        case OtherGameType::Calculate:
            // The math host's game kinds are numbered as the game types.
            HubSlots::OtherGamePanel::SetDataAndShow(static_cast<int>(type), kCalGameModeExtrain, index, true);
            break;
        default:
            // Types accepted by HasList do not get here. A direct call with another type, such as
            // LinkLine, has by now hidden the list and raised the event, but opens no game.
            engine::LogError(engine::Concat("CommonLvlLists: no game window for ", OtherGameTypeName(type)));
    }
}
