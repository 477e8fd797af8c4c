/*
 * Turns a game type into a call to that game's launcher and passes the level along. It keeps no
 * state and checks nothing beyond the type; guards against a missing map or word group sit in the
 * launchers. A new launcher needs its include and its case here, and its slots in LaunchSlots::Of.
 */
#include "hub/launchers/OtherGameWrapAuto.h"

#include "engine/base/Log.h"
#include "hub/launchers/AnimalChessWrap.h"
#include "hub/launchers/DollCatcherWrap.h"
#include "hub/launchers/DragLineWrap.h"
#include "hub/launchers/FindUnitWrap.h"
#include "hub/launchers/FlyChessWrap.h"
#include "hub/launchers/GuestWordWrap.h"
#include "hub/launchers/LearnUnitWrap.h"
#include "hub/launchers/LearnWordWrap.h"
#include "hub/launchers/LinkLineWrap.h"
#include "hub/launchers/ListenUnitWrap.h"
#include "hub/launchers/ListenWordWrap.h"
#include "hub/launchers/MonopolyGameWrap.h"
#include "hub/launchers/PicWordGameWrap.h"
#include "hub/launchers/SharpChessWrap.h"
#include "hub/launchers/SnakeChessWrap.h"
#include "hub/launchers/WordGameWrap.h"
#include "hub/launchers/WriteNumberWrap.h"
#include "hub/launchers/WriteUnitWrap.h"
#include "hub/launchers/YouDoIGuestWrap.h"

// Returning a void call both runs the launcher and leaves the switch, so no case falls into the
// next. Many launchers finish their work in window callbacks, so a return from here does not mean
// that the game has opened.
void OtherGameWrapAuto::JumpGame(OtherGameType type, int lvl) {
    switch (type) {
        case OtherGameType::LinkLine:
            return LinkLineWrap::Jump(lvl);
        case OtherGameType::DragLine:
            return DragLineWrap::Jump(lvl);
        case OtherGameType::AnimalChess:
            return AnimalChessWrap::Jump(lvl);
        case OtherGameType::SnakeChess:
            return SnakeChessWrap::Jump(lvl);
        // The level is passed to each launcher for a uniform call, but some, like this one, ignore
        // it; LinkLine hands it to its window.
        case OtherGameType::FlyChess:
            return FlyChessWrap::Jump(lvl);
        case OtherGameType::SharpChess:
            return SharpChessWrap::Jump(lvl);
        // Unlike a type that ends in the default branch, this one still raises the game-window
        // event, though no window follows. WordGame does the same.
        case OtherGameType::MonopolyGame:
            return MonopolyGameWrap::Jump(lvl);
        case OtherGameType::LearnUnit:
            return LearnUnitWrap::Jump(lvl);
        case OtherGameType::ListenUnit:
            return ListenUnitWrap::Jump(lvl);
        case OtherGameType::WriteUnit:
            return WriteUnitWrap::Jump(lvl);
        case OtherGameType::FindUnit:
            return FindUnitWrap::Jump(lvl);
        case OtherGameType::LearnWord:
            return LearnWordWrap::Jump(lvl);
        // ListenWord, PicWordGame and GuestWord follow the same path of picker, PickedGroupWords
        // and quiz window, so a change to that path usually concerns all three.
        case OtherGameType::ListenWord:
            return ListenWordWrap::Jump(lvl);
        case OtherGameType::WordGame:
            return WordGameWrap::Jump(lvl);
        case OtherGameType::PicWordGame:
            return PicWordGameWrap::Jump(lvl);
        case OtherGameType::GuestWord:
            return GuestWordWrap::Jump(lvl);
        case OtherGameType::WriteNumber:
            return WriteNumberWrap::Jump(lvl);
        case OtherGameType::YouDoIGuest:
            return YouDoIGuestWrap::Jump(lvl);
        case OtherGameType::DollCatcher:
            return DollCatcherWrap::Jump(lvl);
        // Memory, for example, ends here, because its level list is opened by CommonLvlLists.
        default:
            // The hub's own lists (1 to 9) and the number patterns have no launcher here.
            engine::Log(engine::Concat("OtherGameWrapAuto: no launcher for ", OtherGameTypeName(type)));
            return;
    }
}
