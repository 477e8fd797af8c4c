/*
 * Connects the hub's slots to the board-game windows and to the seat kit of avatars, picker and
 * winner window. Fill runs once while statics initialise and puts a small lambda in each slot. A
 * later call through a slot runs that lambda, which looks up its window or manager and passes the
 * arguments on. The lambdas hold no state; some turn plain ints and bools into the games' own
 * enums.
 */
#include "app/BoardGameSlots.h"

#include "games/board/animalchess/AnimalChessWindow.h"
#include "games/board/picker/ChessMapSelectWindow.h"
#include "games/board/seats/ChessHeadMgr.h"
#include "games/board/seats/ChessPlayerHeadSelectWindow.h"
#include "games/board/seats/ChessPlayerSelectWindow.h"
#include "games/board/skins/ChessSkinSelectComponent.h"
#include "games/board/winner/ChessCommonWinWindow.h"
#include "hub/slots/HubSlots.h"

namespace {
// Fill returns void, so the comma expression supplies the bool that the constant needs, and
// initialising the constant is what runs Fill.
const bool kFilled = (BoardGameSlots::Fill(), true);
}  // namespace

// The window and manager lookups sit inside the lambdas, so running this during static
// initialisation touches no window.
void BoardGameSlots::Fill() {
    HubSlots::ChessPlayerSelectWindow::SetDataAndShow.Fill(
        [](std::function<void(const ChessPlayerSets&)> action, const std::string& key, const ChessPlayerSets& defaults,
           const std::string& txtBtn, std::function<void()> hideEvent, bool hasRobotHard, int minPlayer) {
            ChessPlayerSelectWindow::inst()->SetDataAndShow(std::move(action), key, defaults, txtBtn,
                                                            std::move(hideEvent), hasRobotHard, minPlayer);
        });
    // True for peoples selects Peoples, false PeopleComputer. The cast of gameType checks no
    // range, so callers must pass a number of AnimalChessWindow::GameType.
    HubSlots::AnimalChessWindow::SetDataAndShow.Fill([](const ChessPlayerSets& seats, bool peoples, int gameType) {
        AnimalChessWindow::inst()->SetDataAndShow(
            seats, peoples ? AnimalChessWindow::PlayType::Peoples : AnimalChessWindow::PlayType::PeopleComputer,
            static_cast<AnimalChessWindow::GameType>(gameType));
    });
    // Reads the static at call time, so the hub gets the current game type, not the one at load.
    HubSlots::DouShouQiMgr::gameType_world.Fill([] { return static_cast<int>(DouShouQiMgr::gameType_world); });
    HubSlots::ChessMapSelectWindow::SetDataAndShow.Fill(
        [](int idx, const std::vector<std::shared_ptr<OtherGameMaps>>& maps, std::function<void(int)> onSetMap) {
            ChessMapSelectWindow::inst()->SetDataAndShow(idx, maps, std::move(onSetMap));
        });
    // Calling this slot replaces the handler set before. The stored wrapper tests dialog first,
    // because calling an empty std::function throws; with an empty dialog an unlock request does
    // nothing.
    HubSlots::ChessSkinSelectComponent::OnNeedUnlockSkin.Fill([](HubSlots::NeedUnlockSkin dialog) {
        ChessSkinSelectComponent::OnNeedUnlockSkin =
            [dialog = std::move(dialog)](const std::shared_ptr<OtherGameSkins>& row) {
                if (dialog) dialog(row);
            };
    });

    HubSlots::ChessHeadMgr::GetHead.Fill(
        [](const std::string& spName) { return ChessHeadMgr::inst().GetHead(spName); });
    HubSlots::ChessHeadMgr::GetRandomHeadSpriteName.Fill(
        [](bool includeRobot) { return ChessHeadMgr::inst().GetRandomHeadSpriteName(includeRobot); });
    HubSlots::ChessPlayerHeadSelectWindow::SetDataAndShow.Fill(
        [](std::function<void(const std::string&, int, bool, int)> closeEvent, const std::string& spName, int idx,
           bool hasRobot, bool hasHardGo) {
            ChessPlayerHeadSelectWindow::inst()->SetDataAndShow(std::move(closeEvent), spName, idx, hasRobot,
                                                                hasHardGo);
        });
    HubSlots::ChessCommonWinWindow::SetDataAndShowEx.Fill([](const std::vector<int>& winner,
                                                             const ChessPlayerSets& seats,
                                                             std::function<void(const ChessPlayerSets&)> replayFunc,
                                                             std::function<void()> closeFunc, engine::Color color) {
        ChessCommonWinWindow::inst()->SetDataAndShowEx(winner, seats, std::move(replayFunc), std::move(closeFunc),
                                                       color);
    });
}
