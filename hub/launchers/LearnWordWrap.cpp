/*
 * Raises the game-window event, then opens the word-group picker for LearnWord with no pick
 * callback.
 */
#include "hub/launchers/LearnWordWrap.h"

#include "hub/launchers/LauncherKit.h"
#include "hub/slots/HubSlots.h"

void LearnWordWrap::Jump(int) {
    LauncherKit::Enter(OtherGameType::LearnWord);
    HubSlots::EnglishWordSelectWindow::SetDataAndShow(OtherGameType::LearnWord, {}, {});
}
