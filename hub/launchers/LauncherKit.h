#pragma once
// What the game launchers share: the game-window event, seats, the seat window and the word group behind
// a picked index of the English pickers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hub/catalogue/OtherGameType.h"
#include "hub/records/ChessPlayerSet.h"
#include "hub/records/EnglishGroupWords.h"

class LauncherKit {
public:
    // Raises OtherGameWrap.OnEnterGameWindow when it is set.
    static void Enter(OtherGameType type);

    static std::shared_ptr<ChessPlayerSet> Seat(bool isSelect, bool isRobot, int robotIdx, std::string_view spName,
                                                bool canNotSetRobot = false, bool mustSelect = false);
    // The seat window under the set-up key, with the localised button text, no close action and no computer
    // levels; onStart gets every seat, selected or not.
    static void OpenSeatWindow(std::string_view chessKey, const ChessPlayerSets& defaults, std::string_view textKey,
                               int minPlayer, std::function<void(const ChessPlayerSets&)> onStart);

    // The words of the word group at that index of the English group list, with its type and small type;
    // null (logged) when the group or its words are missing.
    static std::shared_ptr<EnglishGroupWords> PickedGroupWords(int idx);
};
